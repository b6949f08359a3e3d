#pragma once

#include "PlatformSupport/OwnerPtrContainerUtil.h"
#include "vexa/Identifiers.h"
#include "vexa/Object.h"

#include <string>

namespace vexa {

/// Points at something drawn: an element's whole shape, or a piece of it. It may outlive the element.
class VEXA_EXPORT IGraphicsNodeReference : public IObject {
public:
    /// Empty if no reference can be made.
    static OwnerPtr<IGraphicsNodeReference> CreateGraphicsElementShapeReference(const ElementId& id);

    virtual OwnerPtr<IGraphicsNodeReference> Clone() const = 0;
    virtual ElementId GetElementId() const = 0;
    virtual std::wstring GetDescription() const = 0;
    virtual bool IsSame(const IGraphicsNodeReference& other) const = 0;
    virtual bool IsLessThan(const IGraphicsNodeReference& other) const = 0;
};

using ReferenceSet = OwnerPtrContainerUtil::Set<IGraphicsNodeReference>;
using ReferenceVector = OwnerPtrContainerUtil::Vector<IGraphicsNodeReference>;

} // namespace vexa
