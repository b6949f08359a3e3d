/*
 * Keeps a colour and a line type per graphics style, and finds or makes styles by document or by
 * category. A caller fills a StyleData through its chained setters and hands it to a Style, which
 * copies both values. Styles are elements of a Document, so they have ids and can be deleted like
 * other elements.
 */
#include "Graphics/Styles.h"

#include "Graphics/Shapes.h"
#include "Model/Document.h"
#include "Services/Availability.h"

using namespace vexa;

namespace standin {
namespace {

struct StyleData final : IGraphicsStyleData {
    using Text = const std::wstring&;

    // Only the first colour and the line type name are used; the unnamed arguments have no effect.
    IGraphicsStyleData& Reset(const Color& newColor, double, const Color&, double, Text newLineType, const Color&,
                              double, Text, const Color&, Text, double, double, const Color&, Text, double, double,
                              LineWidthMode, LineWidthMode, double, double, double, SmartColorMode, SmartColorMode,
                              SmartColorMode, bool, SmartColorMode, SmartColorMode, const Color&, double, Text,
                              LineWidthMode, double, SmartColorMode, const Color&, SmartColorMode,
                              const IGraphicsStyleDataValiditySettings*, int, int, int, int, int, int) override
    {
        return SetColor(newColor).SetLineTypeName(newLineType);
    }

    IGraphicsStyleData& SetColor(const Color& newColor) override
    {
        color = newColor;
        return *this;
    }

    IGraphicsStyleData& SetLineTypeName(Text name) override
    {
        lineType = name;
        return *this;
    }

    Color color = Color::Black;
    std::wstring lineType;
};

} // namespace

// The casts are unchecked, so `data` must be a StyleData, which is what IGraphicsStyleData::Create
// makes.
void Style::SetGraphicsStyleData(const IGraphicsStyleData& data)
{
    color = static_cast<const StyleData&>(data).color;
    lineType = static_cast<const StyleData&>(data).lineType;
}

IGraphicsStyleManager* Document::GetGraphicsStyleManager()
{
    return Offer(Service::StyleManager, this);
}

/// A category's style is made when it is first asked for.
ElementId Document::GetGraphicsStyleIdByCategory(const UniIdentity& category)
{
    // A new map entry holds a default id, for which Find gives null. So a style is made on the
    // first request, and again with a new id if the old style has been deleted.
    ElementId& styleId = m_categoryStyleIds[category];
    if (!Find(styleId))
        styleId = Add<Style>(L"category style", std::vector<Vector3d>(), Role::Overlay).GetElementId();
    return styleId;
}

} // namespace standin

using namespace standin;

OwnerPtr<IGraphicsStyleData> IGraphicsStyleData::Create()
{
    return Offer(Service::StyleData, WrapInOwnerPtr(new StyleData));
}

IGraphicsStyle* IGraphicsStyle::Create(IDocument* pDoc, ElementCreationOptions options)
{
    // Asked before Add, because an added style would stay in the document even if the caller got
    // null.
    if (!IsAvailable(Service::Style))
        return nullptr;
    return &ModelOf(pDoc).Add<Style>(L"", std::vector<Vector3d>(), RoleFor(options));
}

std::vector<IGraphicsStyle*> IGraphicsStyle::GetAllGraphicsStyles(IDocument* pDoc)
{
    return ModelOf(pDoc).All<IGraphicsStyle>();
}
