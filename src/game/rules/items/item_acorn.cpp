// SPDX-License-Identifier: MIT
#include "game/rules/items/item_acorn.h"

#include "game/encounters/encounter_ok.h"
#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item_alert.h"
#include "game/rules/items/item_fields.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"

// Ends the use of the acorn in one of two ways, depending on where the party stands, and then
// removes the item. UseSpecial drives it: InIceRoom tests the place and the phylactery's state,
// and Succeed shows the good ending and updates the encounters. InIceRoom also demands that the
// phylactery is not yet done.
void ItemAcorn::Describe(rt::FieldSet<ItemAcorn>& fields) {
    Item::Describe(fields);
    fields.Add("rectangleIceRoomPosition", &ItemAcorn::rectangleIceRoomPosition)
        .Add("spriteCrystal", &ItemAcorn::spriteCrystal)
        .Add("spriteFire", &ItemAcorn::spriteFire)
        .Add("spriteLich", &ItemAcorn::spriteLich)
        .Add("phylactery", &ItemAcorn::phylactery)
        .Add("wonSolo", &ItemAcorn::wonSolo)
        .Add("textSuccess", &ItemAcorn::textSuccess)
        .Add("textFail", &ItemAcorn::textFail);
}

bool ItemAcorn::InIceRoom() const {
    return !EncounterVoskPhylactery::Is(EncounterState::done) && Party::instance &&
           rectangleIceRoomPosition.Contains(Party::instance->Object().WorldPosition());
}

void ItemAcorn::Succeed() {
    ItemAlert::Show(textSuccess, {nullptr, nullptr, nullptr, spriteCrystal, nullptr, spriteLich});
    if (phylactery) phylactery->state(EncounterState::done);
    EncounterVoskAlnwick::Set(EncounterState::rescued);
    // Party::instance needs no null test here because InIceRoom has already made it.
    if (wonSolo && Party::instance->IsMoreThanOnePC()) wonSolo->state(EncounterState::inactive);
}

void ItemAcorn::UseSpecial(Character* character) {
    // The return to exploration comes first, so that the alert is pushed after it.
    GameManager::ReturnToExploration();
    if (InIceRoom())
        Succeed();
    else
        ItemAlert::Show(textFail, {nullptr, nullptr, nullptr, spriteFire});
    // Removal comes last because the text and sprites shown above are read from this item.
    if (character)
        character->RemoveItem(this, true);
    else
        GetScene().Destroy(Object());
}
