#include "vexa/UserMessages.h"

#include "Platform.h"
#include "vexa/Text.h"

#include <array>
#include <cstdarg>
#include <cwchar>

using namespace standin;

namespace vexa {

TranslatorManager* TranslatorManager::Get()
{
    static TranslatorManager translator;
    return &translator;
}

std::wstring TranslatorManager::Translate(const std::wstring& moduleName, const std::wstring& text) const
{
    const auto& translations = ThePlatform().settings.translations;
    const auto found = translations.find({moduleName, text});
    return found != translations.end() ? found->second : text;
}

bool NotificationUtils::PostNotification(NotificationTypes, const std::wstring& text,
                                         const std::vector<OwnerPtr<INotificationDetailItem>>&)
{
    ThePlatform().transcript.Add(Topic::Notification, text);
    return true;
}

UiCommonDialog::ButtonType UiCommonDialog::ShowMessageBox(const std::wstring& title, const std::wstring& text, int)
{
    ThePlatform().transcript.Add(Topic::MessageBox, title + L"\n" + text);
    return Ok;
}

std::wstring StringUtil::FormatWString(const wchar_t* pattern, ...)
{
    std::array<wchar_t, 256> line{};
    va_list arguments;
    va_start(arguments, pattern);
    std::vswprintf(line.data(), line.size() - 1, pattern, arguments);
    va_end(arguments);
    return line.data();
}

} // namespace vexa
