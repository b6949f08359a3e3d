/*
 * Answers category lookups from one fixed table that all documents share, since Get ignores the
 * document it is given.
 */
#include "Model/Categories.h"

#include "Services/Availability.h"
#include "vexa/Category.h"

#include <map>

using namespace vexa;

namespace standin {
namespace {

class Category final : public ICategory {
public:
    explicit Category(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& GetName() const override { return m_name; }

private:
    std::wstring m_name;
};

class CategoryLibrary final : public ICategoryLibrary {
public:
    // An unknown identity gives null. A pointer to a known category stays good until the program
    // ends, because the library is static and its map never changes.
    const ICategory* GetCategory(const UniIdentity& identity) const override
    {
        const auto found = m_categories.find(identity);
        return found != m_categories.end() ? &found->second : nullptr;
    }

private:
    std::map<UniIdentity, Category> m_categories{
        {kGeneralCategory, Category(L"General")},
        {kWallCategory, Category(L"Walls")},
        {kDoorCategory, Category(L"Doors")},
    };
};

} // namespace
} // namespace standin

const ICategoryLibrary* ICategoryLibrary::Get(IDocument*)
{
    static const standin::CategoryLibrary library;
    return standin::Offer(standin::Service::CategoryLibrary, &library);
}
