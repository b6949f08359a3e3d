#pragma once

#include "vexa/Journal.h"

#include <string>
#include <tuple>
#include <vector>

namespace standin {

struct CheckData {
    std::wstring key;
    std::wstring text;
    vexa::CheckDataKind kind{};

    bool operator==(const CheckData& other) const
    {
        return std::tie(key, text, kind) == std::tie(other.key, other.text, other.kind);
    }
};

/// Records check data until a replay is started; from then on compares it with the recording, in order.
struct Journal {
    std::vector<CheckData> recorded;
    bool isReplaying = false;
    size_t replayed = 0;
    /// What a replay gave in place of the recorded data.
    std::vector<CheckData> mismatches;
};

} // namespace standin
