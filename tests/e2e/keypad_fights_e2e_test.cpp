// SPDX-License-Identifier: MIT
// Two fights played on the keypad from the quick start, as a player would play them: walked to,
// fought turn by turn with Attack and Target, the arrows and Pass, and seen through to their end, one
// won with its spoils taken, one lost with the party waking at its respawn point. Fast combat is on
// through the stored preference. With QUORVIK_SHOTS naming a folder, every stage is kept as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "e2e/keypad_play.h"
#include "game/combat/creature.h"
#include "game/encounters/encounter_fixed_combat.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/exploration_view.h"
#include "game/views/victory_view.h"

namespace {

using T = TextContainer;

// From the town square out through the north gate, west outside the wall and down to the leeches at
// the edge of the marsh.
const char* const kToTheLeechPool = "1 1 1 1 1 3 3 3 3 3 3 3 3 3 3 3 7 7 7 7 7 7 7 7";
const rt::Cell kLeechPoolCell{3, 14, 0};
// The battles' dice: a seed under which the party beats the leeches.
constexpr unsigned kSeed = 7;

// A copy of one encounter's object in the scene file, found by its name.
nlohmann::json* Named(nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    if (node.is_object() || node.is_array())
        for (auto& child : node)
            if (nlohmann::json* found = Named(child, name)) return found;
    return nullptr;
}

class KeypadFights : public KeypadPlay {
protected:
    void Start(const std::filesystem::path& data) { KeypadPlay::Start(data, kSeed); }
    static EncounterFixedCombat* Fixed(const std::string& name) {
        return Encounter<EncounterFixedCombat>(name);
    }

    // Walks to the fight standing at the leech pool's cell, finds its text there and presses Fight.
    void WalkIntoTheFight(const std::string& name, const std::string& word) {
        ASSERT_NO_FATAL_FAILURE(Presses(kToTheLeechPool));
        ASSERT_EQ(View(), "EncounterFixedCombat");
        EXPECT_EQ(PartyCell(), kLeechPoolCell);
        ASSERT_NE(Fixed(name), nullptr);
        EXPECT_EQ(GameManager::GetView(), Fixed(name));
        EXPECT_EQ(Labels()[4], T::ButtonFight);
        EXPECT_NE(MainText().find(word), std::string::npos) << MainText();
        Shot(prefix + "1_encounter");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "CombatView");
    }
};

TEST_F(KeypadFights, TheLeechesAreBeatenTheirGoldExperienceAndLootTakenAndTheyAreGone) {
    prefix = "won_";
    ASSERT_NO_FATAL_FAILURE(Start(QuietData()));
    Party& party = *Party::instance;
    const int goldBefore = party.gold;
    std::map<const Character*, int> xpBefore;
    for (const Character* member : party.Members()) xpBefore[member] = member->xp;
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheFight("Leech pool", "leeches"));
    int experience = 0;
    for (Combatant* c : CombatView::combatants)
        if (auto* monster = dynamic_cast<Creature*>(c); monster && !c->isPlayer())
            experience += monster->experienceValue;
    ASSERT_GT(experience, 0);
    ASSERT_NO_FATAL_FAILURE(Battle());
    Shot(prefix + "4_victory");

    // Six gold pieces and the antidote; the experience shared among the members still standing.
    EXPECT_TRUE(VictoryView::instance->won);
    EXPECT_EQ(MainText().rfind(T::CombatResolutionGoldFound + "6" + T::CombatResolutionGoldFound2Treasure, 0),
              0u)
        << MainText();
    EXPECT_EQ(party.gold, goldBefore + 6);
    int living = 0;
    for (const Character* member : party.Members()) living += !member->isDead();
    ASSERT_GT(living, 0);
    for (Character* member : party.Members())
        EXPECT_EQ(member->xp, xpBefore[member] + (member->isDead() ? 0 : experience / living))
            << member->Label();
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_TRUE(std::any_of(SaveManager::bestiary->begin(), SaveManager::bestiary->end(),
                            [](const Creature* c) { return c->creatureName == "Mire Leech"; }));

    // OK opens the loot; Give to the first member; Exit leads back to the map.
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "InventoryView");
    Shot(prefix + "5_loot");
    Character& first = *party.characters[0];
    const size_t carried = first.inventory.size();
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_EQ(first.inventory.size(), carried + 1);
    EXPECT_EQ(first.inventory.back()->itemName, "Antidote");
    ASSERT_NO_FATAL_FAILURE(Press(6));
    ASSERT_EQ(View(), "ExplorationView");
    Shot(prefix + "6_map");
    EXPECT_EQ(PartyCell(), kLeechPoolCell);
    EXPECT_EQ(Fixed("Leech pool")->state(), EncounterState::inactive);
    EXPECT_FALSE(Fixed("Leech pool")->Object().ActiveSelf());
    EXPECT_TRUE(CombatView::combatants.empty());
}

TEST_F(KeypadFights, TheOrcPatrolBeatsTheNewPartyWhichWakesAtItsRespawnPoint) {
    prefix = "lost_";
    // The orc patrol of the far country stands where the leeches wait, and they where it stood.
    const std::filesystem::path data = QuietData();
    const std::filesystem::path file = data / "scenes/encounters.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    nlohmann::json* orcs = Named(scene, "Orc patrol");
    nlohmann::json* leeches = Named(scene, "Leech pool");
    ASSERT_TRUE(orcs && leeches);
    std::swap((*orcs)["position"], (*leeches)["position"]);
    std::ofstream(file) << scene.dump(2);
    ASSERT_NO_FATAL_FAILURE(Start(data));
    const rt::Cell respawn = MapManager::GetGridPosition(Party::instance->respawnPosition);
    ASSERT_NE(respawn, kLeechPoolCell);

    ASSERT_NO_FATAL_FAILURE(WalkIntoTheFight("Orc patrol", "orcs"));
    ASSERT_NO_FATAL_FAILURE(Battle());
    Shot(prefix + "4_defeat");
    EXPECT_FALSE(VictoryView::instance->won);
    EXPECT_EQ(MainText(), T::CombatResolutionLost);
    EXPECT_EQ(Labels()[4], T::ButtonOK);

    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "ExplorationView");
    Shot(prefix + "5_awake");
    EXPECT_EQ(PartyCell(), respawn);
    EXPECT_FALSE(Party::instance->IsDead());
    for (Character* member : Party::instance->Members()) {
        EXPECT_FALSE(member->isDead()) << member->Label();
        EXPECT_EQ(member->hpActual, member->hpFull) << member->Label();
    }
    // Still there for another try.
    EXPECT_EQ(Fixed("Orc patrol")->state(), EncounterState::active);
}

}  // namespace
