// SPDX-License-Identifier: MIT
#include "game/combat/strategy.h"

#include "game/combat/combat_view.h"

void Strategy::Describe(rt::FieldSet<Strategy>& fields) {
    fields.Add("defaultStrategy", &Strategy::defaultStrategy);
}

void Strategy::Created() {
    if (defaultStrategy) CombatView::defaultStragetgy = this;
}
