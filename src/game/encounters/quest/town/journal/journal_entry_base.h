// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/encounter_state.h"
#include "game/ui/journal_entry.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A note of the journal about one quest: listed once the quest has started, marked done with it,
// and with a picture, an icon and a text that follow the quest's state. The label is the same in
// the list and on the note.
class JournalEntryBase : public rt::Component, public IJournalEntry {
public:
    std::string label;

    explicit JournalEntryBase(std::string defaultLabel) : label(std::move(defaultLabel)) {}

    // A note about a quest the world does not hold would never be listed: an authoring mistake.
    void Started() override;

    bool active() override { return Progress() != EncounterState::none; }
    bool completed() override { return Progress() == EncounterState::done; }
    std::string GetLabel() override { return label; }
    std::string GetLongLabel() override { return label; }

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("label", &JournalEntryBase::label);
    }

protected:
    // The state of the quest this note follows.
    virtual EncounterState Progress() const = 0;
    // The quest this note follows stands in the world.
    virtual bool QuestInWorld() const = 0;
};
