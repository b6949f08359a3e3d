#pragma once

#include "vexa/Element.h"

namespace vexa {

class VEXA_EXPORT IMenuItemDefinition : public IObject {};

class VEXA_EXPORT IMenuItemContainerDefinition : public IObject {
public:
    static OwnerPtr<IMenuItemContainerDefinition> Create(const std::wstring& id, const std::wstring& text);

    virtual void AddItem(OwnerPtr<IMenuItemDefinition> opItem) = 0;
};

using MenuItems = std::vector<OwnerPtr<IMenuItemDefinition>>;

class VEXA_EXPORT ICustomizeShortcutMenuManager {
public:
    static ICustomizeShortcutMenuManager* Get();
    virtual ~ICustomizeShortcutMenuManager() = default;

    /// Chooses the configuration that the items come from. False for an unknown name.
    virtual bool SetConfiguration(const std::wstring& name) = 0;
    /// The element may be null.
    virtual MenuItems GetElementMenuItems(const IElement* pElement) const = 0;
    virtual MenuItems GetEmptySelectionMenuItems() const = 0;
    virtual MenuItems GetSelectionMenuItems() const = 0;
};

} // namespace vexa
