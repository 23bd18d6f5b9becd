// SPDX-License-Identifier: MIT
#include "app/fight_simulation.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <vector>

#include "app/game_app.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/level_up_info.h"
#include "game/views/exploration_view.h"
#include "game/views/level_up_view.h"
#include "game/views/victory_view.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/quick_start.h"
#include "game/world/region.h"
#include "game/world/tile_data.h"
#include "platform/headless/headless_platform.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/tilemap/tilemap.h"

namespace {

// A fight that has not ended after ten minutes of play is called off.
constexpr int kFrameLimit = 60 * 60 * 10;
constexpr int kItemDraws = 40;  // random items offered to each member when the party is fitted out

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char may hold for letters outside
    // ASCII, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The comparison ignores case. Names passed over are gathered in `known`, which is the full list
// only when nothing matched, and that is when the caller prints it.
Region* FindRegion(const std::string& name, std::string* known) {
    for (Region* region : MapManager::regions) {
        if (!region) continue;
        if (Lower(region->Object().Name()) == Lower(name)) return region;
        *known += (known->empty() ? "" : ", ") + region->Object().Name();
    }
    return nullptr;
}

// The ground of every cell of the region, once per cell: a random fight of the region breaks out on
// one of them, so grounds come up as often as the region has them.
std::vector<TileData*> GroundsOf(const Region& region) {
    // With 30 cells of grass and 10 of forest the list has 40 entries, and an even draw from it
    // gives grass three times out of four.
    std::vector<TileData*> grounds;
    const rt::Tilemap* ground = MapManager::groundTilemapStatic;
    if (!ground) return grounds;
    const rt::CellBounds b = ground->Bounds();
    ground->ForEachTile(0, b.min.x, b.min.y, b.max.x, b.max.y,
                        [&](const rt::Cell& cell, const rt::Tile* tile) {
                            if (MapManager::GetRegion(cell) != &region) return;
                            // Tiles without a record are left out, so the list holds no null.
                            if (TileData* data = MapManager::GetTileData(tile)) grounds.push_back(data);
                        });
    return grounds;
}

// Every member at the level, with what its level-ups would have given, and gear of that level.
void PrepareParty(rt::Scene& scene, Party& party, int level) {
    for (Character* member : party.Members()) {
        // Levels are gained one at a time, with the experience set before each level-up is
        // applied. From level 1 to 3, next is 2 and then 3, using levels[1] and levels[2]. A
        // member already at the level or above is left alone.
        for (int next = member->level() + 1; next <= level; ++next) {
            member->xp = DataManager::levels[static_cast<size_t>(next - 1)];
            LevelUpInfo(member, next).Do();
        }
        // A draw may give no item. The first one that fits a free slot is kept, and later ones for
        // that slot are refused.
        for (int draw = 0; draw < kItemDraws; ++draw) {
            Item* item = ItemManager::GetRandomItem(level, level, nullptr);
            if (!item) continue;
            if (member->CanEquip(item) && !member->IsEquipped(item->type)) {
                member->AddItem(item, false, true);
                member->Equip(item, false);
            } else {
                // An item nobody wears would stay in the scene, so it is destroyed here.
                scene.Destroy(item->Object());
            }
        }
    }
}

// Back to the state every fight starts from: whole, rested, without effects, gold or new experience.
void ResetParty(Party& party, const std::vector<int>& experience) {
    // Experience is matched to members by position, so the list must have been taken from the same
    // party in the same order.
    party.Revive();
    party.gold = 0;
    const std::vector<Character*> members = party.Members();
    for (size_t i = 0; i < members.size(); ++i) {
        members[i]->effects.clear();
        members[i]->xp = experience[i];
    }
}

// A party with 10 of 12 and 0 of 8 hit points is missing 2 + 8 = 10.
int HitPointsMissing(Party& party) {
    int missing = 0;
    for (const Character* member : party.Members()) missing += member->hpFull - member->hpActual;
    return missing;
}

// Leaves the victory screen and whatever it opened without taking anything or learning anything.
void LeaveResolution(GameApp& app, HeadlessPlatform& platform) {
    // The items are destroyed before the list is cleared, since the list is how they are found.
    // The view goes straight back to exploration, pending level-ups are dropped, and one frame
    // runs in that state before the next fight is set up.
    for (Item* item : CombatView::itemsInstantiated)
        if (item) app.GetScene().Destroy(item->Object());
    CombatView::itemsInstantiated.clear();
    GameManager::view = ExplorationView::instance;
    LevelUpView::Discard();
    app.Frame(platform, false);
}

// One fight from its set-up to its end; adds what it came to.
void Fight(GameApp& app, HeadlessPlatform& platform, CombatEncounter& encounter, FightTally& tally) {
    CombatView& view = *CombatView::instance;
    view.SetupCombat(&encounter);
    GameManager::PushView(&view);
    int lastTurn = CombatView::selectedCombatantID;
    int frames = 0;
    // The fight is over when another view takes the combat view's place. The frame count ends one
    // that never gets there.
    while (GameManager::GetView() == &view && frames++ < kFrameLimit) {
        app.Frame(platform, false);
        // Within a round the combatant numbers go up, so a drop marks a new round. Turns 0, 2, 5,
        // 1 contain one drop; with the final round added after the loop they count as 2.
        if (CombatView::selectedCombatantID < lastTurn) ++tally.rounds;
        lastTurn = CombatView::selectedCombatantID;
    }
    ++tally.fights;
    ++tally.rounds;  // the round the fight ended in
    Party& party = *Party::instance;
    // The losses must be read now: the caller's ResetParty heals the party after this function
    // returns.
    tally.hitPointsLost += HitPointsMissing(party);
    VictoryView* victory = VictoryView::instance;
    if (!victory || GameManager::GetView() != victory) {  // called off, or no victory screen
        ++tally.calledOff;
    } else if (victory->won) {
        ++tally.won;
        tally.gold += victory->gold;
        tally.experience += victory->experience;
    } else {
        ++tally.lost;
    }
    LeaveResolution(app, platform);
}

// The title gives the lowest and highest level in the region's table, or 0-0 when the table is
// empty.
std::string RegionTitle(const Region& region) {
    std::vector<int> levels;
    for (const RandomEncounter& row : region.randomEncounters) levels.push_back(row.level);
    std::sort(levels.begin(), levels.end());
    return "region " + region.Object().Name() + " (fight levels " +
           std::to_string(levels.empty() ? 0 : levels.front()) + "-" +
           std::to_string(levels.empty() ? 0 : levels.back()) + ")";
}

void Print(const FightSimulation& simulation, const std::string& title, const FightTally& t,
           std::ostream& out) {
    // Rolls without a fight are taken out of the averages. Of 100 rolls with 20 empty and 60 won,
    // 80 were fought and 75.0 % won. The minimum of 1 avoids dividing by zero when no roll gave a
    // fight.
    const int fought = t.fights - t.noFight;
    const double n = std::max(fought, 1);
    out << std::fixed << std::setprecision(1) << title << ", party level " << simulation.partyLevel << ", "
        << fought << " fights";
    if (t.noFight > 0) out << " (and " << t.noFight << " rolls that gave none)";
    out << "\nwon " << t.won << " (" << 100.0 * t.won / n << " %), lost " << t.lost << ", called off "
        << t.calledOff << "\nper fight: rounds " << t.rounds / n << ", hit points lost "
        << t.hitPointsLost / n << " of " << t.partyHitPoints << ", experience " << t.experience / n
        << " each, gold " << t.gold / n << '\n';
}

// The process-wide switches a simulation turns on, turned back when it ends.
class SimulationSwitches {
public:
    // fastCombat is remembered and put back as it was, while partyPlayedByAI ends as false. The
    // destructor does this however the simulation returns.
    SimulationSwitches() : fastCombat_(GameManager::fastCombat) {
        GameManager::fastCombat = true;
        CombatView::partyPlayedByAI = true;
    }
    ~SimulationSwitches() {
        GameManager::fastCombat = fastCombat_;
        CombatView::partyPlayedByAI = false;
    }
    // Copying is ruled out because the end of a copy would turn the switches back while the
    // simulation still runs.
    SimulationSwitches(const SimulationSwitches&) = delete;
    SimulationSwitches& operator=(const SimulationSwitches&) = delete;

private:
    bool fastCombat_;
};

// Where the fights come from: a region's table on its own grounds, or one fixed fight over and over.
struct FightSource {
    Region* region = nullptr;
    std::vector<TileData*> grounds;
    CombatEncounter* fixed = nullptr;
    std::string title;

    CombatEncounter* Next() const {
        // A fixed fight takes precedence. Without one, region must be set and grounds must not be
        // empty, which FindRegionFights ensures by returning an error otherwise.
        if (fixed) return fixed;
        TileData* ground =
            grounds[static_cast<size_t>(rt::Random::Range(0, static_cast<int>(grounds.size())))];
        // A ground without a row of the table, or without monsters of its groups, has no fight.
        return region->GetRandomEncounter(ground, nullptr);
    }
};

// Like FindRegionFights, fills in the source and returns an empty string, or returns the message
// to show.
std::string FindFixedFight(rt::Scene& scene, const std::string& path, FightSource& source) {
    rt::SceneObject* object = scene.Root().Find(path);
    if (!object) return "no scene object at '" + path + "'";
    source.fixed = object->GetComponent<CombatEncounter>();
    if (!source.fixed) return "'" + path + "' is not a fight (it has no CombatEncounter)";
    source.title = "fight " + path;
    return {};
}

std::string FindRegionFights(const std::string& name, FightSource& source) {
    std::string known;
    source.region = FindRegion(name, &known);
    if (!source.region) return "no region named '" + name + "' (there are: " + known + ")";
    source.grounds = GroundsOf(*source.region);
    if (source.grounds.empty()) return "region " + source.region->Object().Name() + " has no ground";
    source.title = RegionTitle(*source.region);
    return {};
}

}  // namespace

std::string SimulateFights(GameApp& app, const FightSimulation& simulation, std::ostream& out,
                           FightTally* result) {
    if (simulation.fights <= 0) return "--simulate-fights needs a number of fights above 0";
    // The highest level allowed is one less than the number of entries in levels, which keeps the
    // lookups in PrepareParty within the table.
    if (simulation.partyLevel < 1 || simulation.partyLevel > static_cast<int>(DataManager::levels.size()) - 1)
        return "--party-level needs 1 to 12";
    if (simulation.fight.empty() && simulation.region.empty()) return "name a --region or a --fight";
    // The quick start comes before the instance checks and the search for fights, which look at
    // the scene it has set up.
    if (auto error = QuickStart()) return *error;
    if (!CombatView::instance || !Party::instance) return "the scene has no combat view or party";
    FightSource source;
    const std::string error = simulation.fight.empty()
                                  ? FindRegionFights(simulation.region, source)
                                  : FindFixedFight(app.GetScene(), simulation.fight, source);
    if (!error.empty()) return error;

    HeadlessPlatform platform(576, 1024);
    // The switches are turned on after the last error return, so a refused simulation does not
    // touch them.
    const SimulationSwitches switches;
    Party& party = *Party::instance;
    PrepareParty(app.GetScene(), party, simulation.partyLevel);
    // Experience is noted after the level-ups, so each reset returns the members to what their
    // level needs and not to what they started with.
    std::vector<int> experience;
    for (const Character* member : party.Members()) experience.push_back(member->xp);
    FightTally tally;
    ResetParty(party, experience);
    // The party's full hit points, summed after the first reset, are the figure that the average
    // loss is printed against.
    for (const Character* member : party.Members()) tally.partyHitPoints += member->hpFull;
    for (int i = 0; i < simulation.fights; ++i) {
        CombatEncounter* encounter = source.Next();
        if (!encounter) {
            // An empty roll still counts towards the number asked for, so the loop always ends
            // after that many rolls; Print subtracts it again.
            ++tally.fights;
            ++tally.noFight;
            continue;
        }
        Fight(app, platform, *encounter, tally);
        // Without this, wounds, effects and experience from one fight would carry over into the
        // next and skew the averages.
        ResetParty(party, experience);
    }
    Print(simulation, source.title, tally, out);
    if (result) *result = tally;
    return {};
}
