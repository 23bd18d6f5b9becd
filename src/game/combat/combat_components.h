// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The fight's screen, its battlefields and its encounters, as scene data names them.
void RegisterCombatComponents(rt::ComponentRegistry& registry);
