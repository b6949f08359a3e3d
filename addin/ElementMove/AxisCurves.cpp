/*
 * Turns an element's position points into a curve, changes the curve's ends, and writes them back.
 * Extending works on a copy, so a caller can search for a crossing on that and then set the end of
 * the original curve. The element itself changes only in SetPositionByCurve.
 */
#include "ElementMove/AxisCurves.h"

#include "Common/DebugWarn.h"

using namespace vexa;

namespace tesk {

OwnerPtr<ICurve3d> GetPositionCurve(const IElement* pElement)
{
    WARN_AND_RETURN_UNLESS(pElement, nullptr, L"pElement为空");
    const IElementPositionPoints* pPosition = pElement->GetPositionPoints();
    WARN_AND_RETURN_UNLESS(pPosition, nullptr, L"没有定位点?");

    switch (pPosition->GetPositionType()) {
    case PositionType::Line:
        return ILine3d::Create(pPosition->GetPoint(0), pPosition->GetPoint(1));
    case PositionType::Arc:
        return IArc3d::Create(pPosition->GetPoint(0), pPosition->GetPoint(1), pPosition->GetPoint(2));
    default:
        return nullptr;
    }
}

OwnerPtr<ICurve3d> CreateExtendedCurve(const ICurve3d* pCurve, JoinPosition side)
{
    // Only the named end of the copy is replaced: a range of 0 to 10 extended at Start keeps its
    // 10.
    auto opCopy = OwnerPtrDynamicCast<ICurve3d>(pCurve->Clone());
    if (side == JoinPosition::Start)
        opCopy->SetRange({-Constants::MAX_MODEL_SPACE_SIZE, opCopy->GetRange().GetMax()});
    else if (side == JoinPosition::End)
        opCopy->SetRange({opCopy->GetRange().GetMin(), Constants::MAX_MODEL_SPACE_SIZE});
    return opCopy;
}

bool PassesThrough(const ICurve3d& curve, const Vector3d& point)
{
    double t = 0.0;
    bool isInRange = false;
    return curve.GetParameter(point, t, isInRange, Constants::DISTANCE_ITERATION_EPS) && isInRange;
}

bool SetCurveEndAt(ICurve3d* pCurve, const Vector3d& point, JoinPosition side)
{
    double t = 0.0;
    bool isInRange = false;
    pCurve->GetParameter(point, t, isInRange, Constants::LENGTH_EPS);

    // A point outside the range moves the end it lies beyond, whatever the side, so the range never reverses.
    Intervald range = pCurve->GetRange();
    // With a range of 0 to 10, t = 4 gives 4 to 10 for Start, 0 to 4 for End, and no change
    // mid-span. For any side, t = 12 gives 0 to 12 and t = -3 gives -3 to 10.
    if (t < range.GetMin() || (side == JoinPosition::Start && t <= range.GetMax()))
        range.Set(t, range.GetMax());
    else if (t > range.GetMax() || side == JoinPosition::End)
        range.Set(range.GetMin(), t);
    pCurve->SetRange(range);
    return true;
}

bool SetPositionByCurve(IElement* pElement, const ICurve3d* pCurve)
{
    IElementPositionPoints* pPosition = pElement->GetPositionPoints();
    if (pPosition && pPosition->GetPositionType() == PositionType::Line) {
        pPosition->SetPoint(0, pCurve->GetStartPoint());
        pPosition->SetPoint(1, pCurve->GetEndPoint());
    }
    return true;
}

} // namespace tesk
