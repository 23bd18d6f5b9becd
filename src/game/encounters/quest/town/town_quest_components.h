// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The town's quests and the journal's notes on them.
void RegisterTownQuestComponents(rt::ComponentRegistry& registry);
