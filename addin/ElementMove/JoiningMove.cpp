#include "Common/DebugWarn.h"
#include "Common/Module.h"
#include "ElementMove/AxisCurves.h"
#include "ElementMove/LornMoveUtils.h"

#include <algorithm>

using namespace vexa;

namespace tesk {
namespace {

using Hits = std::vector<OwnerPtr<ICurve3dCurve3dIntersection>>;

/// One join as the moved element sees it. Noted beforehand, because the move deletes the join itself.
struct JoinData {
    ElementId elementId;
    JoinPosition joinType;
    ElementId otherElementId;
    JoinPosition otherJoinPosition;
};

JoinData MakeJoinData(IElement* pElement, IElementJoin* pJoin, JoinPosition joinType)
{
    const ElementId id = pElement->GetElementId();
    if (pJoin->GetSecondElementId() == id)
        return {id, joinType, pJoin->GetFirstElementId(), pJoin->GetFirstJoinPosition()};
    return {id, joinType, pJoin->GetSecondElementId(), pJoin->GetSecondJoinPosition()};
}

const IElementJoinHolder* GetJoinHolder(const IElement* pElement)
{
    const IElementJoinComponent* pComponent = pElement->GetJoinComponent();
    const IElementJoinHolder* pHolder = pComponent ? pComponent->GetJoinHolder() : nullptr;
    WARN_AND_RETURN_UNLESS(pHolder, nullptr, L"没有连接?");
    return pHolder;
}

std::vector<JoinData> GetJoinDatas(IElement* pElement)
{
    IDocument* pDoc = pElement->GetDocument();
    WARN_AND_RETURN_UNLESS(pDoc, {}, L"没有文档?");

    std::vector<JoinData> joinDatas;
    for (const JoinPosition end : {JoinPosition::Start, JoinPosition::End}) {
        for (IElementJoin* pJoin : ElementJoinUtils::GetElementJoinByJoinPosition(pDoc, pElement->GetElementId(), end))
            joinDatas.push_back(MakeJoinData(pElement, pJoin, end));
    }
    if (const IElementJoinHolder* pHolder = GetJoinHolder(pElement)) {
        for (const ElementId& id : pHolder->GetJoinIds()) {
            if (auto* pJoin = dynamic_cast<IElementJoin*>(pDoc->GetElement(id)))
                joinDatas.push_back(MakeJoinData(pElement, pJoin, JoinPosition::MidSpan));
        }
    }
    return joinDatas;
}

/// The share of the move that is across the axis. False if there is none, or the axis has no direction.
/// A share too small for the intersection to notice is none: the axis would meet a neighbour in line with it anywhere.
bool GetNormalMove(IElementPositionPoints* pPosition, const Vector3d& move, Vector3d& normalMove)
{
    const Vector3d along = (pPosition->GetPoint(0) - pPosition->GetPoint(1)).Normalize();
    const Vector3d across = along.Cross(move).Normalize().Cross(along);
    const double distance = across.Dot(move);
    if (MathUtils::IsZero(distance, Constants::DISTANCE_ITERATION_EPS))
        return false;

    normalMove = across * distance;
    return true;
}

bool CanMoveWithJoining(IElement* pElement, const Vector3d& move, const std::vector<JoinData>& joinDatas,
                        std::wstring& errorMessage)
{
    const IDocument* pDoc = pElement->GetDocument();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"没有文档?");
    if (!GetJoinHolder(pElement))
        return false;

    for (const JoinData& join : joinDatas) {
        const auto opAxis = GetPositionCurve(pElement);
        const auto opOtherAxis = GetPositionCurve(pDoc->GetElement(join.otherElementId));
        WARN_AND_RETURN_UNLESS(opAxis && opOtherAxis, false, L"没有定位线?");

        const auto opMoved = CreateExtendedCurve(opAxis.Get(), join.joinType);
        opMoved->Translate(move);
        const auto opOther = CreateExtendedCurve(opOtherAxis.Get(), join.otherJoinPosition);
        Hits hits;
        if (!AlgorithmIntersect::Intersect(opMoved.Get(), opOther.Get(), hits, Constants::DISTANCE_ITERATION_EPS)) {
            errorMessage = Translated(L"存在端部连接约束，移动超出范围。");
            return false;
        }
    }
    return true;
}

/// An axis can cross an arc's circle twice. The new corner is the crossing next to the old one: trimming to the other
/// would cut the element short, or stretch it across the whole circle. A rounded corner lies about midway between the
/// two, so there the crossing on the arc as drawn comes first, for a trim never changes the arc.
Vector3d ChooseCorner(const Hits& hits, const JoinData& join, const ICurve3d& axis, const ICurve3d& otherAxis)
{
    const bool isMidSpan = join.joinType == JoinPosition::MidSpan;
    const ICurve3d& joinedCurve = isMidSpan ? otherAxis : axis;
    const JoinPosition joinedEnd = isMidSpan ? join.otherJoinPosition : join.joinType;
    const Vector3d oldCorner = joinedEnd == JoinPosition::End ? joinedCurve.GetEndPoint() : joinedCurve.GetStartPoint();

    const auto distanceTo = [&](const Vector3d& point) { return Vector3dUtils::Distance(point, oldCorner); };
    const Vector3d first = hits.front()->GetPoint();
    const Vector3d last = hits.back()->GetPoint();
    const bool isRounded = distanceTo((first + last) / 2.0) < std::min(distanceTo(first), distanceTo(last));

    const auto rank = [&](const Vector3d& point) {
        return std::pair(isRounded && !PassesThrough(otherAxis, point), distanceTo(point));
    };
    const auto isBetter = [&](const auto& opA, const auto& opB) {
        return rank(opA->GetPoint()) < rank(opB->GetPoint());
    };
    return (*std::min_element(hits.begin(), hits.end(), isBetter))->GetPoint();
}

void WriteBack(IDocument& doc, IElement& element, const ICurve3d& axis)
{
    SetPositionByCurve(&element, &axis);
    doc.GetElementChangeNotifier()->NotifyElementChanged(element.GetElementId());
    element.UpdateAfterChange();
}

/// Axes that no longer meet are left as they are, and that is no failure.
bool TrimElement(IDocument* pDoc, const JoinData& join)
{
    IElement* pElement = pDoc->GetElement(join.elementId);
    IElement* pOther = pDoc->GetElement(join.otherElementId);
    WARN_AND_RETURN_UNLESS(pElement && pOther, false, L"输入参数为空?");
    const auto opAxis = GetPositionCurve(pElement);
    const auto opOtherAxis = GetPositionCurve(pOther);
    WARN_AND_RETURN_UNLESS(opAxis && opOtherAxis, false, L"没有定位线?");

    Hits hits;
    const bool doMeet = AlgorithmIntersect::Intersect(
        CreateExtendedCurve(opAxis.Get(), join.joinType).Get(),
        CreateExtendedCurve(opOtherAxis.Get(), join.otherJoinPosition).Get(), hits, Constants::DISTANCE_ITERATION_EPS);
    if (!doMeet || hits.empty())
        return true;

    const Vector3d corner = ChooseCorner(hits, join, *opAxis, *opOtherAxis);
    SetCurveEndAt(opAxis.Get(), corner, join.joinType);
    SetCurveEndAt(opOtherAxis.Get(), corner, join.otherJoinPosition);
    WriteBack(*pDoc, *pElement, *opAxis);
    WriteBack(*pDoc, *pOther, *opOtherAxis);
    return true;
}

} // namespace

bool LornMoveUtils::MoveElementWithJoining(IElement* pElement, const Vector3d& move, const IModelView* pModelView,
                                           std::wstring& errorMessage)
{
    WARN_AND_RETURN_UNLESS(pElement, false, L"pElement为空");

    const std::vector<JoinData> joinDatas = GetJoinDatas(pElement);
    IElementPositionPoints* pPosition = pElement->GetPositionPoints();
    if (joinDatas.empty() || !pPosition || pPosition->GetPositionType() != PositionType::Line) {
        MoveElement(pElement, move, pModelView);
        return true;
    }

    Vector3d normalMove = move;
    if (!GetNormalMove(pPosition, move, normalMove) ||
        !CanMoveWithJoining(pElement, normalMove, joinDatas, errorMessage))
        return false;

    IDocument* pDoc = pElement->GetDocument();
    MoveElements(pDoc, {pElement->GetElementId()}, normalMove, pModelView);
    for (const JoinData& join : joinDatas) {
        if (!TrimElement(pDoc, join))
            return false;
    }
    return true;
}

} // namespace tesk
