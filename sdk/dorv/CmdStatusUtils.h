#pragma once

#include "PlatformSupport/Attributes.h"

namespace dorv {

class VEXA_EXPORT CmdStatusUtils {
public:
    static bool IsInDocumentEnvironment();
    static bool IsInEditMode();
    static bool IsSelectSectionBox();
};

} // namespace dorv
