// While a transaction is open the document logs each change of its content. A rollback plays the log backwards.
#include "Model/Document.h"
#include "Platform.h"

#include <algorithm>

using namespace vexa;

namespace standin {
namespace {

class UserTransaction final : public IUserTransaction {
public:
    UserTransaction(Document& doc, std::wstring name) : m_doc(doc), m_name(std::move(name)) {}
    // Undoes a transaction that is still open. After a commit, Rollback finds it no longer open
    // and does nothing.
    ~UserTransaction() override { UserTransaction::Rollback(); }

    const std::wstring& GetName() const override { return m_name; }
    bool IsStarted() const override { return m_doc.IsOpen(*this); }

    bool Start() override
    {
        if (IsStarted())
            return false;
        m_doc.Begin(*this);
        return true;
    }

    bool Commit() override
    {
        if (!IsStarted())
            return false;
        m_doc.End(*this, true);
        ThePlatform().transcript.Add(Topic::Commit, m_name);
        return true;
    }

    bool Rollback() override
    {
        if (!m_doc.IsOpen(*this))
            return false;
        m_doc.End(*this, false);
        return true;
    }

private:
    Document& m_doc;
    std::wstring m_name;
};

} // namespace

void Document::Begin(const IUserTransaction& transaction)
{
    // The size of the log marks where the changes of this level begin.
    m_openLevels.push_back({&transaction, m_changes.size()});
}

bool Document::IsOpen(const IUserTransaction& transaction) const
{
    return std::any_of(m_openLevels.begin(), m_openLevels.end(),
                       [&](const Level& level) { return level.pTransaction == &transaction; });
}

// Ends the transaction, which must be open, along with any levels begun after it. Say an outer
// level logs 2 changes and an inner one 3: rolling back the inner level undoes changes 5, 4 and 3,
// whereas after an inner commit a rollback of the outer level undoes all 5.
void Document::End(const IUserTransaction& transaction, bool keepChanges)
{
    while (m_openLevels.back().pTransaction != &transaction)
        m_openLevels.pop_back();

    // The last change goes first: an element that was reshaped and then deleted must be back in
    // its slot before its points can be restored.
    for (; !keepChanges && m_changes.size() > m_openLevels.back().changesBefore; m_changes.pop_back())
        Undo(m_changes.back());

    m_openLevels.pop_back();
    // The changes of a committed inner level stay logged until here, because the outermost level
    // could still be rolled back.
    if (m_openLevels.empty())
        m_changes.clear();
}

const IUserTransaction* Document::OpenTransaction() const
{
    // The outermost level, so IsInUserTransaction reports that one's name even when others are
    // nested in it.
    return m_openLevels.empty() ? nullptr : m_openLevels.front().pTransaction;
}

// Must run before the points change, since it saves them as they are now.
void Document::BeforeReshaping(const Element& element)
{
    Reshaped reshaped;
    std::copy(element.m_points.begin(), element.m_points.end(), reshaped.pointsBefore.begin());
    Record(element, reshaped);
}

void Document::Record(const Element& element, decltype(Change::what) what)
{
    // The index has to learn of a change even when it is not logged.
    m_index.MarkStale(element.m_id);
    if (!m_openLevels.empty() && element.m_role == Role::Content)
        m_changes.push_back({element.m_id, std::move(what)});
}

// Moves a deleted element out of the change, so a change can be undone only once; End drops it
// right afterwards.
void Document::Undo(Change& change)
{
    m_index.MarkStale(change.id);
    std::unique_ptr<Element>& element = m_elements[change.id.AsInt64()];
    if (const auto* pReshaped = std::get_if<Reshaped>(&change.what))
        std::copy_n(pReshaped->pointsBefore.begin(), element->m_points.size(), element->m_points.begin());
    else if (auto* pDeleted = std::get_if<Deleted>(&change.what))
        element = std::move(*pDeleted);
    else
        element.reset();
}

} // namespace standin

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* pDoc, const std::wstring& name, bool startNow)
{
    auto opTransaction = WrapInOwnerPtr(new standin::UserTransaction(standin::ModelOf(pDoc), name));
    if (startNow)
        opTransaction->Start();
    return opTransaction;
}

// Writes to pName only if a transaction is open.
bool IUserTransaction::IsInUserTransaction(const IDocument* pDoc, std::wstring* pName)
{
    const IUserTransaction* pOpen = standin::ModelOf(pDoc).OpenTransaction();
    if (pOpen && pName)
        *pName = pOpen->GetName();
    return pOpen != nullptr;
}
