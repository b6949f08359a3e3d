/*
 * Finds the elements whose boxes overlap a region, from a Boost R-tree of padded boxes plus a list
 * of ids changed since they were last filed. MarkStale adds to that list, Search takes the other
 * ids from the tree and tests the stale ones against fresh bounds, and Refresh files the stale
 * ones and empties the list. After each Refresh m_filedBounds mirrors the tree, which matters
 * because an entry can be removed only with the same box it was filed with.
 */
#include "Model/SpatialIndex.h"

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

using vexa::ElementId;

namespace standin {
namespace {

namespace geometry = boost::geometry;

using TreePoint = geometry::model::point<double, 3, geometry::cs::cartesian>;
using TreeBox = geometry::model::box<TreePoint>;
using TreeEntry = std::pair<TreeBox, Int64>;
using RTree = geometry::index::rtree<TreeEntry, geometry::index::quadratic<16>>;

/// When more than one in this many is stale, packing a new tree is cheaper than updating the old one.
constexpr size_t kRebuildRatio = 4;

TreeBox ToTreeBox(const Box& box)
{
    return {{box.low.X(), box.low.Y(), box.low.Z()}, {box.high.X(), box.high.Y(), box.high.Z()}};
}

} // namespace

struct SpatialIndex::Tree {
    RTree entries;
};

SpatialIndex::SpatialIndex(BoundsOf boundsOf) : m_boundsOf(std::move(boundsOf)), m_tree(std::make_unique<Tree>()) {}

// Defined here because the unique_ptr can destroy a Tree only where that type is complete.
SpatialIndex::~SpatialIndex() = default;

void SpatialIndex::MarkStale(ElementId id)
{
    const auto slot = static_cast<size_t>(id.AsInt64());
    // The id is the slot in both arrays, so they grow together; new slots begin as neither stale
    // nor filed.
    if (slot >= m_isStale.size()) {
        m_isStale.resize(slot + 1);
        m_filedBounds.resize(slot + 1);
    }
    // Listing an id once, however often it changes, keeps Search from returning it twice.
    if (!m_isStale[slot])
        m_staleIds.push_back(id);
    m_isStale[slot] = true;
}

void SpatialIndex::Refresh()
{
    // With 100 entries filed, 25 stale ids are refiled one by one (100 > 100 fails) and 26 lead to
    // a rebuild. An empty tree is rebuilt for any stale id.
    const bool shouldRebuild = m_staleIds.size() * kRebuildRatio > m_tree->entries.size();
    for (const ElementId& id : m_staleIds) {
        if (shouldRebuild)
            m_filedBounds[id.AsInt64()] = PaddedBounds(id);
        else
            Refile(id);
        m_isStale[id.AsInt64()] = false;
    }
    m_staleIds.clear();

    if (shouldRebuild)
        Rebuild();
}

std::vector<ElementId> SpatialIndex::Search(const Box& region) const
{
    std::vector<TreeEntry> filed;
    m_tree->entries.query(geometry::index::intersects(ToTreeBox(region)), std::back_inserter(filed));

    std::vector<ElementId> ids;
    for (const auto& [bounds, id] : filed) {
        // The filed box of a stale element may be out of date, so the loop below decides on it
        // instead.
        if (!m_isStale[id])
            ids.emplace_back(id);
    }
    for (const ElementId& id : m_staleIds) {
        if (const auto bounds = m_boundsOf(id); bounds && bounds->Overlaps(region))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void SpatialIndex::Rebuild()
{
    std::vector<TreeEntry> entries;
    for (size_t slot = 0; slot < m_filedBounds.size(); ++slot) {
        if (m_filedBounds[slot])
            entries.emplace_back(ToTreeBox(*m_filedBounds[slot]), slot);
    }
    m_tree->entries = RTree(entries);
}

void SpatialIndex::Refile(ElementId id)
{
    std::optional<Box>& bounds = m_filedBounds[id.AsInt64()];
    // The old box has to be used before it is overwritten below.
    if (bounds)
        m_tree->entries.remove({ToTreeBox(*bounds), id.AsInt64()});
    bounds = PaddedBounds(id);
    if (bounds)
        m_tree->entries.insert({ToTreeBox(*bounds), id.AsInt64()});
}

/// The tree balances itself by volume, and a flat drawing has none.
std::optional<Box> SpatialIndex::PaddedBounds(ElementId id) const
{
    std::optional<Box> bounds = m_boundsOf(id);
    if (bounds)
        bounds->Widen(vexa::Constants::MIN_MODEL_SIZE);
    return bounds;
}

} // namespace standin
