// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rt {

// A problem found in a music or sound file, pointing at where a composer has to look.
struct AudioError {
    std::string file;
    int line = 0;    // 1-based; 0 when the problem has no single place
    int column = 0;  // 1-based
    std::string message;

    // "file:line:column: message", or "file: message" without a place.
    std::string Text() const {
        if (line <= 0) return file + ": " + message;
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
};

}  // namespace rt
