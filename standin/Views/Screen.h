#pragma once

#include "vexa/Action.h"
#include "vexa/MainWindow.h"

#include <optional>

namespace standin {

/// A ribbon with a few pages. It starts on "homePage".
class VEXA_EXPORT Ribbon final : public vexa::IRibbon {
public:
    vexa::IRibbonPage* GetActivePage() override { return GetPage(activePageId); }
    vexa::IRibbonPage* GetPage(const std::wstring& pageId) override;
    bool ActivatePage(const std::wstring& pageId) override;

    std::wstring activePageId = L"homePage";
};

struct VEXA_EXPORT Menu final : vexa::IMenuItemContainerDefinition {
    void AddItem(vexa::OwnerPtr<vexa::IMenuItemDefinition> opItem) override;

    std::wstring id;
    std::vector<std::wstring> items;
};

/// What the main window would show around and on top of the drawing.
struct VEXA_EXPORT Screen final : vexa::IMainWindow, vexa::ISnapRender {
    vexa::IRibbon* GetRibbon() override;
    void Refresh() override { ++refreshCount; }

    void DrawSnap(const vexa::ISnap* pSnap, vexa::SnapMarkerMode mode) override;
    void ClearSnapDisplay() override { snapMarker.reset(); }

    Ribbon ribbon;
    std::wstring prompt;
    vexa::CursorType cursor = vexa::CursorType::Arrow;
    std::optional<vexa::Vector3d> snapMarker;
    /// The context menu. The next event closes it.
    std::optional<Menu> menu;
    /// How often the main window was refreshed, and how often an action asked for a redraw.
    int refreshCount = 0;
    int redrawCount = 0;
};

} // namespace standin
