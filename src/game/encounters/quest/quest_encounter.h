// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/serializable_encounter.h"

// A quest that exists once in the world: its state is class-wide, so that the people and fights its
// story touches read and write it directly. A new scene starts the story afresh.
template <class Derived>
class QuestEncounter : public SerializableEncounter {
public:
    inline static EncounterState questState = EncounterState::none;

    ~QuestEncounter() override {
        if (instance == this) instance = nullptr;
    }
    void Created() override {
        instance = static_cast<Derived*>(this);
        questState = EncounterState::none;
    }

    EncounterState state() const override { return questState; }
    void state(EncounterState newState) override { questState = newState; }
    void Reset() override { this->state(EncounterState::none); }

    // The quest's state as another encounter sees it; a world without this quest reads `none`.
    static EncounterState ClassState() { return instance ? questState : EncounterState::none; }
    // Written from another encounter, through the quest's own setter (which may show or hide it).
    static void SetClassState(EncounterState newState) {
        if (instance) instance->state(newState);
    }

protected:
    inline static Derived* instance = nullptr;
};
