// SPDX-License-Identifier: MIT
#include "game/rules/items/item_tome.h"

#include "game/rules/character.h"
#include "game/rules/items/item_alert.h"
#include "game/rules/items/item_fields.h"
#include "game/rules/text_replace.h"

// Teaches the tome's spell and fills the spell and reader names into its texts. Created fills the
// flavor text once, whereas GetLabel fills the name on each call and leaves itemName with its tag.
// UseSpecial only shows what Teach returns, and spends no charge.
void ItemTome::Describe(rt::FieldSet<ItemTome>& fields) {
    Item::Describe(fields);
    fields.Add("tagSpell", &ItemTome::tagSpell)
        .Add("tagCharacter", &ItemTome::tagCharacter)
        .Add("tomeSpell", &ItemTome::tomeSpell)
        .Add("textLearn", &ItemTome::textLearn)
        .Add("textAlreadyKnows", &ItemTome::textAlreadyKnows);
}

void ItemTome::Created() {
    Item::Created();
    if (tomeSpell) flavorText = ReplaceAll(flavorText, tagSpell, tomeSpell->spellName);
}

std::string ItemTome::GetLabel() {
    return tomeSpell ? ReplaceAll(itemName, tagSpell, tomeSpell->spellName) : itemName;
}

std::optional<std::string> ItemTome::Teach(Character* character) {
    // Without a spell or a reader there is no text, so UseSpecial shows no alert.
    if (!tomeSpell || !character) return std::nullopt;
    std::string text = textAlreadyKnows;
    // The test keeps a second reading from listing the spell twice; the reader then gets the other
    // text.
    if (!character->KnowsSpell(tomeSpell)) {
        character->spells.push_back(tomeSpell);
        text = textLearn;
    }
    return ReplaceAll(ReplaceAll(text, tagSpell, tomeSpell->spellName), tagCharacter,
                      character->characterName);
}

void ItemTome::UseSpecial(Character* character) {
    if (auto text = Teach(character)) ItemAlert::Show(*text);
}
