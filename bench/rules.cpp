// SPDX-License-Identifier: MIT
// The rules' hot paths: drawing loot from a full catalogue, and the character sheet.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"
#include "runtime/core/random.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace {

// A scene with a catalogue of prototypes spread over every level, kind and a handful of groups, and a
// party of three carrying a few items each.
class RulesWorld {
public:
    explicit RulesWorld(int prototypes) {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        // A fixed seed gives each run the same sequence of random draws.
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(7));
        auto& catalogue = scene.Root().AddChild("Items");
        for (int k = 0; k < prototypes; ++k) {
            auto& item = Make<Item>(catalogue.AddChild("Item " + std::to_string(k)), "Item");
            item.itemName = "Item " + std::to_string(k);
            // The fields cycle with different periods so that they mix. For k = 50: type 2, level
            // 3, rarity 100 + 1850 % 900 = 150, legendary, groups 23 and 26. When k is a multiple
            // of 9 both groups coincide, as for k = 9, where 63 % 27 is 9 again.
            item.type = static_cast<WearableType>(k % 6);
            item.level = 1 + k % 12;
            item.rarity = 100 + (k * 37) % 900;
            item.legendary = k % 50 == 0;
            item.groups = {static_cast<Group>(k % 27), static_cast<Group>((k * 7) % 27)};
            item.armorClass = item.type == WearableType::Weapon ? 0 : 1 + k % 3;
            item.meleeMaxDamage = item.type == WearableType::Weapon ? 4 + k % 9 : 0;
            item.isUsableBy = {CharacterClass::warrior, CharacterClass::ranger};
            // The static list holds plain pointers to items that the scene owns, so it must not
            // outlive this world.
            ItemManager::items.push_back(&item);
        }
        party = &Make<Party>(scene.Root().AddChild("Party"), "Party");
        party->Created();
        for (int m = 0; m < 3; ++m) {
            auto& member = Make<Character>(scene.Root().AddChild("Member " + std::to_string(m)), "Character");
            member.attributeStrength = member.attributeAccuracy = 13 + m;
            member.attributeToughness = member.attributeAwareness = 11 + m;
            member.hpFull = member.hpActual = 20;
            member.xp = 2500;
            party->AddToParty(&member);
            members.push_back(&member);
        }
    }
    // Runs before the scene member is destroyed, so the statics are reset while their objects
    // still exist. Without this the next world would append its items behind dangling pointers.
    ~RulesWorld() {
        ItemManager::items.clear();
        Party::instance = nullptr;
    }

    // The cast is unchecked: the registered name in type must create a T.
    template <class T>
    T& Make(rt::SceneObject& object, const std::string& type) {
        return static_cast<T&>(object.Attach(registry.Create(type)));
    }

    // Declared before the scene, which is given its address, so it is built first and destroyed
    // last.
    rt::ComponentRegistry registry;
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    Party* party = nullptr;
    std::vector<Character*> members;
};

void GetRandomItem(benchmark::State& state) {
    RulesWorld world(static_cast<int>(state.range(0)));
    // Each member gets items 0, 50, 100 and 150, which needs a catalogue of at least 151
    // prototypes.
    for (Character* member : world.members)
        for (int k = 0; k < 4; ++k) member->AddItem(ItemManager::items[k * 50], true, false);
    const std::vector<Group> groups{Group::weapon, Group::armour, Group::jewel, Group::potion,
                                    Group::dungeon};
    std::vector<Item*> drawn;
    int level = 0;
    for (auto _ : state) {
        // Both level arguments run together from 1 to 12, the same range as the catalogue's
        // levels.
        Item* item = ItemManager::GetRandomItem(1 + level % 12, 1 + level % 12, groups);
        benchmark::DoNotOptimize(item);
        ++level;
        if (item) drawn.push_back(item);
        // Drawn items are scene objects and would pile up over the run. They are destroyed in
        // batches of 64 with the clock stopped; a draw that yields null is not counted, and a last
        // partial batch goes with the scene.
        if (drawn.size() == 64) {
            state.PauseTiming();
            for (Item* copy : drawn) world.scene.Destroy(copy->Object());
            world.scene.Tick(0);
            drawn.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(GetRandomItem)->Arg(500);

void GetDescriptionFull(benchmark::State& state) {
    RulesWorld world(60);
    Character& hero = *world.members[0];
    hero.abilities = {Ability::inspired};
    hero.inspiredBy = {world.members[1], world.members[2]};
    // One item for each slot: the break leaves only the inner loop, so the first prototype of a
    // type is added to the hero and the copy that AddItem returns is equipped.
    for (WearableType type : {WearableType::Weapon, WearableType::Shield, WearableType::Hat,
                              WearableType::Armour, WearableType::Amulet})
        for (Item* prototype : ItemManager::items)
            if (prototype->type == type) {
                hero.Equip(hero.AddItem(prototype, true, false), true);
                break;
            }
    // Effects, inspiration and equipment are all set before the loop, so only building the text is
    // timed.
    hero.AddEffect(SpellEffect::Protected, 2, 3);
    hero.AddEffect(SpellEffect::Resistant, 1, 3);
    for (auto _ : state) benchmark::DoNotOptimize(hero.GetDescriptionFull());
}
BENCHMARK(GetDescriptionFull);

}  // namespace
