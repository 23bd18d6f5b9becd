// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

// Browd's lost mule.
class JournalVoskTrustedFriend : public JournalEntryBase {
public:
    // Used in every state except `rescued`.
    rt::SpriteRef spriteBuoyanceVignette;
    // Used in `rescued` only.
    rt::SpriteRef spriteCaveVignette;
    // The icon before the mule is taken, and again at `done`.
    rt::SpriteRef spriteBrowd;
    // Goes with the cave vignette, in `rescued` only.
    rt::SpriteRef spriteMule;
    // The fallback text for states other than `rescued` and `done`.
    std::string textTalked;
    std::string textRescued;
    std::string textDone;

    // Default label, which the described field can replace.
    JournalVoskTrustedFriend() : JournalEntryBase("A Trusted Friend") {}

    rt::SpriteRef vignette() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;

    static void Describe(rt::FieldSet<JournalVoskTrustedFriend>& fields);

protected:
    // Returns Browd's state, on which the base builds active() and completed().
    EncounterState Progress() const override;
    bool QuestInWorld() const override;
};
