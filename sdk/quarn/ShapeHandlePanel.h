#pragma once

#include "PlatformSupport/Attributes.h"

namespace quarn {

/// A second base for handle behaviours that show a panel while their handle is held.
class VEXA_EXPORT IElementShapeHandlePanel {
public:
    virtual ~IElementShapeHandlePanel() = default;

    virtual void OnHandlePressed() = 0;
    virtual void OnHandleReleased() = 0;
};

} // namespace quarn
