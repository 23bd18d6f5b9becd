// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace rt {
class Scene;
}

// What a player sees, as data: the current view's type, the nine buttons, and every visible text.
nlohmann::json DumpScreen(rt::Scene& scene);
