#pragma once

#include "PlatformSupport/Attributes.h"

#include <cstdint>
#include <string>

namespace vexa {

class VEXA_EXPORT DebugMessageMgr {
public:
    static void ShowDebugWarn(const char* file, int line, const char* function, const std::wstring& message,
                              const wchar_t* developer, const wchar_t* date);
};

struct DebugModeGroup {
    enum EnDebugModeGroupType { Interaction = 9, Rendering = 12 };
};

/// A switch that developers can flip while the application runs. It is listed for as long as the object lives.
class VEXA_EXPORT DebugMode {
public:
    DebugMode(std::wstring name, const std::wstring& label, DebugModeGroup::EnDebugModeGroupType group,
              const std::wstring& developer, const std::wstring& date, const std::wstring& description);
    DebugMode(const DebugMode&) = delete;
    DebugMode& operator=(const DebugMode&) = delete;
    ~DebugMode();

    bool IsSet() const;

private:
    std::wstring m_name;
};

class VEXA_EXPORT LogManager {
public:
    /// Two empty texts name the application's own log.
    static LogManager* CreateOrGetForWrite(const std::wstring& folder, const std::wstring& name, bool truncate);

    void DumpLine(const std::wstring& line, bool withTime, bool flush);
};

/// Milliseconds on a counter that wraps around.
VEXA_EXPORT std::uint32_t GetTickCount();

} // namespace vexa
