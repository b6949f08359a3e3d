#pragma once

#include "vexa/Math.h"
#include "vexa/Object.h"

#include <vector>

namespace vexa {

class VEXA_EXPORT IGeometry : public IObject {};

class VEXA_EXPORT ICurve3d : public IGeometry {
public:
    virtual OwnerPtr<IGeometry> Clone() const = 0;

    /// The curve runs from the low end of its range to the high end. A wider range extends it, an arc to a full
    /// turn at most.
    virtual Intervald GetRange() const = 0;
    virtual void SetRange(const Intervald& range) = 0;
    virtual double GetStartParameter() const = 0;
    virtual double GetEndParameter() const = 0;
    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;

    /// Finds the parameter closest to `point`, inside the range or not. True if the curve passes through it there.
    virtual bool GetParameter(const Vector3d& point, double& parameter, bool& isInRange, double tolerance) const = 0;
    virtual void Translate(const Vector3d& move) = 0;
};

class VEXA_EXPORT ILine3d : public ICurve3d {
public:
    /// The two points may coincide.
    static OwnerPtr<ILine3d> Create(const Vector3d& start, const Vector3d& end);
};

class VEXA_EXPORT IArc3d : public ICurve3d {
public:
    /// Empty if the points lie on one line.
    static OwnerPtr<IArc3d> Create(const Vector3d& start, const Vector3d& through, const Vector3d& end);
};

class VEXA_EXPORT ILine2d : public IGeometry {
public:
    static OwnerPtr<ILine2d> Create(const Vector2d& start, const Vector2d& end);

    virtual Vector2d GetStartPoint() const = 0;
    virtual Vector2d GetEndPoint() const = 0;
};

class VEXA_EXPORT IPlane : public IGeometry {
public:
    virtual Vector3d GetOrigin() const = 0;
    virtual Vector3d GetDirectionU() const = 0;
    virtual Vector3d GetDirectionV() const = 0;
};

class VEXA_EXPORT ICurve3dCurve3dIntersection : public IObject {
public:
    virtual Vector3d GetPoint() const = 0;
};

class VEXA_EXPORT AlgorithmIntersect {
public:
    /// Appends, in no particular order, where the curves meet inside their ranges. False if they do not.
    static bool Intersect(const ICurve3d* pFirst, const ICurve3d* pSecond,
                          std::vector<OwnerPtr<ICurve3dCurve3dIntersection>>& hits, double tolerance);
    /// False, with `point` untouched, if the line is parallel to the plane.
    static bool Intersect(const ILine3d* pLine, const IPlane* pPlane, Vector3d& point);
};

class VEXA_EXPORT AlgorithmProject {
public:
    /// Drops `point` onto the plane along its normal.
    static bool Project(const Vector3d& point, const IPlane* pPlane, Vector2d& planeCoordinates, Vector3d& projected);
};

} // namespace vexa
