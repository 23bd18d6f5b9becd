// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_random_combat.h"

#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"

// Runs the screen that comes before a random fight. Setup stores the encounter, Show draws its
// monsters and the opening text, and OnButton hands the encounter to encounter_fight. The
// combatStarted flag links these steps: when the screen is current again, SetActive closes it if a
// fight was started and redraws it if not.
void EncounterRandomCombat::Destroyed() {
    if (instance == this) instance = nullptr;
}

void EncounterRandomCombat::Setup(CombatEncounter* encounter) {
    combatEncounter = encounter;
    combatStarted = false;
}

// Opened without a fight it could start, the screen closes at once.
void EncounterRandomCombat::Show() {
    if (!encounter_fight::HasEnemies(combatEncounter)) return Close();
    encounter_fight::Buttons(false);
    encounter_screen::Clear();
    encounter_screen::Vignette(combatEncounter->combatVignete);
    encounter_screen::PartyBlock();
    std::vector<rt::SpriteRef> monsters;
    // A group without a creature adds an empty picture, so the groups after it keep their index.
    for (const EnemyRandom& group : combatEncounter->enemiesRandom)
        monsters.push_back(group.creature ? group.creature->sprite : nullptr);
    encounter_fight::Figures(monsters);
    encounter_screen::Text(combatEncounter->playerGoesFirst ? TextContainer::EncounterRandomCombatAttack
                                                            : TextContainer::EncounterRandomCombatAmbush);
}

void EncounterRandomCombat::OnButton(int buttonNumber) {
    if (buttonNumber != encounter_fight::kFightButton) return;
    if (!encounter_fight::Setup(combatEncounter, Object())) return Close();
    // Set before the fight opens, so a later SetActive(true) closes this screen instead of
    // offering the same fight again.
    combatStarted = true;
    encounter_fight::Open();
}

void EncounterRandomCombat::SetActive(bool act) {
    if (!act) return;
    if (combatStarted) return Close();
    StartView(lastView);
}
