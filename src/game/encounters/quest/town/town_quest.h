// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"

class Item;

// One of the town's quests. Each exists once in the world, so its progress is kept for the whole
// class: the other quests, the acorn and the journal read and write it without a reference. Writing
// through `Set` reaches the one object in the world, so that what it shows follows the state.
template <class Derived>
class TownQuest : public SerializableEncounter {
public:
    inline static EncounterState staticState = EncounterState::none;
    inline static Derived* instance = nullptr;

    void Created() override {
        staticState = EncounterState::none;
        instance = static_cast<Derived*>(this);
    }
    void Destroyed() override {
        if (instance == this) instance = nullptr;
    }

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override {
        staticState = newState;
        Changed();
    }
    void Reset() override { state(EncounterState::none); }

    // The quest's state from anywhere, with its effects on the map when the quest is in the world.
    static void Set(EncounterState newState) {
        if (instance)
            instance->state(newState);
        else
            staticState = newState;
    }
    static bool Is(EncounterState s) { return staticState == s; }

protected:
    // What the map shows after the state was written.
    virtual void Changed() {}
    // Members that leave the map once they are done.
    void ShowUnlessDone() { Object().SetActive(staticState != EncounterState::done); }
};

// The screen every town quest draws: the party, the picture of the party's cell, the figures and one
// text. The buttons are set by each quest.
namespace town_screen {

using Figures = std::vector<std::pair<int, rt::SpriteRef>>;

void Draw(const std::string& text, const Figures& figures);
// Buttons 0 "Yes" and 2 "No".
void YesNo();
// Only button 4, with this label.
void Only4(const std::string& label);
// Button 2 "Items" beside button 4 "OK".
void ItemsAndOK();
// The first member in slot order with room in the pack gets a copy; false when nobody has room.
bool GiveToFirstWithRoom(Item* prototype);
// A copy for the leader, even past a full pack.
void GiveToLeader(Item* prototype);
// Opens the inventory as a screen for handing items to a figure; the items given are destroyed.
void OpenGiveScreen(const rt::SpriteRef& figure, int position, const std::string& name,
                    const std::string& button);
// How many items named like this one the party carries.
int CountCarried(const Item* prototype);

}  // namespace town_screen
