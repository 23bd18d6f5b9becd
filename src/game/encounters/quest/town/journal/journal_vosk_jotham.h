// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

// The empty shop of Jotham, kept by Gannia until he is found.
class JournalVoskJotham : public JournalEntryBase {
public:
    // The one vignette of this note, used from beginning to end.
    rt::SpriteRef spriteBuoyanceVignette;
    // The icon for every state before `done`.
    rt::SpriteRef spriteGannia;
    // The icon once Gannia's state is `done`.
    rt::SpriteRef spriteJotham;
    // Stands for all states but `done`.
    std::string textTalked;
    std::string textDone;

    // A default that the described `label` field can replace.
    JournalVoskJotham() : JournalEntryBase("Jotham's Fine Wares") {}

    rt::SpriteRef vignette() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;

    static void Describe(rt::FieldSet<JournalVoskJotham>& fields);

protected:
    EncounterState Progress() const override;
    bool QuestInWorld() const override;
};
