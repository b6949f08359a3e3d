#include "PickModify/GripLength.h"

#include "Common/DebugWarn.h"
#include "vexa/Geometry.h"

namespace vexa {
namespace {

Vector2d InPlan(const Vector3d& point)
{
    return {point.X(), point.Y()};
}

/// True if the offset needs no correction. Otherwise `corrected` is where the grip belongs in plan, with z = 0.
bool ValidateAndCorrectLength(IDocument* pDoc, IElementShapeHandle* pShapeHandle, const Vector3d& offset,
                              Vector3d& corrected)
{
    WARN_AND_RETURN_UNLESS(pDoc, true, L"pDoc指针无效");
    WARN_AND_RETURN_UNLESS(pShapeHandle, true, L"pShapeHandle指针无效");
    const IElement* pMaster = pDoc->GetElement(pShapeHandle->GetMasterId());
    WARN_AND_RETURN_UNLESS(pMaster, true, L"Element指针无效");
    const IElementPositionPoints* pPosition = pMaster->GetPositionPoints();
    WARN_AND_RETURN_UNLESS(pPosition, true, L"pBehavior为空");
    if (pPosition->GetPositionType() != PositionType::Line)
        return true;

    const int index = pShapeHandle->GetGripPointIndex();
    const auto opAxis = ILine2d::Create(InPlan(pPosition->GetPoint(0)), InPlan(pPosition->GetPoint(1)));
    const Vector2d fixedEnd = index == 0 ? opAxis->GetEndPoint() : opAxis->GetStartPoint();
    const Vector2d endBefore = index == 0 ? opAxis->GetStartPoint() : opAxis->GetEndPoint();
    const Vector2d endAfter = InPlan(pPosition->GetPoint(index) + offset);

    const bool isUpright = MathUtils::IsZero(Vector2dUtils::Distance(endBefore, fixedEnd), Constants::DOUBLE_EPS);
    const double length = Vector2dUtils::Distance(endAfter, fixedEnd);
    if (isUpright || !MathUtils::IsLessThan(length, Constants::MIN_MODEL_SIZE, Constants::LENGTH_EPS))
        return true;

    // Dropped right on the fixed end, the grip gives no direction, so the element keeps its old one.
    const Vector2d direction = (MathUtils::IsZero(length, Constants::DOUBLE_EPS) ? endBefore : endAfter) - fixedEnd;
    const Vector2d shortestEnd = fixedEnd + direction * Constants::MIN_MODEL_SIZE / direction.Length();
    corrected = {shortestEnd.X(), shortestEnd.Y(), 0};
    return false;
}

} // namespace

std::optional<Vector3d> CorrectedGripOffset(IDocument& doc, IElementShapeHandle& grip, const Vector3d& offset)
{
    Vector3d corrected;
    if (ValidateAndCorrectLength(&doc, &grip, offset, corrected))
        return std::nullopt;

    // Measured from the end itself: the press may have been a few pixels off it.
    const Vector3d end = doc.GetElement(grip.GetMasterId())->GetPositionPoints()->GetPoint(grip.GetGripPointIndex());
    return Vector3d(corrected.X() - end.X(), corrected.Y() - end.Y(), offset.Z());
}

} // namespace vexa
