#pragma once

#include "Model/Element.h"
#include "Model/Grip.h"
#include "Model/Locator.h"
#include "Model/SpatialIndex.h"
#include "vexa/Document.h"
#include "vexa/EditMode.h"
#include "vexa/GraphicsStyle.h"
#include "vexa/Transaction.h"

#include <functional>
#include <memory>
#include <set>
#include <variant>

namespace standin {

class VEXA_EXPORT Document final : public vexa::IDocument,
                                   public vexa::IElementChangeNotifier,
                                   public vexa::IGraphicsStyleManager {
public:
    Document();
    ~Document() override;

    template <class T = Element, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        auto element = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *element;
        Adopt(std::move(element));
        return added;
    }

    void Join(Element& first, vexa::JoinPosition onFirst, Element& second, vexa::JoinPosition onSecond);

    /// Null if the element is gone or never existed.
    Element* Find(const ElementId& id) const;

    /// The elements of class T, oldest first.
    template <class T = Element>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (const auto& element : m_elements) {
            if (auto* pElement = dynamic_cast<T*>(element.get()))
                found.push_back(pElement);
        }
        return found;
    }

    /// Whatever may reach into the region, oldest first. Grips and overlays are not found this way.
    std::vector<Element*> ElementsIn(const Box& region);

    /// The grip on one end of a two-point element. It is made when first asked for, and kept.
    Grip& GripOf(const Element& master, int index);

    /// Must precede every change of an element's points.
    void BeforeReshaping(const Element& element);

    // Transactions nest. Ending one also ends those that were begun inside it.
    void Begin(const vexa::IUserTransaction& transaction);
    bool IsOpen(const vexa::IUserTransaction& transaction) const;
    void End(const vexa::IUserTransaction& transaction, bool keepChanges);
    /// The outermost one, or null.
    const vexa::IUserTransaction* OpenTransaction() const;

    vexa::RuntimeId GetRuntimeId() const override { return m_runtimeId; }
    bool IsFamilyDocument() const override { return isFamily; }
    vexa::IElement* GetElement(const ElementId& id) const override { return Find(id); }
    std::vector<vexa::IElement*> GetAuxiliaryElements() const override;
    bool DeleteElement(const ElementId& id, const vexa::IElementDeletionContext* pContext) override;

    IElementChangeNotifier* GetElementChangeNotifier() override { return this; }
    void NotifyElementChanged(const ElementId& id) override;
    void NotifyElementsChanged(const std::vector<ElementId>& ids) override;

    IGraphicsStyleManager* GetGraphicsStyleManager() override;
    ElementId GetGraphicsStyleIdByCategory(const vexa::UniIdentity& category) override;

    bool isFamily = false;
    vexa::IEditMode* pEditMode = nullptr;
    std::vector<ElementId> auxiliaryIds;
    Locator locator{*this};
    /// Hears of each element that is reported as changed.
    std::function<void(ElementId)> onChanged;
    /// What the latest deletion context was made for.
    std::set<ElementId> requestedForDeletion;

private:
    struct Added {};
    struct Reshaped {
        std::array<Vector3d, Element::kMostPoints> pointsBefore;
    };
    /// Keeps the element alive, so that pointers to it are good again after a rollback.
    using Deleted = std::unique_ptr<Element>;

    struct Change {
        ElementId id;
        std::variant<Added, Reshaped, Deleted> what;
    };
    struct Level {
        const vexa::IUserTransaction* pTransaction;
        size_t changesBefore;
    };

    void Adopt(std::unique_ptr<Element> element);
    void Record(const Element& element, decltype(Change::what) what);
    void Undo(Change& change);

    vexa::RuntimeId m_runtimeId;
    /// By id; null where an element has been deleted.
    std::vector<std::unique_ptr<Element>> m_elements;
    SpatialIndex m_index;
    std::map<std::pair<ElementId, int>, ElementId> m_gripIds;
    std::map<vexa::UniIdentity, ElementId> m_categoryStyleIds;
    std::vector<Change> m_changes;
    std::vector<Level> m_openLevels;
};

/// Every document that reaches the stand-in is one of its own.
inline Document& ModelOf(const vexa::IDocument* pDoc)
{
    return *static_cast<Document*>(const_cast<vexa::IDocument*>(pDoc));
}

} // namespace standin
