// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The encounter framework and the general encounters, as scene data names them.
void RegisterEncounterComponents(rt::ComponentRegistry& registry);
