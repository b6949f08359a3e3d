#pragma once

#include "vexa/Document.h"

namespace vexa {

/// Tells the journal how many references of each category are selected, so that a replay notices when it selects
/// something else. An empty selection is not reported.
void LogSelectionInfo(IDocument* pDoc);

} // namespace vexa
