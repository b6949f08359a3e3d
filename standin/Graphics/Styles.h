#pragma once

#include "Model/Element.h"
#include "vexa/GraphicsStyle.h"

namespace standin {

/// Of all that style data can say, the stand-in keeps the colour and the line type.
class VEXA_EXPORT Style final : public Element, public vexa::IGraphicsStyle {
public:
    using Element::Element;

    void SetGraphicsStyleData(const vexa::IGraphicsStyleData& data) override;

    vexa::Color color = vexa::Color::Black;
    std::wstring lineType;
};

} // namespace standin
