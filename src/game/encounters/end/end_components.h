// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The end of the adventure: its encounter and every kind of epilogue page.
void RegisterEndSequenceComponents(rt::ComponentRegistry& registry);
