#pragma once

#include "vexa/Element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

struct VEXA_EXPORT Color {
    static const Color Black;
    static const Color Gray;

    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : red(r), green(g), blue(b), alpha(a)
    {
    }

    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

enum class LineWidthMode { Pixels = 0 };
enum class SmartColorMode { Off = 0 };

class IGraphicsStyleDataValiditySettings;

class VEXA_EXPORT IGraphicsStyleData : public IObject {
public:
    /// Empty on failure.
    static OwnerPtr<IGraphicsStyleData> Create();

    /// Sets every value at once.
    // clang-format off
    virtual IGraphicsStyleData& Reset(
        const Color& color, double opacity,
        const Color& projectionLineColor, double projectionLineWidth, const std::wstring& projectionLineType,
        const Color& cutLineColor, double cutLineWidth, const std::wstring& cutLineType,
        const Color& projectionFillColor, const std::wstring& projectionFill, double projectionFillScale,
        double projectionFillAngle,
        const Color& cutFillColor, const std::wstring& cutFill, double cutFillScale, double cutFillAngle,
        LineWidthMode projectionWidthMode, LineWidthMode cutWidthMode,
        double projectionLineScale, double cutLineScale, double pointSize,
        SmartColorMode colorMode, SmartColorMode projectionLineMode, SmartColorMode cutLineMode,
        bool isHalftone, SmartColorMode projectionFillMode, SmartColorMode cutFillMode,
        const Color& hiddenLineColor, double hiddenLineWidth, const std::wstring& hiddenLineType,
        LineWidthMode hiddenWidthMode, double hiddenLineScale, SmartColorMode hiddenLineMode,
        const Color& cutFaceColor, SmartColorMode cutFaceMode,
        const IGraphicsStyleDataValiditySettings* pValidity,
        int reserved1, int reserved2, int reserved3, int reserved4, int reserved5, int reserved6) = 0;
    // clang-format on
    virtual IGraphicsStyleData& SetColor(const Color& color) = 0;
    virtual IGraphicsStyleData& SetLineTypeName(const std::wstring& name) = 0;
};

class VEXA_EXPORT IGraphicsStyle : public virtual IElement {
public:
    /// The document owns the style. Null on failure.
    static IGraphicsStyle* Create(IDocument* pDoc, ElementCreationOptions options);
    static std::vector<IGraphicsStyle*> GetAllGraphicsStyles(IDocument* pDoc);

    /// Copies the values.
    virtual void SetGraphicsStyleData(const IGraphicsStyleData& data) = 0;
};

class VEXA_EXPORT IGraphicsStyleManager {
public:
    virtual ~IGraphicsStyleManager() = default;

    virtual ElementId GetGraphicsStyleIdByCategory(const UniIdentity& category) = 0;
};

} // namespace vexa
