// SPDX-License-Identifier: MIT
// Saved games of the real content: what a save brings back, what it tolerates, and the slots.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/saved_game_fixture.h"
#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters/encounter_treasure.h"
#include "game/managers/data_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character_sprite.h"

namespace {

namespace fs = std::filesystem;

// Plays, saves, alters and reloads games on the live game objects, then compares what came back.
// Play() builds up state in the party, roster, maps and encounters, and GameText() texts taken
// before and after a load are compared to judge the round trip. Tests of damaged or outdated saves
// take records from BuildSaveState(), change them in memory and put them into a slot with
// WriteState(). The managers' state is static, so these tests often change a live value between
// writing and loading, to tell a restored value from one that was merely left over.
Character* FirstGuest() {
    for (EncounterInn* inn : SaveManager::inns)
        if (!inn->patrons.empty()) return inn->patrons.front();
    return nullptr;
}

// The order of ItemManager::items decides which item of a type is found. Play() changes the item
// that AddItem() returns and leaves this catalogue entry alone.
Item* Prototype(WearableType type) {
    for (Item* item : ItemManager::items)
        if (item->type == type) return item;
    return nullptr;
}

// A played game, reached through the game's own operations: a companion recruited at the inn, a walk
// across the town, gear bought and worn, a ship chartered, a chest opened, people talked to.
void Play() {
    // Both are dereferenced unchecked, so a game must be loaded first. Callers wrap Play() in
    // ASSERT_NO_FATAL_FAILURE because a failed ASSERT in here returns from Play() alone.
    Party& party = *Party::instance;
    Character& pc = *CharacterManager::GetCharacter(SaveManager::PCName);
    Character* companion = FirstGuest();
    ASSERT_NE(companion, nullptr);
    // Joining the party and leaving the inn are separate steps. GameText() lists both the members
    // and the inns' guests, so both sides of the move are compared.
    ASSERT_TRUE(party.AddToParty(companion));
    companion->LeaveHome();
    // Kept as a copy, so that both moves below are offsets from the same origin and not from where
    // the first one ended.
    const rt::Vec3 start = party.Object().WorldPosition();
    MapManager::SetMap(MapManager::MapUnderParty());
    ASSERT_NE(MapManager::currentMap, nullptr);
    party.Portal(start + rt::Vec3{3, -2, 0});
    party.Portal(start + rt::Vec3{5, -4, 0}, start + rt::Vec3{1, 0, 0}, start + rt::Vec3{2, 0, 0});
    const Grid<bool>& seen = MapManager::currentMap->GetVisited();
    // Guards the test itself: with no cell visited, the grids would match after a load even if
    // visited cells were not saved.
    bool anySeen = false;
    for (int j = 0; j < seen.Height(); ++j)
        for (int i = 0; i < seen.Width(); ++i) anySeen |= seen.Get(i, j);
    ASSERT_TRUE(anySeen);
    party.steps = 7;
    party.AddDay(3);
    // Neither list is in rising order, so a load falling back to the default turn order {0, 1, 2}
    // would show in the text.
    party.characterPositions = {3, 1, 5};
    party.characterTurnOrder = {1, 0, 2};
    Item* sword = pc.AddItem(Prototype(WearableType::Weapon), true, true);
    sword->bonus = 2;
    sword->charges = 3;
    pc.Equip(sword, true);
    // A negative bonus, so that the sign has to survive the file too.
    pc.AddItem(Prototype(WearableType::Hat), true, true)->bonus = -1;
    party.gold -= 7;
    pc.xp += 150;
    pc.attributeStrength += 1;
    pc.hpActual -= 1;
    pc.spActual = 1;
    // This is the displayed name. The object keeps its own name, PCName, which is how the roster
    // and the records still find this character.
    pc.characterName = "Quill";
    // NamesThatNoLongerResolveAreSkippedAndTheRestLoads relies on this being the last sprite of
    // the list, and on the first ship becoming lastShip below. Change them together.
    pc.sprite = CharacterManager::characterSprites.back()->sprite;
    pc.spells.push_back(CharacterManager::spells.back());
    pc.abilities.push_back(Ability::midas);
    pc.inspiredBy.push_back(companion);
    Ship* ship = MapManager::ships.front();
    ship->chartered(true);
    ship->SetPosition(ship->GetPosition() + rt::Cell{0, -1, 0});
    party.lastShip = ship;
    bool chest = false;
    for (IEncounterSerializable* encounter : SaveManager::encounters) {
        // The flag stops after the first chest, while every simple NPC is set to talked.
        if (auto* treasure = dynamic_cast<EncounterTreasure*>(encounter); treasure && !chest) {
            treasure->state(EncounterState::inactive);
            chest = true;
        }
        if (dynamic_cast<EncounterNPCSimple*>(encounter)) encounter->state(EncounterState::talked);
    }
    ASSERT_TRUE(chest);
}

TEST_F(SavedGame, APlayedGameComesBackWholeAfterTheProgramIsStartedAgain) {
    ASSERT_NO_FATAL_FAILURE(Play());
    SaveManager::saveSlot = 2;
    // Taken before Save(), so the comparison after the load is with the game as it was played, not
    // as saving may have left it.
    const std::string played = GameText();
    ASSERT_TRUE(SaveManager::Save()) << SaveManager::lastSaveError;
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NE(GameText(), played);  // a fresh start is another game
    ASSERT_TRUE(SaveManager::Load(2));
    EXPECT_EQ(GameText(), played);
    EXPECT_EQ(SaveManager::saveSlot, 2);
}

TEST_F(SavedGame, APartyOfOneIsSavedWithNoMembersNamedAndLoadsAsAPartyOfOne) {
    const SaveState alone = SaveManager::BuildSaveState();
    // An empty seat is recorded as the text "NULL", not as a missing value.
    EXPECT_EQ(alone.party->partyCharacter2Name, "NULL");
    EXPECT_EQ(alone.party->partyCharacter3Name, "NULL");
    WriteState(Slot(0), alone);
    // Recruits a companion after the file was written, so the load has to remove that companion
    // again to end with one member.
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(TheParty().Members().size(), 1u);
    EXPECT_EQ(TheParty().characters[0]->Object().Name(), SaveManager::PCName);
}

TEST_F(SavedGame, AMissingTurnOrderLoadsAsTheFirstOrder) {
    SaveState state = SaveManager::BuildSaveState();
    state.party->turnOrder.reset();
    WriteState(Slot(0), state);
    // A live order other than the default shows that {0, 1, 2} comes from the load and was not
    // simply still there.
    TheParty().characterTurnOrder = {2, 1, 0};
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(TheParty().characterTurnOrder, (std::vector<int>{0, 1, 2}));
}

TEST_F(SavedGame, ARosterOfAnotherSizeLeavesEveryCharacterAsItIs) {
    SaveState state = SaveManager::BuildSaveState();
    // The new name is the probe: with one record fewer than the roster has characters, Load()
    // still succeeds but must not apply even the records that match.
    state.characters->characters->front().characterName = "Renamed";
    state.characters->characters->pop_back();
    WriteState(Slot(0), state);
    const std::string before = CharacterManager::characters.front()->characterName;
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(CharacterManager::characters.front()->characterName, before);
}

TEST_F(SavedGame, NamesThatNoLongerResolveAreSkippedAndTheRestLoads) {
    ASSERT_NO_FATAL_FAILURE(Play());
    SaveState state = SaveManager::BuildSaveState();
    const std::string played = GameText();
    SaveCharacter& pc = state.characters->characters->front();
    ASSERT_EQ(pc.name, SaveManager::PCName);
    pc.sprite = "Gone portrait";
    pc.template_ = "Gone job";
    // Unknown entries go in front of the good ones, so a loader that stopped at the first failure
    // would lose the rest of the list.
    pc.spells->insert(pc.spells->begin(), "Gone spell");
    pc.items->insert(pc.items->begin(), SaveItem{"Gone item", true, 1, 1});
    pc.inspirers->push_back("Gone companion");
    // Play() fills two seats, so the third is empty and must stay empty when its name is unknown.
    state.party->partyCharacter3Name = "Gone companion";
    state.party->lastShip = "Gone ship";  // no ship then
    state.map->ships->push_back({"Gone ship", {1, 1, 0}, true});
    state.map->mapDatas->push_back({"Gone map", {true, true}});
    // Names, states, strings and data are parallel lists matched by position. Each gets one entry
    // here so that their lengths stay equal.
    state.encounterNames->push_back("Gone encounter");
    state.encounterStates->push_back(EncounterState::done);
    state.encounterSavedString->push_back("");
    state.encounterSavedData->push_back(4);
    // Two cases: an inn that is unknown as a whole, and an unknown guest in an inn that does
    // exist.
    state.inns->insert(state.inns->begin(), SaveInn{"Gone inn", {"Gone companion"}});
    state.inns->back().characters.push_back("Gone companion");
    WriteState(Slot(0), state);
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(SaveManager::Load(0));
    // The unknown portrait and job leave the new game's; everything else is the played game.
    Character& loaded = Roster(SaveManager::PCName);
    EXPECT_NE(loaded.sprite, CharacterManager::characterSprites.back()->sprite);
    // The portrait, and lastShip below, are put back by hand to what Play() set, so that one text
    // comparison can cover everything else.
    loaded.sprite = CharacterManager::characterSprites.back()->sprite;
    EXPECT_EQ(TheParty().lastShip, nullptr);
    TheParty().lastShip = MapManager::ships.front();
    EXPECT_EQ(GameText(), played);
}

TEST_F(SavedGame, AMissingCurrentMapKeepsTheMapThePartyIsOn) {
    // Makes a map current first, since the test needs one that the load can keep.
    MapManager::SetMap(MapManager::MapUnderParty());
    SaveState state = SaveManager::BuildSaveState();
    Map* before = MapManager::currentMap;
    ASSERT_NE(before, nullptr);
    state.map->currentMap = "Gone map";
    WriteState(Slot(0), state);
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(MapManager::currentMap, before);
}

TEST_F(SavedGame, NullSpellsKeepTheSpellListAndAnEmptyListIsWrittenAsEmpty) {
    Character& pc = Roster(SaveManager::PCName);
    // Empty and absent differ: an empty list is recorded as present with no entries, while an
    // absent one tells the load to leave the character's spells alone.
    pc.spells.clear();
    SaveState state = SaveManager::BuildSaveState();
    ASSERT_TRUE(state.characters->characters->front().spells.has_value());
    EXPECT_TRUE(state.characters->characters->front().spells->empty());
    state.characters->characters->front().spells.reset();
    WriteState(Slot(0), state);
    // Given after the file is written. If the load treated the absent list as empty, this spell
    // would be gone.
    pc.spells = {CharacterManager::spells.front()};
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(pc.spells, std::vector<Spell*>{CharacterManager::spells.front()});
}

TEST_F(SavedGame, VisitedCellsAreWrittenRowByRowWithXFastest) {
    Map& map = *MapManager::maps.front();
    // In a grid 3 wide and 2 high, cell (x, y) lands at index y * 3 + x: (1, 0) becomes 1 and (2,
    // 1) becomes 5, the two true entries expected below.
    map.visited = Grid<bool>(3, 2, false);
    map.visited.Set(1, 0, true);
    map.visited.Set(2, 1, true);
    const SaveMap saved = MapManager::Save();
    EXPECT_EQ(saved.mapDatas->front().name, map.Object().Name());
    EXPECT_EQ(saved.mapDatas->front().visited, (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(SavedGame, LoadingASlotAfterANewGameInAnotherMakesLaterSavesGoToTheLoadedSlot) {
    SaveManager::saveSlot = 1;
    ASSERT_TRUE(SaveManager::Save());
    SaveManager::saveSlot = 3;  // a new game begun in the fourth slot
    // Load() also makes its slot the current one, so the next Save() goes to slot 1 and the file
    // of slot 3 is not created.
    ASSERT_TRUE(SaveManager::Load(1));
    TheParty().gold = 99;
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_FALSE(fs::exists(Slot(3)));
    // Reads the gold back from the file: had the save gone elsewhere, slot 1 would return the
    // earlier amount.
    ASSERT_TRUE(SaveManager::Load(1));
    EXPECT_EQ(TheParty().gold, 99);
}

TEST_F(SavedGame, TheInnsGuestsComeBackAndAnInnThatIsGoneIsPassedOver) {
    Character* guest = FirstGuest();
    ASSERT_NE(guest, nullptr);
    EncounterInn* inn = guest->home;
    ASSERT_TRUE(inn && inn->IsPatron(guest));
    SaveState state = SaveManager::BuildSaveState();
    // The unknown inn claims the same guest and comes first, so the load must pass over it and
    // still reach the real inn's record.
    state.inns->insert(state.inns->begin(), SaveInn{"Gone inn", {guest->Object().Name()}});
    WriteState(Slot(0), state);
    // Moves the guest out after the file was written, which leaves the return to the inn to the
    // load.
    ASSERT_TRUE(TheParty().AddToParty(guest));
    guest->LeaveHome();
    ASSERT_FALSE(inn->IsPatron(guest));
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_TRUE(inn->IsPatron(guest));
}

TEST_F(SavedGame, EverySavedEncounterAndInnOfTheSceneIsCollected) {
    const auto all = app->GetScene().Root().GetComponentsInChildren<IEncounterSerializable>(true);
    // Comparing the vectors checks order as well as membership.
    EXPECT_EQ(SaveManager::encounters, all);
    EXPECT_EQ(SaveManager::inns, app->GetScene().Root().GetComponentsInChildren<EncounterInn>(true));
    // Two empty lists would also be equal, so the content must be shown to hold at least one
    // chest.
    bool chests = false;
    for (IEncounterSerializable* encounter : all)
        chests |= dynamic_cast<EncounterTreasure*>(encounter) != nullptr;
    EXPECT_TRUE(chests);
    EXPECT_GE(SaveManager::inns.size(), 2u);  // the roster's and the one on the town map
}

TEST_F(SavedGame, ThePreviewOfEachSlotShowsItsAdventurerAndEmptySlotsShowNone) {
    Character& pc = Roster(SaveManager::PCName);
    SaveManager::saveSlot = 0;
    pc.characterName = "Ada";
    ASSERT_TRUE(SaveManager::Save());
    Character* companion = FirstGuest();
    ASSERT_TRUE(TheParty().AddToParty(companion));
    pc.characterName = "Bram";
    // Enough experience to make the expected level depend on GetCharacterLevel() rather than on a
    // fixed number.
    pc.xp = 5000;
    pc.sprite = CharacterManager::characterSprites.front()->sprite;
    SaveManager::saveSlot = 2;
    ASSERT_TRUE(SaveManager::Save());
    const auto previews = SaveManager::LoadSavePreviews();
    ASSERT_EQ(previews.size(), 4u);
    ASSERT_TRUE(previews[0] && previews[2]);
    EXPECT_FALSE(previews[1] || previews[3]);
    EXPECT_EQ(previews[0]->name, "Ada");
    EXPECT_EQ(previews[2]->name, "Bram");
    const std::string job = pc.characterTemplate->Object().Name();
    EXPECT_EQ(previews[0]->levelAndClass, "(Level 1 " + job + ")");
    EXPECT_EQ(previews[2]->levelAndClass,
              "(Level " + std::to_string(DataManager::GetCharacterLevel(5000)) + " " + job + ")");
    EXPECT_EQ(previews[2]->party[0], CharacterManager::characterSprites.front()->sprite);
    // Slot 0 was saved before the companion joined, so its second seat has no picture, while slot
    // 2 shows the companion's.
    EXPECT_EQ(previews[0]->party[1], nullptr);
    EXPECT_EQ(previews[2]->party[1], companion->sprite);
    EXPECT_NE(previews[0]->vignette, nullptr);
    // Without an argument the question covers the slots together: true while 0 and 2 are filled,
    // false once both are deleted.
    EXPECT_TRUE(SaveManager::SaveStateExists());
    EXPECT_TRUE(SaveManager::SaveStateExists(2));
    EXPECT_FALSE(SaveManager::SaveStateExists(1));
    SaveManager::Delete(0);
    SaveManager::Delete(2);
    EXPECT_FALSE(SaveManager::SaveStateExists());
}

// Start-up with files in the folder before the game begins.
class SavesAtStartUp : public LoadedGame {};

TEST_F(SavesAtStartUp, AnOldSingleSaveIsCopiedIntoTheFirstSlotOnlyWhenTheSlotIsFree) {
    const std::vector<uint8_t> old{1, 2, 3}, first{4, 5};
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Load() looks for them. The copy is compared byte for byte, so any content will do.
    std::ofstream(user / "vosk.sav", std::ios::binary).write("\1\2\3", 3);
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_EQ(Bytes(user / "vosk_1.sav"), old);
    EXPECT_EQ(Bytes(user / "vosk.sav"), old);
    // Ends the first start-up and prepares a second within the same test. The files are written
    // anew before Load(), this time with the first slot taken.
    TearDown();
    SetUp();
    std::ofstream(user / "vosk.sav", std::ios::binary).write("\1\2\3", 3);
    std::ofstream(user / "vosk_1.sav", std::ios::binary).write("\4\5", 2);
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_EQ(Bytes(user / "vosk_1.sav"), first);
    // Slots count from 0 and file names from 1.
    EXPECT_EQ(SaveManager::pathes[3], (user / "vosk_4.sav").string());
    EXPECT_EQ(SaveManager::PCName, "Player");
}

}  // namespace
