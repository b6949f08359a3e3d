/*
 * Carries out a whole deletion within InitAction. The selected ids are copied first, then the
 * delegate may change them or stop the action, and only after that are the core told, the
 * selection emptied and the elements deleted. The copy is what the later steps work on, so
 * clearing the selection does not lose the ids. The helpers that answer false for a missing
 * document, an empty selection or an objecting delegate have already set the finish status
 * themselves.
 */
#include "Commands/ActionDeleteSelection.h"

#include "Commands/KxMessage.h"
#include "Common/DebugWarn.h"
#include "Common/Module.h"
#include "vexa/MainWindow.h"
#include "vexa/Selection.h"
#include "vexa/Text.h"
#include "vexa/Transaction.h"

#include <QDateTime>
#include <QDebug>
#include <unordered_set>

using namespace vexa;

namespace {

constexpr const wchar_t* kTransactionName = L"删除";

// The line is passed in because `__LINE__` written here would name this function, not the place
// that opens or commits the transaction.
void LogTransaction(int line, const char* event, const std::wstring& name)
{
    QMessageLogger().debug() << QDateTime::currentDateTime().toString("hh:mm:ss:zzz") << __FILE__ << line
                             << "-: " << event << QString::fromStdWString(name);
}

/// In the order of the selection, each element once.
std::vector<ElementId> CollectSelectedIds(const IDocument& doc)
{
    std::vector<ElementId> ids;
    // Only answers whether an id was met before; the vector keeps the order, which the set would
    // lose. References to elements 7, 9 and 7 give 7, 9.
    std::unordered_set<ElementId> seen;
    for (const auto& opReference : ISelection::Get()->GetGraphicsNodeReferences()) {
        const IElement* pElement = doc.GetElement(opReference->GetElementId());
        if (!pElement)
            DEBUG_WARN(L"选择集中的Element为空");
        else if (seen.insert(pElement->GetElementId()).second)
            ids.push_back(pElement->GetElementId());
    }
    return ids;
}

/// Null if a transaction is open already: the deletion then becomes part of that one.
OwnerPtr<IUserTransaction> OpenTransaction(IDocument& doc)
{
    if (IUserTransaction::IsInUserTransaction(&doc, nullptr))
        return nullptr;

    LogTransaction(__LINE__, "创建事务: ", kTransactionName);
    return IUserTransaction::Create(&doc, Translated(kTransactionName), true);
}

void ShowFailure(const std::wstring& reason)
{
    LornString text;
    text << Translated(L"存在物体不能被删除，原因是：") << L"\n\r" << reason;
    UiCommonDialog::ShowMessageBox(Translated(L"无法删除选中的物体"), text.getString(), UiCommonDialog::Ok);
}

} // namespace

ActionDeleteSelection::ActionDeleteSelection() = default;
ActionDeleteSelection::ActionDeleteSelection(ActionDeleteSelection&&) noexcept = default;
ActionDeleteSelection& ActionDeleteSelection::operator=(ActionDeleteSelection&&) noexcept = default;
ActionDeleteSelection::~ActionDeleteSelection() = default;

void ActionDeleteSelection::InitAction(IUiView*)
{
    m_pDoc = GetDoc();
    if (!HasSomethingToDelete())
        return;

    std::vector<ElementId> elementIds = CollectSelectedIds(*m_pDoc);
    const auto opContext = IElementDeletionContext::CreateElementDeletionContext(
        m_pDoc, {elementIds.begin(), elementIds.end()}, {}, {}, {});
    // Asked before anything is changed, so that an objection leaves the selection and the elements
    // in place.
    if (!DoesDelegateAgree(elementIds))
        return;

    // Sent while the elements still exist, so that a receiver can look them up by these ids.
    SendKxMessage(MSG_BEFORE_DELETE_ELEMENTS, &elementIds, m_pDoc);
    ISelection::Get()->Clear(m_pDoc);
    IPickCandidates::Get()->Clear();
    IHighlights::Get()->Clear();
    if (!DeleteInTransaction(opContext.Get(), elementIds))
        return;

    // Also reached when some elements could not be deleted: DeleteInTransaction answers true once
    // it has shown the reason.
    MarkFinishStatus(FinishStatus::Done);
    if (IMainWindow* pMainWindow = IMainWindow::GetMainWindow())
        pMainWindow->Refresh();
    UpdateView();
}

IDocument* ActionDeleteSelection::GetDocument() const
{
    return m_pDoc;
}

void ActionDeleteSelection::SetDelegate(Protocol4DeleteSelection* pDelegate)
{
    // Read only in InitAction, so it has to be set before the action starts and must still be
    // alive then.
    m_pDelegate = pDelegate;
}

/// If not, the action is finished.
bool ActionDeleteSelection::HasSomethingToDelete()
{
    if (!m_pDoc) {
        DEBUG_WARN(L"pDoc为空");
        MarkFinishStatus(FinishStatus::Cancelled);
        return false;
    }
    // An empty selection ends as Done, with a hint to the user; only the missing document counts
    // as Cancelled.
    if (ISelection::Get()->GetGraphicsNodeReferences().empty()) {
        NotificationUtils::PostNotification(NotificationTypes::Hint, Translated(L"请先选中对象，再进行删除操作。"), {});
        MarkFinishStatus(FinishStatus::Done);
        return false;
    }
    return true;
}

/// If not, the action is finished.
bool ActionDeleteSelection::DoesDelegateAgree(std::vector<ElementId>& elementIds)
{
    // Starts as true, so a delegate that leaves the flag alone lets the deletion go on, as does
    // having no delegate. The return value is looked at first: false gives Refused even if the
    // flag was cleared too.
    bool shouldContinue = true;
    if (m_pDelegate && !m_pDelegate->OnBeforeDeleteSelection(this, elementIds, &shouldContinue)) {
        MarkFinishStatus(FinishStatus::Refused);
        return false;
    }
    if (!shouldContinue)
        MarkFinishStatus(FinishStatus::Cancelled);
    return shouldContinue;
}

/// False if the deletion could not be tried, or failed for no known reason. Nothing is committed then.
bool ActionDeleteSelection::DeleteInTransaction(const IElementDeletionContext* pContext,
                                                const std::vector<ElementId>& elementIds)
{
    IDocument* pCurrentDoc = UiDocumentViewUtils::GetCurrentDocument();
    if (!pCurrentDoc)
        return false;
    const auto opTransaction = OpenTransaction(*pCurrentDoc);

    DeletionFailures failures;
    // A false answer with reasons listed is a partial success: the first reason is shown and the
    // commit below still happens. Without any reason the function leaves before the commit.
    if (!DeleteUtils::DeleteElements(m_pDoc, pContext, elementIds, &failures)) {
        WARN_AND_RETURN_UNLESS(!failures.empty(), false, L"删除element返回信息不对");
        ShowFailure(failures.front().second);
    }

    // Empty if the deletion joined a transaction that was open already; committing is then left to
    // whoever opened it.
    if (opTransaction) {
        LogTransaction(__LINE__, "提交事务: ", opTransaction->GetName());
        opTransaction->Commit();
    }
    return true;
}
