#pragma once

#include "Common/Export.h"
#include "vexa/Pick.h"

/// The modify tool's hook for reworking pick results inside an edit mode of a project document.
/// Despite its name it keeps the order of the picks; a derived handler may override Process to change that.
class QUARN_UI_EXPORT ZuPickProfileCurveFirstEventHandler : public vexa::IPickEventHandler {
public:
    ZuPickProfileCurveFirstEventHandler();
    ZuPickProfileCurveFirstEventHandler(const ZuPickProfileCurveFirstEventHandler&);
    ZuPickProfileCurveFirstEventHandler& operator=(const ZuPickProfileCurveFirstEventHandler&);
    ~ZuPickProfileCurveFirstEventHandler() override;

    void On(vexa::IPickEventArgs* pArgs) override;

    /// Replaces the event's result with a copy. Does nothing without a document or a result.
    virtual void Process(vexa::IDocument* pDoc, vexa::IPickEventArgs* pArgs, const vexa::Vector3d& pos) const;
};
