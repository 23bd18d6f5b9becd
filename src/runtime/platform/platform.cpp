// SPDX-License-Identifier: MIT
#include "runtime/platform/platform.h"

#include <iostream>

namespace rt {

void Platform::Notify(const std::string& message) { std::cout << message << std::endl; }

}  // namespace rt
