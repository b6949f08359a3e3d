// A replay is too fast to watch, so it leaves the last selection rectangle of each document standing.
#include "Common/DebugWarn.h"
#include "PickModify/LornPickActionBase.h"
#include "vexa/ElementKinds.h"
#include "vexa/GraphicsStyle.h"

#include <algorithm>
#include <map>

namespace vexa {
namespace {

// A style is found by its name alone. The line type counts only when the style has to be created,
// so changing it here leaves a style that already exists as it is.
struct ReplayStyle {
    const wchar_t* name;
    const wchar_t* lineType;
};

// The names read as if they were swapped, but documents already carry them.
constexpr ReplayStyle kLeftToRightStyle{L"StyleElemsIntersectSelectRectangleInReplay", L"StraightLine"};
constexpr ReplayStyle kRightToLeftStyle{L"StyleElemsNoIntersectSelectRectangleInReplay", L"DASHED"};

constexpr Color kMagenta(255, 0, 255, 255);

// Works on the caller's object and returns that same object, so setters can be chained onto the
// call. The arguments are positional, and the groups named at the right must keep their order.
IGraphicsStyleData& ResetToPlain(IGraphicsStyleData& data)
{
    constexpr auto kPixels = LineWidthMode::Pixels;
    constexpr auto kOff = SmartColorMode::Off;
    // clang-format off
    return data.Reset(Color::Gray, 1.0,
                      Color::Black, 1.0, L"",                              // projection lines
                      Color::Black, 1.0, L"",                              // cut lines
                      Color::Black, L"", 1.0, 0.0,                         // projection fill
                      Color::Black, L"", 1.0, 0.0,                         // cut fill
                      kPixels, kPixels, 1.0, 1.0, 1.0,                     // widths and scales
                      kOff, kOff, kOff, false, kOff, kOff,                 // colour modes
                      Color::Black, 1.0, L"DASHED", kPixels, 1.0, kOff,    // hidden lines
                      Color::Gray, kOff,                                   // cut faces
                      nullptr, 0, 0, 0, 0, 0, 0);
    // clang-format on
}

// Gives the new style its name, by which FindOrCreateStyle recognises it on the next replayed
// rectangle.
IGraphicsStyle* CreateStyle(IDocument& doc, const ReplayStyle& wanted, IGraphicsStyleData& data)
{
    IGraphicsStyle* pStyle = IGraphicsStyle::Create(&doc, ElementCreationOptions::Transient);
    WARN_AND_RETURN_UNLESS(pStyle, nullptr, L"IGraphicsStyle::Create() 返回空指针");
    IElementBasicInformation* pInformation = pStyle->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, nullptr, L"pBasicInformation为空");

    pInformation->SetName(wanted.name);
    // One data object serves both styles in turn. Resetting it first keeps the line type set for
    // one style from carrying over into the other.
    pStyle->SetGraphicsStyleData(ResetToPlain(data).SetColor(kMagenta).SetLineTypeName(wanted.lineType));
    return pStyle;
}

// Reuses the style of that name if the list holds exactly one, and creates it if there is none.
// Two or more give null with a warning, since the name then no longer tells which is meant.
IGraphicsStyle* FindOrCreateStyle(IDocument& doc, const std::vector<IGraphicsStyle*>& styles, const ReplayStyle& wanted,
                                  IGraphicsStyleData& data)
{
    const auto hasName = [&](const IGraphicsStyle* pStyle) {
        // A style without basic information has no name to compare, so it counts as no match.
        const IElementBasicInformation* pInformation = pStyle->GetBasicInformation();
        return pInformation && pInformation->GetName() == wanted.name;
    };
    WARN_AND_RETURN_UNLESS(std::count_if(styles.begin(), styles.end(), hasName) <= 1, nullptr, L"样式名称重复");

    const auto found = std::find_if(styles.begin(), styles.end(), hasName);
    return found != styles.end() ? *found : CreateStyle(doc, wanted, data);
}

/// Provides both styles, and gives the one for this direction. Null on failure.
const IGraphicsStyle* StyleForDirection(IDocument& doc, IGraphicsStyleData& data, bool rightToLeft)
{
    // The list is read once, before either style is created. It may lack the first style by the
    // time the second is sought, which does no harm because the two names differ.
    const std::vector<IGraphicsStyle*> styles = IGraphicsStyle::GetAllGraphicsStyles(&doc);
    const IGraphicsStyle* pLeftToRight = FindOrCreateStyle(doc, styles, kLeftToRightStyle, data);
    if (!pLeftToRight)
        return nullptr;
    const IGraphicsStyle* pRightToLeft = FindOrCreateStyle(doc, styles, kRightToLeftStyle, data);
    if (!pRightToLeft)
        return nullptr;
    return rightToLeft ? pRightToLeft : pLeftToRight;
}

// Keeps one element per document for replayed rectangles, apart from the live one in
// m_rectangleSelectID, so EraseSelectRectangle does not touch it.
IElement* FindOrCreateReplayElement(IDocument& doc)
{
    // Shared by all actions and kept until the process ends, so a later action finds the element
    // that an earlier one made. The key is the document's runtime id, as an element id means
    // something only within its own document.
    static std::map<RuntimeId, ElementId> replayElementIds;

    // Once an id is recorded, it is not replaced: if its element has gone, the result is null with
    // a warning, and no second element is made.
    if (const auto known = replayElementIds.find(doc.GetRuntimeId()); known != replayElementIds.end()) {
        IElement* pElement = doc.GetElement(known->second);
        WARN_AND_RETURN_UNLESS(pElement, nullptr, L"pDebugDrawElement == nullptr");
        return pElement;
    }

    IElement* pElement = IPureGraphicsElement::Create(&doc, ElementCreationOptions::Transient);
    WARN_AND_RETURN_UNLESS(pElement, nullptr, L"IPureGraphicsElement::Create 返回空指针");
    IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, nullptr, L"pBasicInformation为空");

    pInformation->SetCategoryUid(BuiltInCategoryUniIdentities::BICU_TEMP_STYLE);
    replayElementIds.emplace(doc.GetRuntimeId(), pElement->GetElementId());
    return pElement;
}

} // namespace

// Shape and styles are prepared before the element is sought, so a failure in either leaves the
// rectangle of the previous replay step in place. Being const, it cannot record anything in the
// action; what lasts is the styles, the element and the map of element ids.
void LornPickActionBase::DrawSelectRectangleInReplay(IUiView* pView, const Vector3d& pos, bool rightToLeft) const
{
    IDocument* pDoc = GetDoc();
    if (!pDoc)
        return;
    const auto opStyleData = IGraphicsStyleData::Create();
    WARN_AND_RETURN_UNLESS(opStyleData, NOTHING, L"IGraphicsStyleData::Create() 返回空指针？");
    auto opShape = CreatSelectRectangleGrep(pView, pos);
    WARN_AND_RETURN_UNLESS(opShape, NOTHING, L"CreatSelectRectangleGrep(pCurrentView,pos) 返回空指针");
    opShape->SetFirstSwitch(false);
    opShape->SetSecondSwitch(false);

    const IGraphicsStyle* pStyle = StyleForDirection(*pDoc, *opStyleData, rightToLeft);
    if (!pStyle)
        return;
    // The shape refers to its style by id, so the style must already exist in the document at this
    // point.
    opShape->SetGraphicsStyleId(pStyle->GetElementId());

    const IElement* pElement = FindOrCreateReplayElement(*pDoc);
    IGraphicsElementShapeBehavior* pBehavior = pElement ? pElement->GetGraphicsElementShapeBehavior() : nullptr;
    if (!pBehavior)
        return;
    // Replaces the previous shape instead of adding to it, which is why only the last rectangle of
    // a document remains.
    pBehavior->SetGraphicsElementShape(std::move(opShape));
    UpdateView();
}

} // namespace vexa
