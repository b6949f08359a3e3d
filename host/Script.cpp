/*
 * Parses a text file into events, one per line. ReadScript fetches lines with ReadLine, wraps each
 * in a Words and passes it to ParseEvent, which takes the verb first and then the arguments that
 * verb needs. The helpers throw bare messages, and ReadScript adds the file name and line number
 * in one place.
 */
#include "Script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

using standin::Button;

namespace host {
namespace {

using Verb = Event::Verb;

template <class Meaning>
using Vocabulary = std::map<std::string, Meaning>;

const Vocabulary<Verb> kVerbs{
    {"move", Verb::Move}, {"press", Verb::Press}, {"release", Verb::Release}, {"doubleclick", Verb::DoubleClick},
    {"key", Verb::Key},   {"menu", Verb::Menu},   {"show", Verb::Show},
};
const Vocabulary<Button> kButtons{
    {"left", Button::Left}, {"right", Button::Right}, {"middle", Button::Middle},
    {"ctrl", Button::Ctrl}, {"shift", Button::Shift},
};
const Vocabulary<int> kKeys{
    {"tab", vexa::KeyCode::kTab},     {"enter", vexa::KeyCode::kEnter},   {"esc", vexa::KeyCode::kEscape},
    {"space", vexa::KeyCode::kSpace}, {"delete", vexa::KeyCode::kDelete},
};

/// The words of one line, taken one by one. A word that is not what is asked for throws.
class Words {
public:
    // Without a '#', find returns npos and substr keeps the whole line.
    explicit Words(const std::string& line) : m_rest(line.substr(0, line.find('#'))) {}

    // Skips blanks first, so trailing spaces do not count as another word.
    bool AtEnd() { return (m_rest >> std::ws).eof(); }
    const std::string& Taken() const { return m_taken; }

    std::string Take(const std::string& expected)
    {
        std::string word;
        if (!(m_rest >> word))
            throw std::runtime_error("missing " + expected);
        // Joins the words with single spaces, so "move  10   20 # far" is reported as "move 10
        // 20".
        m_taken += (m_taken.empty() ? "" : " ") + word;
        return word;
    }

    template <class Meaning>
    Meaning TakeOneOf(const Vocabulary<Meaning>& vocabulary, const std::string& expected)
    {
        const std::string word = Take(expected);
        if (const auto found = vocabulary.find(word); found != vocabulary.end())
            return found->second;

        std::string known;
        for (const auto& [knownWord, meaning] : vocabulary)
            known += (known.empty() ? "" : ", ") + knownWord;
        throw std::runtime_error("unknown " + expected + " '" + word + "' (known: " + known + ")");
    }

    double TakeNumber()
    {
        const std::string word = Take("number");
        char* pEnd = nullptr;
        const double number = std::strtod(word.c_str(), &pEnd);
        // The number must use up the whole word, so "12mm" is refused. strtod accepts "inf" and
        // "nan" and overflows on "1e999", and isfinite refuses all three.
        if (pEnd != word.c_str() + word.size() || !std::isfinite(number))
            throw std::runtime_error("'" + word + "' is not a finite number");
        return number;
    }

private:
    std::istringstream m_rest;
    std::string m_taken;
};

Event ParseEvent(Words& words)
{
    Event event;
    event.verb = words.TakeOneOf(kVerbs, "event");
    if (event.verb == Verb::Move) {
        const double x = words.TakeNumber();
        const double y = words.TakeNumber();
        event.position = {x, y, 0};
    } else if (event.verb == Verb::Press || event.verb == Verb::Release) {
        event.button = words.TakeOneOf(kButtons, "button");
    } else if (event.verb == Verb::Key) {
        event.key = words.TakeOneOf(kKeys, "key");
    }

    // Checked after the verb's own arguments, so "menu 5" fails with "surplus '5'".
    if (!words.AtEnd())
        throw std::runtime_error("surplus '" + words.Take("word") + "'");
    event.text = words.Taken();
    return event;
}

[[noreturn]] void ThrowUnreadable()
{
    // Must run before another call can change errno.
    throw std::runtime_error(std::string("cannot be read: ") + std::strerror(errno));
}

/// Nothing at the end of the file.
std::optional<std::string> ReadLine(std::FILE* pFile)
{
    std::string line;
    // An int, because EOF lies outside the range of byte values that fgetc returns.
    int character = 0;
    while ((character = std::fgetc(pFile)) != EOF && character != '\n')
        line += static_cast<char>(character);

    // fgetc returns EOF for an error as well as for the end, so this check keeps a failed read
    // from passing as the end of the file.
    if (std::ferror(pFile))
        ThrowUnreadable();
    // A last line without a newline is still returned. An empty line elsewhere ends in '\n' and
    // gives an empty string, not nothing.
    return character == EOF && line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

std::vector<Event> ReadScript(const std::string& path)
{
    const bool isStandardInput = path == "-";
    // A failed fopen leaves the pointer null, and unique_ptr then does not call fclose. Standard
    // input is closed too, so "-" can be read only once.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(isStandardInput ? stdin : std::fopen(path.c_str(), "r"),
                                                               std::fclose);
    std::vector<Event> events;
    int lineNumber = 1;
    try {
        if (!file)
            ThrowUnreadable();
        for (; const auto line = ReadLine(file.get()); ++lineNumber) {
            // Blank and comment-only lines add no event but still count in lineNumber.
            if (Words words(*line); !words.AtEnd())
                events.push_back(ParseEvent(words));
        }
    } catch (const std::runtime_error& error) {
        const std::string name = isStandardInput ? "standard input (-)" : path;
        throw std::runtime_error(name + ": line " + std::to_string(lineNumber) + ": " + error.what());
    }
    return events;
}

} // namespace host
