#pragma once

#include "Common/Export.h"
#include "vexa/Command.h"

namespace vexa {

/// A base for commands that work on whatever the user is looking at.
class QUARN_UI_EXPORT LornCommandBase : public CommandBase {
public:
    LornCommandBase(const std::wstring& commandId, bool hasCommandData);
    ~LornCommandBase() override;

    // Borrowed, and null if there is none.
    IUiDocument* GetCurrentUIDoc() const;
    IUiView* GetCurrentUIView() const;
    IModelView* GetCurModelView() const;
    IDocument* GetCurDocument() const;

protected:
    void RunChildCommand(const std::wstring& commandId, const CommandParameters& parameters) const;

    /// False if the very element that the active edit mode is editing is selected, or if that cannot be told.
    bool CheckSelectedElementIsInEditMode() const;
};

} // namespace vexa
