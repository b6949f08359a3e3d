#include "Platform.h"

using namespace vexa;
using namespace standin;

View& Desktop::OpenView(UiDocument& document, const Viewpoint& viewpoint)
{
    View& view = document.views.emplace_back(document, viewpoint);
    view.defaultCommandId = m_defaultCommandId;
    if (!m_pCurrentView)
        m_pCurrentView = &view;
    return view;
}

void Desktop::SetCurrentView(View& view)
{
    if (m_pCurrentView && &m_pCurrentView->Owner() != &view.Owner()) {
        Platform& platform = ThePlatform();
        platform.selection.Clear(&m_pCurrentView->Model());
        platform.highlights.Clear();
        platform.preHighlights.Clear();
        platform.candidates.Clear();
    }
    m_pCurrentView = &view;
}

IUiDocument* Desktop::GetCurrentUiDocument() const
{
    return GetCurrentUiView() ? &m_pCurrentView->Owner() : nullptr;
}

IUiView* Desktop::GetCurrentUiView() const
{
    return Offer(Service::CurrentView, m_pCurrentView);
}

std::vector<IUiDocument*> Desktop::GetAllUiDocuments() const
{
    std::vector<IUiDocument*> all;
    for (const UiDocument& document : m_documents)
        all.push_back(const_cast<UiDocument*>(&document));
    return all;
}

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    return Offer(Service::ViewManager, &ThePlatform().desktop);
}

IDocument* UiDocumentViewUtils::GetCurrentDocument()
{
    const IUiDocument* pUiDoc = ThePlatform().desktop.GetCurrentUiDocument();
    return pUiDoc ? pUiDoc->GetDbDocument() : nullptr;
}
