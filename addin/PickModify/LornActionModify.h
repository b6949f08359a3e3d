#pragma once

#include "Common/Export.h"
#include "PickModify/LornPickActionBase.h"
#include "vexa/ModifyBehavior.h"
#include "vexa/ShapeHandle.h"

#include <map>
#include <optional>
#include <vector>

namespace vexa {

/// The default tool of a view: it selects like its base, and drags elements and grips with snapping.
/// A drag is one transaction, committed at the release and rolled back at every other ending.
///
/// There is no deriving from it: to change what it does, use the setters below.
class QUARN_UI_EXPORT LornActionModify final : public LornPickActionBase {
public:
    /// The default behaviour and snap filters are made for the current document. Without one there are none.
    LornActionModify();
    ~LornActionModify() override;

    /// Installs the tool's own pick filter, so one that a command has set with SetPickFilter is discarded.
    /// To change what is picked or snapped to, use a pick post-process handler or the snap filters.
    void InitAction(IUiView* pView) override;
    void ActionCancelled() override;
    bool OnLButtonDown(IUiView* pView, const Vector3d& pos) override;
    bool OnLButtonUp(IUiView* pView, const Vector3d& pos) override;
    bool OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos) override;
    bool OnRButtonDown(IUiView* pView, const Vector3d& pos) override;
    bool OnRButtonUp(IUiView* pView, const Vector3d& pos) override;
    bool OnMovePoint(IUiView* pView, const Vector3d& pos) override;
    bool OnKeyDown(IUiView* pView, int key) override;
    bool OnKeyUp(IUiView* pView, int key) override;
    bool OnViewSwitched(IUiView* pView) override;
    bool PreviewViewSwitched() override;
    OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView* pView) override;
    /// Takes back the gesture in progress, keeps the selection, and lets the command run.
    bool PreviewCommand(const std::wstring& commandId) override;

    // The action owns what it is given here. A setter ignores an empty pointer; a getter may answer null.
    void SetModifyElementsBehavior(OwnerPtr<IActionModifyBehavior> opBehavior);
    /// Unlike the default ones, a filter given to either setter is not told what is being dragged. It must itself leave
    /// that out, or the element snaps to its own last step and lands in the wrong place.
    void SetFilterForLocalSnap(OwnerPtr<IPickFilter> opFilter);
    void SetFilterForRemoteSnap(OwnerPtr<IPickFilter> opFilter);
    IPickFilter* GetFilterForLocalSnap();
    IPickFilter* GetFilterForRemoteSnap();
    /// The handler may rework what a hover or a click has picked; a rectangle bypasses it. False for an empty pointer.
    bool AddPickPostProcessEventHandler(OwnerPtr<IPickEventHandler> opHandler);

protected:
    void OnSelectionChanged() override;

private:
    struct DragStep;
    enum class StepResult { GoOn, NothingToDo, Failed };

    // LornActionModify.cpp
    bool IsMoving() const;
    bool IsCaught() const;
    bool HasDragEnded() const;
    bool ShowsOtherDocument(const IUiView* pView) const;
    void StartTransaction(IDocument& doc);
    void DropSelection(IDocument* pDoc);
    void EndDrag();
    void CallOffDrag();
    void Reset();
    bool ClearShadows();

    // ModifyActionPress.cpp
    bool IsPressOnHandleOrSelection(Int64 keptCount);
    void CollectMoveElements(IDocument* pDoc);
    bool ArmDrag(IUiView& view, IDocument& doc, const Vector3d& pos);
    void GetNearestPoint(IUiView* pView, const Vector3d& point, Vector3d& nearest);
    void ExcludeMovingElementsFromSnap();
    void LendFiltersToSnapContext();
    void PreferEndPointsForGrip(const IDocument& doc);

    // ModifyActionHandOver.cpp
    bool HandledByOtherAction(IDocument* pDoc, const Vector3d& pos);

    // ModifyActionSnap.cpp
    void SnapPoint(IUiView* pView, const Vector3d& pos);
    void TakeSnap(const ISnap* pSnap);
    bool StepToNextSnap(const IUiView* pView);

    // ModifyActionDrag.cpp
    bool OnMovePoint(const IUiView* pView);
    bool IsBeyondDragThreshold(const IUiView* pView) const;
    bool MoveDraggedElements(DragStep& step);
    StepResult DragByKind(DragStep& step, const ElementId& id, const Vector3d& reference);
    void DragElement(DragStep& step, const IElement& element, const Vector3d& origin);
    StepResult DragGrip(DragStep& step, IElement& element);
    bool PrepareTransaction(DragStep& step, const IElement* pGrip);
    IElement* GetShadow(const IUiView* pView, const IElement* pElement);
    const Vector3d& DragOrigin(const Vector3d& reference) const;
    std::optional<Vector3d> GripOrigin(const IModelView* pModelView, const IElementShapeHandle& grip) const;

    // ModifyActionEditScope.cpp
    std::vector<ElementId> ElementsToEdit(const IDocument& doc);
    bool CheckEditable(const IElement* pElement);

    // ModifyActionRelease.cpp
    bool FinishLeftGesture(IUiView* pView, const Vector3d& pos);
    bool ApplyShadowDrag(const IUiView& view, IDocument& doc);
    bool ApplyGripDrag(const IUiView& view, const IElementShapeHandle& grip);
    bool CommitLiveDrag(const IUiView& view, const IDocument& doc);
    void PostProcess(const IUiView& view);
    bool TellHandleOfRelease(IElementShapeHandleBehavior* pBehavior) const;

    // ModifyActionClicks.cpp
    bool SelectRelatedElements(IUiView* pView, const ElementId& firstId);
    void SelectHoveredForMenu(IDocument& doc);
    bool IsElementAlreadyInSelection(const IGraphicsNodeReference* pReference);

    /// Whether m_currentPoint is a snap.
    bool m_isCaught = false;
    /// Where the pressed element was taken hold of. This is the point that lands on a snap.
    Vector3d m_nearestPoint;
    Vector3d m_previousPoint;
    Vector3d m_currentPoint;
    /// From each moving element that has a shadow to that shadow.
    std::map<ElementId, ElementId> m_shadowElementIds;
    /// The pressed handle, or else one id for each selected reference.
    std::vector<ElementId> m_moveElementIds;
    OwnerPtr<ISnapContext> m_opSnapContext;
    OwnerPtr<IPickFilter> m_opFilterForLocalSnap;
    OwnerPtr<IPickFilter> m_opFilterForRemoteSnap;
    OwnerPtr<ISnapCandidates> m_opSnapCandidates;
    std::vector<OwnerPtr<IPickEventHandler>> m_pickPostProcessEventHandlers;
    OwnerPtr<IActionModifyBehavior> m_opModifyElementsBehavior;
    /// Whether the press took hold of something at a known place on the work plane. Only then can it drag.
    bool m_hasHold = false;
    /// By how much the open transaction has moved the elements, or the grip.
    Vector3d m_liveDisplacement;
};

} // namespace vexa
