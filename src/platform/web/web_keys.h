// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "runtime/input/input.h"

// The runtime's key for a browser keyboard event, from its `code` (the key's place on the keyboard)
// and its `key` (what the layout makes of it), as the desktop reads them: letters as the keycaps read,
// the digit row and the keypad by place.
std::optional<rt::Key> WebKeyOf(const std::string& code, const std::string& key);

// The runtime's key for a button of a gamepad in the browser's standard layout.
std::optional<rt::Key> WebPadKeyOf(int button);
