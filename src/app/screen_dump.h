// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/render/renderer.h"

namespace rt {
class Scene;
}

// What a player sees, as data: the current view's type, the nine buttons, and every text shown on
// screen (enabled, active, and within the camera's view of the frame `mapping` describes).
nlohmann::json DumpScreen(rt::Scene& scene, const rt::FrameMapping& mapping);
