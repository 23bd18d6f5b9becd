// SPDX-License-Identifier: MIT
#include "game/areas/area_damage.h"

#include "game/audio/audio_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/views/alert_view.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

void AreaDamage::OnMove() {
    Party* party = Party::instance;
    if (!party) return;
    bool hurt = false;
    for (Character* member : party->Members()) {
        if (damageOnlyIfArmed && !member->IsEquipped(WearableType::Weapon)) continue;
        if (member->Wound(damage) > 0) hurt = true;
    }
    if (party->IsDead()) {
        AudioManager::PlaySound(AudioManager::soundDeath);
        ShowDefeat();
    } else if (hurt) {
        AudioManager::PlaySound(AudioManager::soundHit);
        ShowHit();
    }
}

// The defeat screen of a lost battle, drawn by the alert until the battle result screen exists: the
// same text over the party and the place, one OK, and back to exploration, which revives the party.
void AreaDamage::ShowDefeat() {
    if (!AlertView::instance || !GameManager::view) return;
    AlertView::instance->Setup(true, TextContainer::CombatResolutionLost, nullptr, nullptr, nullptr, {},
                               false, TextContainer::ButtonOK);
    GameManager::PushView(AlertView::instance);
}

void AreaDamage::ShowHit() {
    if (!damageEffect || !Party::instance) return;
    damageEffect->SetWorldPosition(Party::instance->Object().WorldPosition());
    damageEffect->SetActive(true);
    StartRoutine(effectSeconds, [effect = damageEffect] { effect->SetActive(false); });
}
