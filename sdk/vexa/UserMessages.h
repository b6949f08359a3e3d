#pragma once

#include "vexa/Object.h"

#include <string>
#include <vector>

namespace vexa {

class VEXA_EXPORT TranslatorManager {
public:
    static TranslatorManager* Get();

    /// The text in the user's language, or unchanged if the module has no translation of it.
    std::wstring Translate(const std::wstring& moduleName, const std::wstring& text) const;
};

enum class NotificationTypes { Hint = 1 };

class VEXA_EXPORT INotificationDetailItem : public IObject {};

class VEXA_EXPORT NotificationUtils {
public:
    static bool PostNotification(NotificationTypes type, const std::wstring& text,
                                 const std::vector<OwnerPtr<INotificationDetailItem>>& details);
};

class VEXA_EXPORT UiCommonDialog {
public:
    enum ButtonType { Ok = 1 };

    /// Returns when the user has closed the box. `buttons` combines ButtonType values.
    static ButtonType ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttons);
};

} // namespace vexa
