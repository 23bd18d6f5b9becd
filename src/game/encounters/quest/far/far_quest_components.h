// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The quests out in the world, on the islands and underground, as scene data names them.
void RegisterFarQuestComponents(rt::ComponentRegistry& registry);
