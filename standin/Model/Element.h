#pragma once

#include "Geometry/Box.h"
#include "Geometry/Outline.h"
#include "vexa/CommandBehavior.h"
#include "vexa/Join.h"

#include <array>
#include <map>
#include <optional>

namespace standin {

using vexa::ElementId;

class Document;

enum class Role {
    /// Part of the drawing: picked, snapped to, and restored by a rollback.
    Content,
    /// Picked before anything else, and nothing more.
    Handle,
    /// Merely shown, like a shadow or the selection rectangle.
    Overlay,
};

struct VEXA_EXPORT CommandData final : vexa::ICommandData {
    std::wstring GetCommandId() const override { return commandId; }
    const vexa::CommandParameters& GetCommandParameters() const override { return parameters; }

    std::wstring commandId;
    vexa::CommandParameters parameters;
};

/// An element placed by up to three points. It serves as all of its own components.
class VEXA_EXPORT Element : public virtual vexa::IElement,
                            public vexa::IElementBasicInformation,
                            public vexa::IElementStatus,
                            public vexa::IElementPositionPoints,
                            public vexa::IElementTransformationComponent,
                            public vexa::IElementJoinComponent,
                            public vexa::IElementJoinHolder,
                            public vexa::ICommandBehavior {
public:
    static constexpr size_t kMostPoints = 3;

    /// Throws std::invalid_argument for too many points.
    explicit Element(std::wstring name, std::vector<Vector3d> points = {}, Role role = Role::Content);

    Role GetRole() const { return m_role; }
    const std::vector<Vector3d>& Points() const { return m_points; }
    virtual Outline GetOutline() const;
    /// Nothing for an element without points.
    std::optional<Box> Bounds() const;

    /// From now on `hosted` moves and is deleted with this element.
    void Host(Element& hosted);
    void MoveBy(const Vector3d& move);

    ElementId GetElementId() const override { return m_id; }
    vexa::IDocument* GetDocument() const override;
    ElementId GetHostElementId() const override { return m_hostId; }
    void UpdateAfterChange() override {}

    IElementBasicInformation* GetBasicInformation() const override;
    const std::wstring& GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override { m_name = name; }
    const vexa::UniIdentity& GetCategoryUid() const override { return m_category; }
    void SetCategoryUid(const vexa::UniIdentity& category) override { m_category = category; }
    bool IsExcludedFromOrdinaryMove() const override { return isExcludedFromOrdinaryMove; }

    IElementStatus* GetStatus() const override;
    bool IsEditable() const override { return isEditable; }
    bool IsMovable() const override { return isMovable; }

    IElementPositionPoints* GetPositionPoints() const override;
    vexa::PositionType GetPositionType() const override;
    Vector3d GetPoint(int index) const override { return m_points.at(index); }
    void SetPoint(int index, const Vector3d& point) override;

    IElementTransformationComponent* GetTransformationComponent() const override;
    bool Translate(const vexa::IElementMoveContext& context) override;

    IElementJoinComponent* GetJoinComponent() const override;
    const IElementJoinHolder* GetJoinHolder() const override;
    std::vector<ElementId> GetJoinIds() const override;
    std::vector<vexa::IElementJoin*> JoinsAt(vexa::JoinPosition position) const;
    void DeleteJoins();

    ICommandBehavior* GetCommandBehavior() const override;
    const vexa::ICommandData* GetCommandData(vexa::CommandType type) const override;

    vexa::IGraphicsElementShapeBehavior* GetGraphicsElementShapeBehavior() const override { return nullptr; }

    bool isEditable = true;
    bool isMovable = true;
    bool isExcludedFromOrdinaryMove = false;
    bool isHighlightOnly = false;
    std::map<vexa::CommandType, CommandData> commands;

protected:
    Document& Model() const { return *m_pDoc; }

private:
    friend class Document;

    Element* Self() const { return const_cast<Element*>(this); }

    Document* m_pDoc = nullptr;
    ElementId m_id;
    Role m_role;
    std::vector<Vector3d> m_points;
    std::wstring m_name;
    vexa::UniIdentity m_category;
    ElementId m_hostId;
    // These two only grow. A deleted id finds nothing, and finds its element again after a rollback.
    std::vector<ElementId> m_hostedIds;
    std::vector<ElementId> m_joinIds;
};

} // namespace standin
