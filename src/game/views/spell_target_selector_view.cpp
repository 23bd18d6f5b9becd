// SPDX-License-Identifier: MIT
#include "game/views/spell_target_selector_view.h"

#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/party_places.h"
#include "runtime/scene/scene_object.h"

using T = TextContainer;

// Lets the player pick a party member for a spell or an item's spell, then plays the cast target
// by target. Setup has to come first, as it supplies the spell, the caster and the item that
// StartView and the drawing use. Casting runs from CastOn through timed CastStep calls to
// FinishCast, and isCasting blocks the buttons all that time. Both the label on button 0 and the
// press itself go by TargetButton, so what is offered and what is accepted agree.
void SpellTargetSelectorView::Describe(rt::FieldSet<SpellTargetSelectorView>& fields) {
    fields.Add("vignetteSprite", &SpellTargetSelectorView::vignetteSprite)
        .Add("iconSpell", &SpellTargetSelectorView::iconSpell);
}

// A cast cut short by the end of an earlier scene must not keep the keypad of the new one dead.
void SpellTargetSelectorView::Created() {
    instance = this;
    isCasting = false;
}

void SpellTargetSelectorView::Setup(Spell* spell, Character* caster, Item* item,
                                    std::vector<rt::SpriteRef> sprites) {
    // The caster starts out as the target. If the caster is null or not in the party, the
    // selection keeps its earlier place.
    for (int place = 0; place < 3; ++place)
        if (caster && party_places::Member(place) == caster) {
            selectedCharacter = place;
            break;
        }
    // Remembers the caster's place for the cursor and for spells on oneself, since
    // selectedCharacter moves with the choice.
    originalSelectedCharacter = selectedCharacter;
    casterCharacter = caster;
    spellToCast = spell;
    casterItem = item;
    extraSprites = std::move(sprites);
}

void SpellTargetSelectorView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
    }
    Update();
    // Becoming active again in the middle of a cast repaints the screen but must not start a
    // second one.
    if (!spellToCast || isCasting) return;
    // These spells leave nothing to choose: a spell of one's own on oneself, an item's spell on everyone.
    if (!casterItem && spellToCast->target == SpellTarget::Self)
        CastOn({originalSelectedCharacter});
    else if (casterItem && spellToCast->target == SpellTarget::Area)
        CastOn({0, 1, 2});
}

void SpellTargetSelectorView::SetActive(bool act) {
    if (act) StartView(lastView);
}

bool SpellTargetSelectorView::Overshoot() const {
    return casterItem && casterItem->HasAbility(Ability::overshoot);
}

// Repaints the party, both cursors and the spell text from the current selection. CastStep uses it
// too, so each target is shown as it stands after the spell.
void SpellTargetSelectorView::Update() {
    Character* target = party_places::Member(selectedCharacter);
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->DrawParty();
        windows->DrawCharacterCursor(originalSelectedCharacter, false);
        windows->DrawCharacterTargetingCursor(selectedCharacter);
        windows->DrawSpellsTargetSelector(spellToCast, casterCharacter, target, Overshoot());
        for (size_t slot = 0; slot < extraSprites.size(); ++slot)
            if (extraSprites[slot]) windows->DrawVignetteCast(static_cast<int>(slot), extraSprites[slot]);
    }
    // CastOn has blanked the keypad, and setting labels here would bring them back between two
    // targets.
    if (isCasting) return;
    const bool several = party_places::SeveralMembers();
    // Direction labels appear only when there is another member to move to.
    auto when = [several](const std::string& label) { return several ? ButtonLabel(label) : nullptr; };
    QuorvikEngine::SetButtons(TargetButton(), when(T::ButtonUp), nullptr, when(T::ButtonLeft), nullptr,
                              when(T::ButtonRight), T::ButtonExit, when(T::ButtonDown), T::ButtonBack);
}

// Healing and restoring are only offered where they would do something, unless the item overshoots.
ButtonLabel SpellTargetSelectorView::TargetButton() const {
    // A null label means that the spell cannot be cast on this member, and OnButton refuses the
    // press on the same ground. Spells that neither heal nor restore can go to anyone present.
    Character* target = party_places::Member(selectedCharacter);
    if (!spellToCast || !target) return nullptr;
    if (spellToCast->type == SpellType::Restore) {
        // A member whose maximum is zero has no spell points to restore, so even an overshooting
        // item is not offered.
        if (target->FullSP() <= 0) return nullptr;
        return Overshoot() || target->SP() < target->FullSP() ? ButtonLabel(T::ButtonRestore) : nullptr;
    }
    if (spellToCast->type == SpellType::Heal) {
        // The dead are ruled out before the overshoot test, so an overshooting item is not offered
        // for them either.
        if (target->isDead()) return nullptr;
        return Overshoot() || target->HPActual() < target->FullHP() ? ButtonLabel(T::ButtonHeal) : nullptr;
    }
    return T::ButtonTarget;
}

void SpellTargetSelectorView::Move(int step) {
    if (!party_places::SeveralMembers()) return;
    if (ViewWindowManager::instance) ViewWindowManager::instance->Reset();
    selectedCharacter = party_places::Next(selectedCharacter, step);
    Update();
}

void SpellTargetSelectorView::OnButton(int buttonNumber) {
    if (isCasting) return;
    switch (buttonNumber) {
        case 0:
            // Checked again on the press, because the button can be pressed while its label is
            // blank.
            if (!TargetButton().IsNull()) CastOn({selectedCharacter});
            break;
        // Member i stands in cast slot 2 - i, so going left means the next member.
        case 1:
        case 5:
            Move(-1);
            break;
        case 3:
        case 7:
            Move(1);
            break;
        case 6:
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            GameManager::PopView();
            break;
        default:
            break;
    }
}

// Locks the keypad and blanks its labels, shows the spell icon and treats the first target at
// once, without an initial pause.
void SpellTargetSelectorView::CastOn(std::vector<int> places) {
    isCasting = true;
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
    if (ViewWindowManager::instance) ViewWindowManager::instance->RemoveCursor();
    if (iconSpell) iconSpell->SetActive(true);
    CastStep(places, 0);
}

// One target per pause; the spell points are paid on the first target only.
void SpellTargetSelectorView::CastStep(const std::vector<int>& places, size_t index) {
    // Reached one pause after the last target: places 0, 1 and 2 run as index 0 to 2, and index 3
    // ends the cast.
    if (index >= places.size()) {
        FinishCast();
        return;
    }
    selectedCharacter = places[index];
    Character* target = party_places::Member(selectedCharacter);
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (iconSpell && windows) {
        // Place 0 stands in slot 2 and place 2 in slot 0.
        const int slot = 2 - selectedCharacter;
        // With nobody at the place, the icon goes over the matching empty slot instead, and the
        // step still takes its pause.
        if (target)
            iconSpell->SetWorldPosition(windows->GetVignetteCharacterWorldPosition(target));
        else if (slot >= 0 && slot < static_cast<int>(windows->vignetteCastSprites.size()))
            iconSpell->SetWorldPosition(windows->vignetteCastSprites[slot]->Object().WorldPosition());
    }
    if (target && spellToCast) spellToCast->Cast(casterCharacter, target, casterItem, index > 0, 0, false);
    Update();
    // The lambda holds its own copy of the list, because the one in CastOn is gone by the time the
    // pause ends.
    StartRoutine(DataManager::hitAnimationWaitTime(), [this, places, index] { CastStep(places, index + 1); });
}

void SpellTargetSelectorView::FinishCast() {
    if (iconSpell) iconSpell->SetActive(false);
    // Cleared before the pop, so the buttons work again the next time the view opens.
    isCasting = false;
    // One charge pays for the whole cast, whether it reached one member or three. The item is
    // needed for this call, so the pointer is dropped only afterwards.
    if (casterItem) casterItem->SpendCharge(casterCharacter);
    casterItem = nullptr;
    GameManager::PopView();
}
