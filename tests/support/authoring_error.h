// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "runtime/core/errors.h"

// The message of the authoring error a start-up step raises; empty when it raises none.
inline std::string AuthoringErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::AuthoringError& error) {
        return error.what();
    }
    return "";
}
