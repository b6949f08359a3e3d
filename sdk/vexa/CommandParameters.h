#pragma once

#include "vexa/Identifiers.h"

#include <map>
#include <string>
#include <variant>

namespace vexa {

using CommandParameterValue = std::variant<Int64, double>;
using CommandParameters = std::map<std::wstring, CommandParameterValue>;

} // namespace vexa
