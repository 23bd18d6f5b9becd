// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_fight.h"

#include <algorithm>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene_object.h"

namespace encounter_fight {

namespace {
// Holds the steps shared by encounters that lead into a battle: the buttons, the enemy pictures
// and the hand-over to the combat screen. Setup has to return true before Open is called, since
// Open pushes `CombatView::instance` without testing it, while Setup checks for both a screen and
// monsters.
constexpr int kFigures = 3;
}  // namespace

// A fixed entry counts as soon as it names a creature; a random group needs an amount above zero
// too, so a creature with amount 0 alone makes no fight.
bool HasEnemies(const CombatEncounter* encounter) {
    if (!encounter) return false;
    const auto& fixed = encounter->enemiesFixed;
    const auto& groups = encounter->enemiesRandom;
    return std::any_of(fixed.begin(), fixed.end(),
                       [](const EnemyFixed& e) { return e.creature != nullptr; }) ||
           std::any_of(groups.begin(), groups.end(),
                       [](const EnemyRandom& g) { return g.creature != nullptr && g.amount > 0; });
}

void Buttons(bool canLeave) {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, TextContainer::ButtonFight, nullptr,
                              canLeave ? ButtonLabel(TextContainer::ButtonExit) : ButtonLabel(nullptr),
                              nullptr, nullptr);
}

void Figures(const std::vector<rt::SpriteRef>& pictures) {
    const int shown = std::min(static_cast<int>(pictures.size()), kFigures);
    // Pictures count from 0 and figures from 1: pictures[2] becomes figure 3, and a fourth picture
    // is not drawn.
    for (int i = 0; i < shown; ++i) encounter_screen::Figure(i + 1, pictures[static_cast<size_t>(i)]);
}

bool Setup(CombatEncounter* encounter, const rt::SceneObject& from, const rt::AudioClipPtr& music) {
    if (!CombatView::instance) {
        rt::Log::Error(from.Path() + ": no combat screen to fight on");
        return false;
    }
    if (!HasEnemies(encounter)) {
        rt::Log::Error(from.Path() + ": a fight without monsters is not started");
        return false;
    }
    CombatView::instance->SetupCombat(encounter);
    // Written even when `music` is null, so that the tune of an earlier fight does not carry over.
    CombatView::fightMusic = music;
    return true;
}

void Open() { GameManager::PushView(CombatView::instance); }

}  // namespace encounter_fight
