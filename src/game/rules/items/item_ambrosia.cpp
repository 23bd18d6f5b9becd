// SPDX-License-Identifier: MIT
#include "game/rules/items/item_ambrosia.h"

#include <array>

#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item_alert.h"
#include "game/rules/items/item_fields.h"
#include "runtime/core/random.h"

// Turns one use of the drink into permanent attribute gains. Sip changes the character and builds
// the report; UseSpecial shows it and then pays with a charge.
void ItemAmbrosia::Describe(rt::FieldSet<ItemAmbrosia>& fields) {
    Item::Describe(fields);
    fields.Add("textSip", &ItemAmbrosia::textSip);
}

std::string ItemAmbrosia::Sip(Character& character) const {
    // Counts how often each attribute is drawn, as draws may repeat: 0, 2, 0 gives counts 2, 0, 1,
    // 0, so strength gains 2 and toughness 1.
    std::array<int, 4> drawn{};
    for (int sip = 0; sip < 3; ++sip) ++drawn[rt::Random::Range(0, 4)];
    // Both arrays are read with the index of the count, so their order must match.
    const std::array<int*, 4> attributes = {&character.attributeStrength, &character.attributeAccuracy,
                                            &character.attributeToughness, &character.attributeAwareness};
    const std::array<const std::string*, 4> labels = {&TextContainer::Strength, &TextContainer::Accuracy,
                                                      &TextContainer::Toughness, &TextContainer::Awareness};
    std::string text = character.characterName + textSip;
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (drawn[k] == 0) continue;
        *attributes[k] += drawn[k];
        text += "\n +" + std::to_string(drawn[k]) + " " + *labels[k];
    }
    return text;
}

void ItemAmbrosia::UseSpecial(Character* character) {
    if (!character) return;
    ItemAlert::Show(Sip(*character));
    // Spending comes last because an emptied item is destroyed.
    SpendCharge(character);
}
