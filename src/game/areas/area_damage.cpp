// SPDX-License-Identifier: MIT
#include "game/areas/area_damage.h"

#include "game/audio/audio_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/victory_view.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

// Wounds the party members one by one, then reacts once for the whole step. A dead party gets the
// death sound and the defeat screen; otherwise a single wound above zero is enough for the hit
// sound and the effect at the party's position.
void AreaDamage::OnMove() {
    Party* party = Party::instance;
    if (!party) return;
    bool hurt = false;
    for (Character* member : party->Members()) {
        if (damageOnlyIfArmed && !member->IsEquipped(WearableType::Weapon)) continue;
        if (member->Wound(damage) > 0) hurt = true;
    }
    // Tested before the hit, so a fatal step plays the death sound alone.
    if (party->IsDead()) {
        AudioManager::PlaySound(AudioManager::soundDeath);
        ShowDefeat();
    } else if (hurt) {
        AudioManager::PlaySound(AudioManager::soundHit);
        ShowHit();
    }
}

// The defeat screen of a lost battle; it returns to the exploration view, which revives the party.
void AreaDamage::ShowDefeat() {
    if (!VictoryView::instance || !GameManager::view) return;
    VictoryView::instance->Setup(false, 0, nullptr, nullptr, 0);
    GameManager::PushView(VictoryView::instance);
}

void AreaDamage::ShowHit() {
    if (!damageEffect || !Party::instance) return;
    damageEffect->SetWorldPosition(Party::instance->Object().WorldPosition());
    damageEffect->SetActive(true);
    // Copies the pointer, so the timer hides the object that was shown even if the field changes
    // meanwhile.
    StartRoutine(effectSeconds, [effect = damageEffect] { effect->SetActive(false); });
}
