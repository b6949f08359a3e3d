/*
 * Converts wide text to UTF-8 through QString, independently of the locale.
 */
#include "Utf8.h"

#include <QString>

std::string host::ToUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}
