#pragma once

#include <string>
#include <utility>
#include <vector>

namespace standin {

enum class Topic {
    Warning,
    Notification,
    /// The title, a line feed, and the text.
    MessageBox,
    Log,
    /// The id of a message to the product core.
    CoreMessage,
    /// A command or a debug switch has come or gone.
    Registration,
    /// The number with which an action marked itself finished.
    Finish,
    /// The name of a committed transaction.
    Commit,
};

/// Whatever the platform was asked to show, send or note down, in order.
struct Transcript {
    struct Entry {
        Topic topic;
        std::wstring text;
    };

    void Add(Topic topic, std::wstring text) { entries.push_back({topic, std::move(text)}); }

    std::vector<std::wstring> Of(Topic topic) const
    {
        std::vector<std::wstring> texts;
        for (const Entry& entry : entries) {
            if (entry.topic == topic)
                texts.push_back(entry.text);
        }
        return texts;
    }

    std::vector<Entry> entries;
};

} // namespace standin
