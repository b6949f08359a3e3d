/*
 * Checks the plain and the forced ways of moving elements, and the handlers that can take a move
 * over. The wall and the door are witnesses that log calls made on them, and the document's change
 * notifier writes into the wall's log too, so one list shows the order of moving, reporting and
 * updating. The plain way cuts joins, updates and, in a family document, reports. The forced way
 * does none of these. Handlers live in a singleton and therefore outlast each test.
 */
#include "ElementMove/ElementTransformationHandler.h"
#include "ElementMove/LornMoveUtils.h"
#include "Support/DrawingTest.h"

using namespace tesk;

namespace {

/// Notes what is done to it in a log that it may share with the document's notifier.
class Witness final : public Element {
public:
    using Element::Element;

    bool Translate(const IElementMoveContext& context) override
    {
        // Looks at the joins before passing the call on, so the entry tells whether they had been
        // cut by the time of the move. Only joins at the element's end count.
        log.push_back(JoinsAt(JoinPosition::End).empty() ? L"moved" : L"moved while joined");
        return Element::Translate(context);
    }
    void UpdateAfterChange() override { log.push_back(L"updated"); }

    Texts log;
};

/// Handlers stay registered for good, so each takes only elements with a name of its test's own.
struct NamedHandler final : ElementTransformationHandler {
    // The manager takes ownership. The raw pointer remains usable because handlers are not
    // unregistered.
    static NamedHandler* Register(const std::wstring& namePrefix)
    {
        auto* pHandler = new NamedHandler;
        pHandler->prefix = namePrefix;
        EXPECT_TRUE(ElementTransformationHandlerManager::GetInstance()->Register(WrapInOwnerPtr(pHandler)));
        return pHandler;
    }

    bool Match(const IElement* pElement) const override
    {
        const auto* pOwn = dynamic_cast<const Element*>(pElement);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: "pipe" takes both "pipe, hot" and "pipe, cold". A null element fails the
        // cast and is not matched.
        return pOwn && pOwn->GetName().rfind(prefix, 0) == 0;
    }

    // Records the context and moves nothing. An element that stays put thus shows that the handler
    // was asked in place of the default.
    bool Translate(IElement*, const ElementTransformationContext& context) override
    {
        pModelView = context.modelView;
        ids = context.moveContext.GetElementIds();
        return false;
    }

    std::wstring prefix;
    const IModelView* pModelView = nullptr;
    std::vector<ElementId> ids;
};

class Move : public DrawingTest {
protected:
    Move()
    {
        wall.Host(door);
        doc.Join(wall, JoinPosition::End, AddLine(L"side", {6000, 0}, {6000, 4000}), JoinPosition::Start);
        // The id is ignored, so a report about any element lands in the wall's log.
        doc.onChanged = [this](ElementId) { wall.log.push_back(L"reported"); };
    }

    const Point north{0, 500};
    Witness& wall = AddLine<Witness>(L"wall", {0, 0}, {6000, 0});
    Witness& door = AddLine<Witness>(L"door", {2000, 0}, {2900, 0});
    ElementTransformationHandlerManager& handlers = *ElementTransformationHandlerManager::GetInstance();
};

} // namespace

TEST_F(Move, CutsJoinsFirstAndReportsOnlyInAFamilyDocument)
{
    LornMoveUtils::MoveElement(&wall, north, &view);
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
    // Emptying the log here keeps the first move's entries out of the second check. "moved", not
    // "moved while joined", shows that the join was cut beforehand.
    EXPECT_THAT(std::exchange(wall.log, {}), ElementsAre(L"moved", L"updated"));

    doc.isFamily = true;
    LornMoveUtils::MoveElement(&wall, north, &view);
    EXPECT_THAT(wall.log, ElementsAre(L"moved", L"reported", L"updated"));
}

TEST_F(Move, LeavesAHostedElementToItsHostOnlyIfThatIsListed)
{
    // The door is listed first, but it is carried by the wall and must not be moved in its own
    // right. Its log stays empty, and it ends at y = 500 and not 1000.
    LornMoveUtils::MoveElements(&doc, {door.GetElementId(), wall.GetElementId()}, north, &view);
    EXPECT_THAT(door, Runs({2000, 500}, {2900, 500}));
    EXPECT_THAT(door.log, IsEmpty());

    LornMoveUtils::MoveElements(&doc, {door.GetElementId()}, north, &view);
    EXPECT_THAT(door, Runs({2000, 1000}, {2900, 1000}));
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
}

TEST_F(Move, WhatAListedHostCarriesAtSecondHandMovesOnce)
{
    Element& knob = AddLine(L"knob", {2100, 0}, {2150, 0});
    door.Host(knob);
    // The wall hosts the door and the door hosts the knob, but the door is not listed. Looking
    // only at the knob's direct host would move it twice, to y = 1000. The forced move below
    // repeats this with the order reversed.
    LornMoveUtils::MoveElements(&doc, {wall.GetElementId(), knob.GetElementId()}, north, &view);
    EXPECT_THAT(knob, Runs({2100, 500}, {2150, 500}));
    LornMoveUtils::MoveElementsForcely(&doc, {knob.GetElementId(), wall.GetElementId()}, north, &view);
    EXPECT_THAT(knob, Runs({2100, 1000}, {2150, 1000}));
}

TEST_F(Move, SkipsAnUnknownIdAndRepeatsARepeatedOne)
{
    // The wall is listed twice and moves 500 each time. The unknown id between costs a warning but
    // does not stop the rest, and the view may be null.
    LornMoveUtils::MoveElements(&doc, {wall.GetElementId(), ElementId(99), wall.GetElementId()}, north, nullptr);
    EXPECT_THAT(wall, Runs({0, 1000}, {6000, 1000}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pElement为空"));
}

TEST_F(Move, ForcedItKeepsTheJoinsAndTellsNobody)
{
    // A family document would get a report from a plain move, so the single log entry shows that
    // the forced one leaves out both report and update.
    doc.isFamily = true;
    LornMoveUtils::MoveElementsForcely(&doc, {wall.GetElementId(), door.GetElementId()}, north, &view);
    EXPECT_THAT(door, Runs({2000, 500}, {2900, 500}));
    EXPECT_THAT(wall.log, ElementsAre(L"moved while joined"));
}

TEST_F(Move, TheLatestMatchingHandlerTakesTheElementOver)
{
    NamedHandler* pPipes = NamedHandler::Register(L"pipe");
    NamedHandler* pHotPipes = NamedHandler::Register(L"pipe, hot");
    Witness& hot = AddLine<Witness>(L"pipe, hot", {0, 100}, {100, 100});
    // Both handlers match this element, and the one registered last wins. "pipe, cold" fits only
    // the shorter prefix.
    EXPECT_EQ(handlers.Get(&hot), pHotPipes);
    EXPECT_EQ(handlers.Get(&doc.Add(L"pipe, cold")), pPipes);

    const std::vector ids{hot.GetElementId(), wall.GetElementId()};
    LornMoveUtils::MoveElements(&doc, ids, north, &view);
    EXPECT_EQ(pHotPipes->pModelView, &view);
    // The handler sees the ids of the whole move, not just that of its own element.
    EXPECT_EQ(pHotPipes->ids, ids);
    // The element's own `Translate` was not called, but the update still follows, although the
    // handler returned false.
    EXPECT_THAT(hot.log, ElementsAre(L"updated"));
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
}

TEST_F(Move, WarnsOfWhatIsMissing)
{
    LornMoveUtils::MoveElement(nullptr, north, &view);
    LornMoveUtils::MoveElements(nullptr, {wall.GetElementId()}, north, &view);
    LornMoveUtils::MoveElementsForcely(nullptr, {wall.GetElementId()}, north, &view);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pElement为空", L"pDoc为空", L"pDoc为空"));

    const auto opMove = IElementMoveContext::CreateElementMoveContext(&doc, {}, north);
    const ElementTransformationContext context(*opMove);
    // Withdrawn only after the context has been created. From here on, the default handler that
    // `Get` returns for the wall cannot find the component it moves with.
    const Without noComponent(Service::Transformation);
    EXPECT_FALSE(handlers.Register(nullptr));
    EXPECT_EQ(handlers.Get(nullptr), nullptr);
    EXPECT_FALSE(handlers.Get(&wall)->Translate(nullptr, context));
    EXPECT_FALSE(handlers.Get(&wall)->Translate(&wall, context));
    // One warning for each of the four calls above, in their order. The wildcards stand for the
    // null registration and the missing component, whose wording is left open.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::_, L"pElement为空", L"pMoveElement为空", testing::_));
    EXPECT_THAT(wall.log, IsEmpty());
}
