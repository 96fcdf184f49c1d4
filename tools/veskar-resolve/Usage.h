#pragma once

#include <string_view>

#include "tools/veskar-resolve/CommandLine.h"

namespace resolve {

// The one-line usage of the command the invocation names (of the tool when it names none).
std::string_view UsageLine(const Invocation& invocation);

// The full --help text of that command, or of the tool.
std::string_view HelpText(const Invocation& invocation);

} // namespace resolve
