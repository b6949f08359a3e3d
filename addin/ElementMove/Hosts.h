#pragma once

#include "vexa/Document.h"

namespace tesk {

/// Whether the test holds for the element's host, for that one's host, or for any further up.
template <class Test>
bool HasHostThat(const vexa::IElement& element, Test test)
{
    const vexa::ElementId hostId = element.GetHostElementId();
    const vexa::IDocument* pDoc = hostId.IsValid() ? element.GetDocument() : nullptr;
    const vexa::IElement* pHost = pDoc ? pDoc->GetElement(hostId) : nullptr;
    return pHost && (test(*pHost) || HasHostThat(*pHost, test));
}

} // namespace tesk
