// SPDX-License-Identifier: MIT
// The end of a battle in the real game: the scene's victory screen with its pictures, the loot taken
// through the inventory, the bestiary file in the user folder, and the party waking at its respawn
// point after a lost battle or a walk into the town's marsh.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/loaded_game.h"
#include "game/areas/area_damage.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/persistence/bestiary_file.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/ui/text_with_shadow.h"
#include "game/views/exploration_view.h"
#include "game/views/inventory_view.h"
#include "game/views/victory_view.h"
#include "game/world/quick_start.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/triggers/trigger_world.h"

namespace {

// Plays battles to their end inside a loaded, quick-started game and checks what the party is left
// with. A test decides the outcome by writing hit points, then calls CombatView::CombatResolution
// itself or lets the marsh's trigger do the killing, and reads the result from the screen dump,
// the main text and the Party. From there button presses alone lead back to the map. The views and
// the party are reached through static members, so a fight must be set up and its view pushed
// before it is resolved.
class VictoryE2E : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        // A failed ASSERT inside Load only leaves Load; this wrapper makes SetUp stop as well
        // instead of going on with a half-loaded game.
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_EQ(QuickStart(), std::nullopt);
        ASSERT_NE(CombatView::instance, nullptr);
        ASSERT_NE(VictoryView::instance, nullptr);
        // front() on an empty catalogue is undefined, and both are read that way: the creatures
        // just below, the items in the test of the won fight.
        ASSERT_FALSE(CreatureManager::creatures.empty());
        ASSERT_FALSE(ItemManager::items.empty());
        monster = CreatureManager::creatures.front();
    }
    // A fight against one catalogue monster, the combat view pushed over exploration.
    CombatEncounter& StartFight(int gold, std::vector<Item*> items) {
        auto& object = app->GetScene().Root().AddChild("Test fight");
        auto& encounter = object.AddComponent<CombatEncounter>();
        encounter.enemiesFixed = {EnemyFixed({5, 3}, monster, 0)};
        encounter.gold = gold;
        encounter.items = std::move(items);
        // SetupCombat gets the encounter's address, so the enemies, gold and items are filled in
        // before it, and the view is pushed once its fight is set up.
        CombatView::instance->SetupCombat(&encounter);
        GameManager::PushView(CombatView::instance);
        return encounter;
    }
    nlohmann::json Dump() { return DumpScreen(app->GetScene(), {}); }
    // What the screen's main text window reads.
    static std::string MainText() { return ViewWindowManager::instance->text->text->text; }
    // The common end of both defeats. The purse must be exactly zero, whatever the party held
    // before, and the party must stand on respawnPosition itself, not merely near it.
    void ExpectWokenAtTheRespawnPoint() {
        Party* party = Party::instance;
        EXPECT_EQ(GameManager::GetView(), ExplorationView::instance);
        EXPECT_FALSE(party->IsDead());
        for (Character* member : party->Members()) EXPECT_EQ(member->hpActual, member->hpFull);
        EXPECT_EQ(party->Object().WorldPosition(), party->respawnPosition);
        EXPECT_EQ(party->gold, 0);
    }

    // The first creature of the catalogue, set anew in SetUp. It is the opponent and also the
    // source of the expected experience and bestiary name.
    Creature* monster = nullptr;
};

TEST_F(VictoryE2E, AWonFightPaysOutEntersTheBestiaryAndHandsTheLootOver) {
    Party* party = Party::instance;
    // Read before the fight because the quick-started party may already own gold; only the
    // difference of 12 is checked.
    const int goldBefore = party->gold;
    Item* prototype = ItemManager::items.front();
    StartFight(12, {prototype});
    // Only the enemies drop to zero while the party keeps its hit points, which is what makes the
    // resolution a victory.
    for (Combatant* combatant : CombatView::combatants)
        if (!combatant->isPlayer()) combatant->hpActual = 0;
    CombatView::CombatResolution();

    EXPECT_EQ(Dump()["view"], "VictoryView");
    EXPECT_NE(VictoryView::instance->chestSprite, nullptr);
    EXPECT_NE(VictoryView::instance->goldSprite, nullptr);
    // rfind with start 0 can match only at position 0, so this asks whether the text begins with
    // the gold sentence and leaves open what follows it.
    EXPECT_EQ(MainText().rfind(TextContainer::CombatResolutionGoldFound + "12" +
                                   TextContainer::CombatResolutionGoldFound2Treasure,
                               0),
              0u)
        << MainText();
    EXPECT_EQ(party->gold, goldBefore + 12);
    // Integer division drops the remainder: 100 points among 3 members would give 33 each.
    // Comparing xp with the bare share also relies on the members starting at 0.
    const int share = monster->experienceValue / static_cast<int>(party->Members().size());
    for (Character* member : party->Members()) EXPECT_EQ(member->xp, share) << member->Label();
    const std::string file = (user / "bestiary.dat").string();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Both results are dereferenced, hence the assertion on the file first. The list must hold the
    // beaten monster's name and no other.
    EXPECT_EQ(*DecodeBestiary(*rt::PersistentFiles::ReadWhole(file, nullptr)),
              std::vector<std::string>{monster->creatureName});

    // OK opens the loot; Give, Give to the first member, then Exit back to the map.
    Character* first = party->characters[0];
    const size_t carried = first->inventory.size();
    GameManager::OnButton(4);
    EXPECT_EQ(Dump()["view"], "InventoryView");
    GameManager::OnButton(2);
    GameManager::OnButton(0);
    ASSERT_EQ(first->inventory.size(), carried + 1);
    EXPECT_EQ(first->inventory.back()->itemName, prototype->itemName);
    // The member has to carry an item of its own: the name matches the catalogue's prototype, but
    // the pointer must not.
    EXPECT_NE(first->inventory.back(), prototype);
    GameManager::OnButton(6);
    EXPECT_EQ(GameManager::GetView(), ExplorationView::instance);
    // These lists are static and outlive the fight, so leaving the loot has to empty them.
    EXPECT_TRUE(CombatView::itemsInstantiated.empty());
    EXPECT_TRUE(CombatView::combatants.empty());
}

TEST_F(VictoryE2E, ALostFightShowsTheDefeatAndThePartyWakesAtItsRespawnPoint) {
    // The fight offers 30 gold so that the later check for an empty purse would also catch a
    // payout after a defeat.
    StartFight(30, {});
    for (Character* member : Party::instance->Members()) member->hpActual = 0;
    CombatView::CombatResolution();
    EXPECT_EQ(Dump()["view"], "VictoryView");
    EXPECT_EQ(MainText(), TextContainer::CombatResolutionLost);
    GameManager::OnButton(4);
    ExpectWokenAtTheRespawnPoint();
}

TEST_F(VictoryE2E, TheTownMarshKillsAWeakPartyAndItWakesAtItsRespawnPoint) {
    AreaDamage* marsh = nullptr;
    // Keeps the last area named Marsh, or null if there is none, which is why the pointer is
    // asserted before use.
    for (AreaDamage* area : app->GetScene().Root().GetComponentsInChildren<AreaDamage>(true))
        if (area->Object().Name() == "Marsh") marsh = area;
    ASSERT_NE(marsh, nullptr);
    // With one hit point each, a single trigger step is enough to kill the whole party.
    for (Character* member : Party::instance->Members()) member->hpActual = 1;
    Party::instance->Portal(marsh->Object().WorldPosition());
    // The trigger world is stepped by hand, so the marsh acts on the moved party without a frame
    // being run.
    app->GetScene().Triggers().Step();
    EXPECT_TRUE(Party::instance->IsDead());
    EXPECT_EQ(Dump()["view"], "VictoryView");
    EXPECT_EQ(MainText(), TextContainer::CombatResolutionLost);
    GameManager::OnButton(4);
    ExpectWokenAtTheRespawnPoint();
}

}  // namespace
