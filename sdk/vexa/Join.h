#pragma once

#include "vexa/Element.h"

namespace vexa {

enum class JoinPosition { Start = 0, End = 1, MidSpan = 2 };

class VEXA_EXPORT IElementJoin : public virtual IElement {
public:
    virtual ElementId GetFirstElementId() const = 0;
    virtual ElementId GetSecondElementId() const = 0;
    virtual JoinPosition GetFirstJoinPosition() const = 0;
    virtual JoinPosition GetSecondJoinPosition() const = 0;
};

class VEXA_EXPORT IElementJoinHolder {
public:
    virtual ~IElementJoinHolder() = default;

    /// The joins that meet the element mid-span, possibly among ids of other things.
    virtual std::vector<ElementId> GetJoinIds() const = 0;
};

class VEXA_EXPORT IElementJoinComponent {
public:
    virtual ~IElementJoinComponent() = default;

    /// May be null.
    virtual const IElementJoinHolder* GetJoinHolder() const = 0;
};

class VEXA_EXPORT ElementJoinUtils {
public:
    static std::vector<IElementJoin*> GetElementJoinByJoinPosition(IDocument* pDoc, const ElementId& id,
                                                                   JoinPosition position);
    static void DeleteAllElementJoins(IDocument* pDoc, const ElementId& id);
};

} // namespace vexa
