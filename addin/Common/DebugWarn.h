#pragma once

#include "vexa/Diagnostics.h"

// The platform files warnings and debug switches under a developer and a date.
constexpr const wchar_t* kDeveloperTag = L"QuarnUi";
constexpr const wchar_t* kDeveloperDate = L"2026-12-26";

#define DEBUG_WARN(message) \
    ::vexa::DebugMessageMgr::ShowDebugWarn(__FILE__, __LINE__, __func__, message, kDeveloperTag, kDeveloperDate)

/// The result that a guard gives in a constructor or a void function.
#define NOTHING

#define WARN_AND_RETURN_UNLESS(condition, result, message) \
    do { \
        if (!(condition)) { \
            DEBUG_WARN(message); \
            return result; \
        } \
    } while (false)
