#pragma once

#include "Geometry/Box.h"
#include "vexa/Identifiers.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace standin {

/// Finds elements by place. A change only marks its element as stale; stale elements are searched one by one
/// until Refresh files them again, so a drag that moves them at every step costs no tree updates.
class SpatialIndex {
public:
    /// Gives nothing for an id that is to be left out.
    using BoundsOf = std::function<std::optional<Box>(vexa::ElementId)>;

    explicit SpatialIndex(BoundsOf boundsOf);
    ~SpatialIndex();

    void MarkStale(vexa::ElementId id);
    void Refresh();

    /// In ascending order.
    std::vector<vexa::ElementId> Search(const Box& region) const;

private:
    struct Tree;

    void Rebuild();
    void Refile(vexa::ElementId id);
    std::optional<Box> PaddedBounds(vexa::ElementId id) const;

    BoundsOf m_boundsOf;
    std::unique_ptr<Tree> m_tree;
    std::vector<vexa::ElementId> m_staleIds;
    // By id.
    std::vector<bool> m_isStale;
    std::vector<std::optional<Box>> m_filedBounds;
};

} // namespace standin
