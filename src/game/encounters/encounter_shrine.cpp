// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_shrine.h"

#include "game/audio/audio_manager.h"
#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/data_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/rules_ranges.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

using T = TextContainer;

namespace {
// Sells a healing for gold. Show states the price and picks the buttons by CanPay, OnButton takes
// the answer, and Pay charges the party, revives it and starts a short effect. The screen closes
// after an accepted button whether or not anything was paid. The priest is figure 2, which
// encounter_screen puts in cast place 5.
constexpr int kPriestFigure = 2;
constexpr float kBlessingSeconds = 1.0f;
}  // namespace

void EncounterShrine::Describe(rt::FieldSet<EncounterShrine>& fields) {
    fields.Add("vignetteSprite", &EncounterShrine::vignetteSprite)
        .Add("priestSprite", &EncounterShrine::priestSprite)
        .Add("tribute", &EncounterShrine::tribute, rules_range::kGold);
}

// The exact amount is enough: 50 gold covers a tribute of 50. Without a party the answer is no.
bool EncounterShrine::CanPay() const { return Party::instance && Party::instance->gold >= tribute; }

void EncounterShrine::Show() {
    encounter_screen::Clear();
    encounter_screen::Vignette(vignetteSprite);
    encounter_screen::PartyBlock();
    encounter_screen::Figure(kPriestFigure, priestSprite);
    if (ViewWindowManager::instance) ViewWindowManager::instance->DrawGold();
    const bool affordable = CanPay();
    encounter_screen::Text(T::EncounterShrine1 + std::to_string(tribute) + T::EncounterShrine2 +
                           (affordable ? T::EncounterShrine3canPay : T::EncounterShrine3cannotPay));
    if (affordable)
        QuorvikEngine::SetButtons(T::ButtonYes, nullptr, T::ButtonNo, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    else
        encounter_screen::OnlyOK();
}

void EncounterShrine::OnButton(int buttonNumber) {
    // These are Yes, No and the OK shown when the gold falls short; other numbers leave the screen
    // open.
    if (buttonNumber != 0 && buttonNumber != 2 && buttonNumber != 4) return;
    if (buttonNumber == 0 && CanPay()) Pay();
    Close();
}

// Call only after CanPay has said yes, because neither the party pointer nor the gold is checked
// here. With 120 gold and a tribute of 50, 70 remain.
void EncounterShrine::Pay() {
    Party& party = *Party::instance;
    party.AddDay(1);
    party.Revive();
    party.gold -= tribute;
    AudioManager::PlaySound(AudioManager::soundHeal);
    ShowBlessing();
}

// The shared magic sparkle stands on the party for a moment.
void EncounterShrine::ShowBlessing() {
    rt::SceneObject* effect = DataManager::iconMagic;
    // Without the shared icon only the effect is left out; the payment and the healing stand.
    if (!effect) return;
    effect->SetWorldPosition(Party::instance->Object().WorldPosition());
    effect->SetActive(true);
    // The pointer is captured by value because the local variable is gone when the routine runs.
    StartRoutine(kBlessingSeconds, [effect] { effect->SetActive(false); });
}
