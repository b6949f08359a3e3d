#pragma once

#include "PlatformSupport/Attributes.h"

#include <cstdint>
#include <functional>

using Int64 = std::int64_t;

namespace vexa {

/// Names an element within one document. A document never uses an id twice.
class VEXA_EXPORT ElementId {
public:
    static const ElementId InvalidID;

    constexpr ElementId() = default;
    constexpr explicit ElementId(Int64 value) : m_value(value) {}

    constexpr bool IsValid() const { return m_value >= 0; }
    constexpr Int64 AsInt64() const { return m_value; }

    friend constexpr bool operator==(ElementId a, ElementId b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(ElementId a, ElementId b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(ElementId a, ElementId b) { return a.m_value < b.m_value; }

private:
    Int64 m_value = -1;
};

/// Names a document for the life of the process.
enum class RuntimeId : Int64 {};

/// Names a category.
enum class UniIdentity : Int64 {};

namespace BuiltInCategoryUniIdentities {
constexpr UniIdentity BICU_TEMP_STYLE{1};
} // namespace BuiltInCategoryUniIdentities

} // namespace vexa

template <>
struct std::hash<vexa::ElementId> {
    size_t operator()(vexa::ElementId id) const noexcept { return hash<Int64>()(id.AsInt64()); }
};
