// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The text-window screen's components: the renderer, the cursors and the generic alert and pager views.
void RegisterWindowComponents(rt::ComponentRegistry& registry);
