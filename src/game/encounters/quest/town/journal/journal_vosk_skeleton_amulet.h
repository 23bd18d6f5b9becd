// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/journal/journal_entry_base.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

// Alnwick's quest. It begins with the guard who will not let the party pass, before Alnwick
// has said a word.
class JournalVoskSkeletonAmulet : public JournalEntryBase {
public:
    rt::SpriteRef spriteBuoyanceVignette;
    rt::SpriteRef spriteFrozenRoomVignette;
    rt::SpriteRef spriteBedroomVignette;
    rt::SpriteRef spriteGuard;
    rt::SpriteRef spriteCrystal;
    rt::SpriteRef spriteAlnwick;
    std::string textGuardTalked;
    std::string textAlnwickAccepted;
    std::string textAlnwickFound;
    std::string textAlnwickRescued;
    std::string textAlnwickDone;

    JournalVoskSkeletonAmulet() : JournalEntryBase("The Skeleton Amulet") {}

    bool active() override;
    rt::SpriteRef vignette() override;
    std::string GetDescription(Combatant* combatant, Item* item) override;
    rt::SpriteRef GetIcon() override;

    static void Describe(rt::FieldSet<JournalVoskSkeletonAmulet>& fields);

protected:
    EncounterState Progress() const override;
    bool QuestInWorld() const override;
};
