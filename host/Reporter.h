#pragma once

#include "Model/Document.h"

#include <ostream>

namespace host {

/// Puts into words what a person at the screen would see.
class Reporter {
public:
    Reporter(const standin::Document& doc, std::ostream& out);

    /// Names what has just happened and lists, indented, what has changed since the last report.
    void Report(const std::string& happening);

    /// Prints the drawing as it stands.
    void Show() const;

private:
    /// One sentence for each thing that can change, always in the same order.
    std::vector<std::wstring> Describe() const;

    const standin::Document& m_doc;
    std::ostream& m_out;
    /// The drawing's elements at the start.
    std::vector<std::pair<vexa::ElementId, std::wstring>> m_elements;
    std::vector<std::wstring> m_lastDescription;
    size_t m_entriesReported = 0;
};

} // namespace host
