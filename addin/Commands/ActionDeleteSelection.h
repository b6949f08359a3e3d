#pragma once

#include "Common/Export.h"
#include "vexa/Action.h"
#include "vexa/Deletion.h"

#include <vector>

class ActionDeleteSelection;

/// Has the last word before a selection is deleted.
class QUARN_UI_EXPORT Protocol4DeleteSelection {
public:
    /// May change the ids. Answering false refuses the deletion; clearing `*pContinue` cancels it.
    virtual bool OnBeforeDeleteSelection(ActionDeleteSelection* pAction, std::vector<vexa::ElementId>& elementIds,
                                         bool* pContinue) = 0;

protected:
    ~Protocol4DeleteSelection() = default;
};

/// Deletes the selected elements as soon as it starts: in a transaction of its own, unless one is open.
/// If some cannot be deleted, the others still are, and a message box gives the first reason.
class QUARN_UI_EXPORT ActionDeleteSelection : public vexa::ActionBase {
public:
    ActionDeleteSelection();
    ActionDeleteSelection(ActionDeleteSelection&&) noexcept;
    ActionDeleteSelection& operator=(ActionDeleteSelection&&) noexcept;
    ~ActionDeleteSelection() override;

    void InitAction(vexa::IUiView* pUiView) override;

    /// Null before the action has started.
    vexa::IDocument* GetDocument() const;
    /// Borrowed; null for none.
    void SetDelegate(Protocol4DeleteSelection* pDelegate);

private:
    bool HasSomethingToDelete();
    bool DoesDelegateAgree(std::vector<vexa::ElementId>& elementIds);
    bool DeleteInTransaction(const vexa::IElementDeletionContext* pContext,
                             const std::vector<vexa::ElementId>& elementIds);

    Protocol4DeleteSelection* m_pDelegate = nullptr;
    vexa::IDocument* m_pDoc = nullptr;
};
