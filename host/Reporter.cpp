/*
 * Turns the state of the platform and the drawing into sentences and prints those that differ from
 * the previous ones. Describe builds the full list, Report compares it with m_lastDescription
 * position by position and then prints the transcript entries not yet printed. Show prints a
 * separate summary and leaves that bookkeeping untouched. The helpers above the class format
 * points, names and entries as wide text, which becomes UTF-8 on output.
 */
#include "Reporter.h"

#include "Graphics/Shapes.h"
#include "Platform.h"
#include "Utf8.h"

#include <iomanip>
#include <sstream>

using namespace standin;

namespace host {
namespace {

using Texts = std::vector<std::wstring>;

std::wstring Listed(const Texts& texts, const wchar_t* separator = L" ")
{
    std::wstring list;
    for (const std::wstring& text : texts)
        list += (list.empty() ? L"" : separator) + text;
    // An empty list still yields a word, so a sentence such as "selection: nothing" shows that
    // something was cleared.
    return list.empty() ? L"nothing" : list;
}

/// To a thousandth of a millimetre, and never "-0".
double Rounded(double coordinate)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.0004 becomes -0.4, rounds to -0.0, and
    // ends as 0.
    return std::round(coordinate * 1000) / 1000 + 0.0;
}

std::wstring Format(const Vector3d& point)
{
    std::wostringstream text;
    // The default of six digits would print 1234.567 as 1234.57.
    text << std::setprecision(15) << L"(" << Rounded(point.X()) << L", " << Rounded(point.Y()) << L", "
         << Rounded(point.Z()) << L")";
    return text.str();
}

std::wstring Span(const Element& element)
{
    // Needs at least one point, since front and back are undefined on an empty list. The
    // constructor keeps only elements that have points.
    return Format(element.Points().front()) + L" to " + Format(element.Points().back());
}

/// References to deleted elements show nothing.
template <class References>
std::wstring Names(const References& references)
{
    Texts names;
    for (const auto& opReference : references) {
        if (std::wstring name = opReference->GetDescription(); !name.empty())
            names.push_back(std::move(name));
    }
    return Listed(names);
}

std::wstring JoinCount(const Document& doc)
{
    return std::to_wstring(doc.All<vexa::IElementJoin>().size());
}

std::wstring DescribeRectangle(const Document& doc)
{
    for (const GraphicsElement* pElement : doc.All<GraphicsElement>()) {
        if (pElement->IsShowing()) {
            // The start of the first edge and the end of the second are opposite corners when the
            // edges follow one another around the rectangle.
            const auto& edges = pElement->GetGraphicsElementShape()->edges;
            return Format(edges[0].first) + L" to " + Format(edges[1].second);
        }
    }
    return L"gone";
}

const wchar_t* DescribeCursor(vexa::CursorType cursor)
{
    if (cursor == vexa::CursorType::AddToSelection)
        return L"arrow with plus";
    return cursor == vexa::CursorType::RemoveFromSelection ? L"arrow with minus" : L"arrow";
}

std::wstring OnOneLine(std::wstring text)
{
    // Dropping the carriage returns first makes "a\r\nb" into "a b", with a single space.
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    std::replace(text.begin(), text.end(), L'\n', L' ');
    return text;
}

/// Empty for what is of no interest to the user.
std::wstring DescribeEntry(const Transcript::Entry& entry)
{
    switch (entry.topic) {
    case Topic::Warning:
        return L"debug warning: " + entry.text;
    case Topic::Notification:
        return L"notification: " + entry.text;
    case Topic::MessageBox:
        return L"message box: " + OnOneLine(entry.text);
    case Topic::CoreMessage:
        return L"message " + entry.text + L" goes to the product core";
    case Topic::Commit:
        return L"transaction " + entry.text + L" is complete";
    case Topic::Registration:
        return entry.text;
    default:
        return {};
    }
}

} // namespace

Reporter::Reporter(const Document& doc, std::ostream& out) : m_doc(doc), m_out(out)
{
    // Ids and names are stored rather than pointers, so an element can still be named after it is
    // deleted. Elements added later are not followed.
    for (const Element* pElement : doc.All()) {
        if (!pElement->Points().empty())
            m_elements.emplace_back(pElement->GetElementId(), pElement->GetName());
    }
    // Comes after the loop because Describe reads m_elements. It is the baseline for the first
    // Report.
    m_lastDescription = Describe();
}

Texts Reporter::Describe() const
{
    const Platform& platform = ThePlatform();
    const Screen& screen = platform.screen;
    // Each call must yield the same number of sentences in the same order, because Report compares
    // by index. Hence an absent thing gets a word such as "gone" or "closed" instead of being left
    // out.
    Texts sentences{
        L"pre-highlight: " + Names(platform.preHighlights.GetGraphicsNodeReferences()),
        L"selection: " + Names(platform.selection.GetGraphicsNodeReferences()),
        L"rectangle: " + DescribeRectangle(m_doc),
        L"snap marker: " + (screen.snapMarker ? Format(*screen.snapMarker) : L"gone"),
        L"prompt: " + (screen.prompt.empty() ? L"(blank)" : screen.prompt),
        std::wstring(L"cursor: ") + DescribeCursor(screen.cursor),
        L"ribbon page: " + screen.ribbon.activePageId,
        L"menu: " + (screen.menu ? Listed(screen.menu->items, L" | ") : L"closed"),
    };
    for (const auto& [id, name] : m_elements) {
        const Element* pElement = m_doc.Find(id);
        // A deleted element keeps its place in the list with "is gone".
        sentences.push_back(name + (pElement ? L" now runs from " + Span(*pElement) : L" is gone"));
    }
    sentences.push_back(L"joined corners: " + JoinCount(m_doc));
    return sentences;
}

void Reporter::Report(const std::string& happening)
{
    const auto print = [&](const std::wstring& sentence) {
        if (!sentence.empty())
            m_out << "      " << ToUtf8(sentence) << '\n';
    };
    m_out << "  > " << happening << '\n';

    const Texts description = Describe();
    // Moving the sample beam up by 500 changes only its own sentence, so the print is "beam now
    // runs from (1000, 2500, 0) to (5000, 2500, 0)".
    for (size_t i = 0; i < description.size(); ++i) {
        if (description[i] != m_lastDescription[i])
            print(description[i]);
    }
    m_lastDescription = description;

    const auto& entries = ThePlatform().transcript.entries;
    // The counter persists between calls, so each entry is handled once, including those that
    // DescribeEntry leaves empty and print skips.
    for (; m_entriesReported < entries.size(); ++m_entriesReported)
        print(DescribeEntry(entries[m_entriesReported]));
    m_out.flush();
}

void Reporter::Show() const
{
    const auto print = [&](const std::wstring& label, const std::wstring& value) {
        m_out << ToUtf8(label + L": " + value) << std::endl;
    };

    for (const auto& [id, name] : m_elements) {
        // Unlike Describe, this leaves deleted elements out.
        if (const Element* pElement = m_doc.Find(id))
            print(name, Span(*pElement));
    }
    print(L"selected", Names(ThePlatform().selection.GetGraphicsNodeReferences()));
    print(L"joins", JoinCount(m_doc));
    print(L"open transaction", m_doc.OpenTransaction() ? m_doc.OpenTransaction()->GetName() : L"none");
    print(L"committed", Listed(ThePlatform().transcript.Of(Topic::Commit)));
}

} // namespace host
