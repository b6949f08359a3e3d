#pragma once

#include "dorv/DorvCommandBase.h"

namespace quarn {

class VEXA_EXPORT QuarnCommandBase : public dorv::DorvCommandBase {
public:
    using DorvCommandBase::DorvCommandBase;

    /// May be null.
    vexa::IDocument* GetCurrentDocument() const;
};

} // namespace quarn
