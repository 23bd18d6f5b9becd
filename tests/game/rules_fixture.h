// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "game/managers/character_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/world/party.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "support/scripted_random.h"

// A small scene built in code: a catalogue of item prototypes, adventurers and spells, and a party.
class RulesTest : public ::testing::Test {
protected:
    // Add creates components by type name, so both sets of types must be registered before a test
    // makes anything. The catalogue gets its own branch, which keeps prototypes apart from copies.
    RulesTest() {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        catalogue = &scene.Root().AddChild("Items");
    }
    // The two lists and the party pointer are static and refer to components of this scene. They
    // are cleared before the scene member is destroyed, or the next test would find dangling
    // pointers.
    ~RulesTest() override {
        Party::instance = nullptr;
        ItemManager::items.clear();
        CharacterManager::characters.clear();
    }

    // The cast is not checked: type must name a component that is a T, or the reference is
    // invalid.
    template <class T = rt::Component>
    T& Add(rt::SceneObject& object, const std::string& type) {
        return static_cast<T&>(object.Attach(registry.Create(type)));
    }

    // The default of 12 gives an attribute bonus of 0, so tests see only what they add.
    Character& MakeCharacter(const std::string& name, int attributes = 12,
                             const std::string& type = "Character") {
        auto& character = Add<Character>(scene.Root().AddChild(name), type);
        character.characterName = name;
        character.attributeStrength = character.attributeAccuracy = attributes;
        character.attributeToughness = character.attributeAwareness = attributes;
        character.hpFull = character.hpActual = 20;
        return character;
    }

    // A prototype in the catalogue; its charges are left as authored.
    Item& MakeItem(const std::string& name, WearableType type = WearableType::None, int level = 1,
                   std::vector<Group> groups = {Group::weapon}, const std::string& kind = "Item") {
        auto& item = Add<Item>(catalogue->AddChild(name), kind);
        item.itemName = name;
        item.type = type;
        item.level = level;
        item.groups = std::move(groups);
        item.isUsableBy = {CharacterClass::warrior, CharacterClass::ranger, CharacterClass::wizard};
        // Joining this list is what makes the prototype available to random draws.
        ItemManager::items.push_back(&item);
        return item;
    }

    Spell& MakeSpell(const std::string& name, SpellType type, int minAmount, int maxAmount,
                     const std::string& kind = "Spell") {
        auto& spell = Add<Spell>(scene.Root().AddChild(name), kind);
        spell.spellName = name;
        spell.type = type;
        spell.minAmount = minAmount;
        spell.maxAmount = maxAmount;
        return spell;
    }

    Party& MakeParty(std::vector<Character*> members) {
        auto& party = Add<Party>(scene.Root().AddChild("Party"), "Party");
        // Called by hand, and before the members join in the given order.
        party.Created();
        for (Character* member : members) party.AddToParty(member);
        return party;
    }

    // Scripts the random draws of one test, in order.
    static std::unique_ptr<ScopedRandom> Draws(std::vector<int> draws) {
        // The caller must keep the returned pointer; dropping it ends the script at once.
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    // Declared before the scene, which is given its address: members are destroyed in reverse, so
    // the registry outlives the scene.
    rt::ComponentRegistry registry;
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    rt::SceneObject* catalogue = nullptr;
};
