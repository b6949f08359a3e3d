#pragma once

#include "vexa/UserMessages.h"

#include <string>

/// The name under which the commands are registered and the texts are translated.
inline constexpr const wchar_t* MODULE_NAME = L"QuarnUiPlatform";

inline std::wstring Translated(const std::wstring& text)
{
    return vexa::TranslatorManager::Get()->Translate(MODULE_NAME, text);
}
