// SPDX-License-Identifier: MIT
#include "runtime/core/log.h"

#include <iostream>

namespace rt {

namespace {
// Routes error lines to one process-wide sink, or to stderr while none is set.
Log::Sink& CurrentSink() {
    // Constructed on the first call, even during static initialisation.
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Error(const std::string& line) {
    if (CurrentSink()) {
        CurrentSink()(line);
    } else {
        std::cerr << line << '\n';
    }
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace rt
