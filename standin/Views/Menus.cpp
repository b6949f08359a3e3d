#include "Model/Element.h"
#include "Views/Screen.h"

using namespace vexa;

namespace standin {
namespace {

struct MenuItem final : IMenuItemDefinition {
    explicit MenuItem(std::wstring itemText) : text(std::move(itemText)) {}

    std::wstring text;
};

/// Knows one configuration, and gives no items until that has been chosen.
class ShortcutMenus final : public ICustomizeShortcutMenuManager {
public:
    bool SetConfiguration(const std::wstring& name) override
    {
        m_isConfigured = name == L"shortcutMenu_config";
        return m_isConfigured;
    }

    MenuItems GetElementMenuItems(const IElement* pElement) const override
    {
        const auto* pOwn = dynamic_cast<const Element*>(pElement);
        return pOwn ? Items({L"Properties of " + pOwn->GetName(), L"Delete"}) : MenuItems();
    }

    MenuItems GetEmptySelectionMenuItems() const override { return Items({L"Select all", L"Zoom to fit"}); }
    MenuItems GetSelectionMenuItems() const override { return Items({L"Move selection", L"Delete"}); }

private:
    MenuItems Items(std::initializer_list<std::wstring> texts) const
    {
        MenuItems items;
        if (m_isConfigured) {
            for (const std::wstring& text : texts)
                items.emplace_back(WrapInOwnerPtr(new MenuItem(text)));
        }
        return items;
    }

    bool m_isConfigured = false;
};

} // namespace

void Menu::AddItem(OwnerPtr<IMenuItemDefinition> opItem)
{
    items.push_back(static_cast<const MenuItem&>(*opItem).text);
}

} // namespace standin

OwnerPtr<IMenuItemContainerDefinition> IMenuItemContainerDefinition::Create(const std::wstring& id, const std::wstring&)
{
    auto opMenu = WrapInOwnerPtr(new standin::Menu);
    opMenu->id = id;
    return opMenu;
}

ICustomizeShortcutMenuManager* ICustomizeShortcutMenuManager::Get()
{
    static standin::ShortcutMenus menus;
    return &menus;
}
