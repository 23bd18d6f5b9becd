// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

// Umbert's grandfather, from the first word with Umbert to the grave closed over him.
class JournalVoskAshes : public JournalEntryBase {
public:
    // Used for `talked` and `done`, and for any state without a picture of its own.
    rt::SpriteRef spriteCastleVignette;
    // Shown with the skeleton icon while the state is `found`.
    rt::SpriteRef spriteCaveVignette;
    // Shown with the tomb icon while the state is `itemDelivered`.
    rt::SpriteRef spriteDungeonVignette;
    rt::SpriteRef spriteUmbert;
    rt::SpriteRef spriteSkeleton;
    rt::SpriteRef spriteTomb;
    // Also the fallback for states that have no text of their own.
    std::string textTalked;
    std::string textFound;
    std::string textDelivered;
    std::string textDone;

    // This is only the default label; Describe offers `label` as a field too.
    JournalVoskAshes() : JournalEntryBase("Ashes to Ashes") {}

    rt::SpriteRef vignette() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;

    static void Describe(rt::FieldSet<JournalVoskAshes>& fields);

protected:
    EncounterState Progress() const override;
    bool QuestInWorld() const override;
};
