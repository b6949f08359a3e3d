#pragma once

#include "PlatformSupport/Attributes.h"

#include <string>

namespace vexa {

class VEXA_EXPORT IRibbonPage {
public:
    virtual ~IRibbonPage() = default;

    virtual std::wstring GetId() const = 0;
};

class VEXA_EXPORT IRibbon {
public:
    virtual ~IRibbon() = default;

    /// Null while no page shows.
    virtual IRibbonPage* GetActivePage() = 0;
    /// Null for an unknown id.
    virtual IRibbonPage* GetPage(const std::wstring& pageId) = 0;
    virtual bool ActivatePage(const std::wstring& pageId) = 0;
};

class VEXA_EXPORT IMainWindow {
public:
    /// May be null.
    static IMainWindow* GetMainWindow();
    virtual ~IMainWindow() = default;

    /// May be null.
    virtual IRibbon* GetRibbon() = 0;
    virtual void Refresh() = 0;
};

} // namespace vexa
