// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_entry_base.h"

#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

void JournalEntryBase::Started() {
    // The check is virtual, so each note answers for the quest it follows itself.
    if (!QuestInWorld()) throw rt::AuthoringError("No quest encounter for journal entry " + Object().Name());
}
