#pragma once

#include "PlatformSupport/Attributes.h"

#include <string>
#include <utility>

namespace vexa {

class LornString {
public:
    LornString() = default;
    LornString(std::wstring text) : m_text(std::move(text)) {}
    LornString(const wchar_t* text) : m_text(text) {}

    LornString& operator<<(const LornString& tail)
    {
        m_text += tail.m_text;
        return *this;
    }

    const std::wstring& getString() const { return m_text; }

private:
    std::wstring m_text;
};

class VEXA_EXPORT StringUtil {
public:
    /// Formats like printf, for a result of one line.
    static std::wstring FormatWString(const wchar_t* pattern, ...);
};

} // namespace vexa
