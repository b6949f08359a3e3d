/*
 * Declares the conversion from wide strings to UTF-8 bytes.
 */
#pragma once

#include <string>

namespace host {

std::string ToUtf8(const std::wstring& text);

} // namespace host
