// SPDX-License-Identifier: MIT
#include "game/encounters/end/end_components.h"

#include "game/encounters/end/encounter_end_sequence.h"
#include "game/encounters/end/end_sequence_screen.h"
#include "game/encounters/end/end_sequence_screen_kinds.h"
#include "runtime/scene/component_registry.h"

// Pairs the ending's encounter and each kind of epilogue page with a registry name equal to its
// class name. The plain page is registered beside the kinds derived from it, since it serves as a
// page in its own right.
void RegisterEndSequenceComponents(rt::ComponentRegistry& registry) {
    registry.Register<EncounterEndSequence>("EncounterEndSequence");
    registry.Register<EndSequenceScreen>("EndSequenceScreen");
    // Declares no Describe of its own; the base page's templated one fits it.
    registry.Register<EndSequenceCreditScreen>("EndSequenceCreditScreen");
    registry.Register<EndSequenceScreenCharacterInParty>("EndSequenceScreenCharacterInParty");
    registry.Register<EndSequenceScreenTwoEncounters>("EndSequenceScreenTwoEncounters");
    registry.Register<EndSequenceScreenVeselin>("EndSequenceScreenVeselin");
}
