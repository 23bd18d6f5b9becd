// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The quests of the country outside the town, as scene data names them.
void RegisterWildQuestComponents(rt::ComponentRegistry& registry);
