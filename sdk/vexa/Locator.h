#pragma once

#include "vexa/Document.h"

#include <set>

namespace vexa {

class IModelView;

/// The pair of handles, one to move and one to rotate, shown beside the selection.
class VEXA_EXPORT IElementLocator {
public:
    /// May be null.
    static IElementLocator* Get(IDocument* pDoc);
    virtual ~IElementLocator() = default;
};

class VEXA_EXPORT ElementLocatorUtils {
public:
    static bool GetElementLocatorDisplayStatus();
    static void DisplayElementLocator(IDocument* pDoc, const IModelView* pModelView, const std::set<ElementId>& ids);
    /// Does nothing without a model view.
    static void UpdateElementLocatorByModelView(const IModelView* pModelView, IElementLocator* pLocator);
    static void DisplayElementLocatorHandles(IElementLocator* pLocator);
    static bool IsElementLocatorMovementHandler(const IDocument* pDoc, const ElementId& id);
    static bool IsElementLocatorRotationHandler(const IDocument* pDoc, const ElementId& id);
};

} // namespace vexa
