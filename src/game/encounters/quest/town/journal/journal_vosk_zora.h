// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

// Zora, held by the wizard until the party beats him.
class JournalVoskZora : public JournalEntryBase {
public:
    // Filled in from outside the class: the constructor sets the title alone.
    rt::SpriteRef spriteCaveVignette;
    rt::SpriteRef spriteCemeteryVignette;
    rt::SpriteRef spriteZora;
    std::string textTalked;
    std::string textDone;

    JournalVoskZora() : JournalEntryBase("The Wizard's Captive") {}

    rt::SpriteRef vignette() override;
    // Returned by value, so the caller gets a string of its own rather than a view of the text
    // fields.
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;

    // Static, since fields are described once for the class, without an entry at hand.
    static void Describe(rt::FieldSet<JournalVoskZora>& fields);

protected:
    EncounterState Progress() const override;
    bool QuestInWorld() const override;
};
