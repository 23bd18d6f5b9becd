// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Raised for mistakes in the content (scene data, pictures, maps); start-up stops with its message.
class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
