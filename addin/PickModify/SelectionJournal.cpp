/*
 * Condenses the selection into one line of journal text. The selected ids are resolved to
 * categories, counted by category name and written out as a single check value, which the journal
 * logs or compares. Elements whose category cannot be found are left out with a warning.
 */
#include "PickModify/SelectionJournal.h"

#include "Common/DebugWarn.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Category.h"
#include "vexa/Journal.h"

#include <map>

namespace vexa {
namespace {

using CountsByCategory = std::map<std::wstring, int>;

constexpr wchar_t kEntrySeparator = L'\v';

const ICategory* CategoryOf(const IElement* pElement, const ICategoryLibrary& library)
{
    WARN_AND_RETURN_UNLESS(pElement, nullptr, L"无效指针pElem");
    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, nullptr, L"无效指针pElementBasicInfo");
    const ICategory* pCategory = library.GetCategory(pInformation->GetCategoryUid());
    WARN_AND_RETURN_UNLESS(pCategory, nullptr, L"无效指针pCategory");
    return pCategory;
}

// Two doors and three walls, in categories named Door and Wall, give {Door:2} and {Wall:3} with
// the separator between. The map sorts by name, so the order of selecting does not alter the text.
std::wstring Summary(const CountsByCategory& counts)
{
    std::wstring text;
    for (const auto& [name, count] : counts) {
        if (!text.empty())
            text += kEntrySeparator;
        text += L"{" + name + L":" + ToWString(count) + L"}";
    }
    return text;
}

} // namespace

void LogSelectionInfo(IDocument* pDoc)
{
    const ICategoryLibrary* pLibrary = pDoc ? ICategoryLibrary::Get(pDoc) : nullptr;
    WARN_AND_RETURN_UNLESS(pLibrary, NOTHING, L"无效指针pCategoryLib");

    CountsByCategory counts;
    // An element selected through two references appears twice here and adds two to its category.
    for (const ElementId& id : SelectedElementIds()) {
        if (const ICategory* pCategory = CategoryOf(pDoc->GetElement(id), *pLibrary))
            ++counts[pCategory->GetName()];
    }
    if (counts.empty())
        return;

    auto opData = IJournalCheckData::Create();
    WARN_AND_RETURN_UNLESS(opData, NOTHING, L"CREATE_JOURNAL_DATA(IJournalCheckData, JOURNAL_RESULT_DATA)返回空指针");
    opData->SetKey(L"allSelectionElement");
    opData->SetValue(Summary(counts), CheckDataKind::Result);
    JournalUtils::LogOrCompareCheckData(std::move(opData));
}

} // namespace vexa
