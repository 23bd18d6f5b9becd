// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace rt {

// The error log. Lines go to stderr unless a test captures them.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    static void Error(const std::string& line);
    static void SetSink(Sink sink);  // an empty sink restores stderr
};

}  // namespace rt
