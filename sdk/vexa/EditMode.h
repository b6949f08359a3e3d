#pragma once

#include "vexa/Document.h"

namespace vexa {

/// The user is working inside one element, and may select only some things.
class VEXA_EXPORT IEditMode {
public:
    /// Null outside any edit mode.
    static IEditMode* GetTopActiveEditMode(const IDocument* pDoc);
    virtual ~IEditMode() = default;

    virtual ElementId GetEditingElementId() const = 0;
    /// The element may be null.
    virtual bool IsElementSelectable(const IElement* pElement) const = 0;
};

} // namespace vexa
