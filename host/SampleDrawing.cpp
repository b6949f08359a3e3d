/*
 * Opens a document in a plan view, fills it with named two-point elements at height 0, and then
 * links them. The door is hosted by the south wall, whose line it lies on.
 */
#include "SampleDrawing.h"

#include "Model/Categories.h"
#include "Platform.h"

using namespace standin;

Document& host::OpenSampleDrawing()
{
    Desktop& desktop = ThePlatform().desktop;
    Document& doc = desktop.OpenView(desktop.OpenDocument(), Viewpoint::Plan()).Model();

    const auto add = [&](const wchar_t* name, vexa::UniIdentity category, Vector2d from, Vector2d to) {
        Element& element = doc.Add(name, std::vector<Vector3d>{{from.X(), from.Y(), 0}, {to.X(), to.Y(), 0}});
        element.SetCategoryUid(category);
        return &element;
    };
    const std::array walls{
        add(L"south", kWallCategory, {0, 0}, {6000, 0}),
        add(L"east", kWallCategory, {6000, 0}, {6000, 4000}),
        add(L"north", kWallCategory, {6000, 4000}, {0, 4000}),
        add(L"west", kWallCategory, {0, 4000}, {0, 0}),
    };
    walls.front()->Host(*add(L"door", kDoorCategory, {2000, 0}, {2900, 0}));
    add(L"beam", kGeneralCategory, {1000, 2000}, {5000, 2000});
    add(L"axis", kGeneralCategory, {0, -1500}, {6000, -1500})->isEditable = false;

    // The walls run head to tail, so each end meets the next start. The remainder closes the ring:
    // for west, (3 + 1) % 4 is 0, which joins its end to the start of south at (0, 0).
    for (size_t i = 0; i < walls.size(); ++i)
        doc.Join(*walls[i], vexa::JoinPosition::End, *walls[(i + 1) % walls.size()], vexa::JoinPosition::Start);
    return doc;
}
