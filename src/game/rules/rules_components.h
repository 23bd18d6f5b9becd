// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The rules' components: characters and their roster, items, spells, and what they lean on.
void RegisterRulesComponents(rt::ComponentRegistry& registry);
