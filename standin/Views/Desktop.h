#pragma once

#include "Views/View.h"

namespace standin {

/// The open documents and their views.
class VEXA_EXPORT Desktop final : public vexa::IUiDocumentViewManager {
public:
    UiDocument& OpenDocument() { return m_documents.emplace_back(); }
    /// The first view to be opened becomes the current one.
    View& OpenView(UiDocument& document, const Viewpoint& viewpoint);

    /// Null while no view is open.
    View* CurrentView() const { return m_pCurrentView; }
    /// Leaving a document empties the selection and the pick lists, whose ids would name other elements in the next.
    void SetCurrentView(View& view);

    vexa::IUiDocument* GetCurrentUiDocument() const override;
    vexa::IUiView* GetCurrentUiView() const override;
    std::vector<vexa::IUiDocument*> GetAllUiDocuments() const override;
    void SetDefaultActionCommand(const std::wstring& commandId) override { m_defaultCommandId = commandId; }

private:
    std::deque<UiDocument> m_documents;
    View* m_pCurrentView = nullptr;
    std::wstring m_defaultCommandId;
};

} // namespace standin
