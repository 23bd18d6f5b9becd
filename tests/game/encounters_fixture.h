// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_mini_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/windows_fixture.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "support/scripted_random.h"

// The view encounters are opened from: it only notes when it is current again.
class ExplorationStandIn : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool act) override {
        if (act) ++reactivated;
    }
    void OnButton(int) override {}
    int reactivated = 0;
};

// The text-window screen and keypad, a real party of adventurers with a purse (whose cell shows the
// world's default picture, "cell"), a catalogue of item templates, the secrets counter, and an
// exploration view to open encounters from.
class EncountersFixture : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        catalogue = &scene.Root().AddChild("Items");
        encounters = &scene.Root().AddChild("Encounters");
        Activated<EncounterMiniManager>(encounters->AddChild("Secrets"), "EncounterMiniManager");
        world = &scene.Root().AddChild("World");
        darkness = &world->AddChild("Darkness");
        darkness->SetActive(false);
        mapManager = &Made<MapManager>(*world, "MapManager");
        mapManager->defaultVignette = Picture("cell");
        mapManager->darkness = darkness;
        scene.Activate(*world);
        hero = &MakeCharacter("Hero");
        partyObject = &Made<Party>(scene.Root().AddChild("Party"), "Party");
        partyObject->mapManager = mapManager;
        scene.Activate(partyObject->Object());
        partyObject->AddToParty(hero);
        partyObject->gold = 30;
        GameManager::view = &exploration;
        GameManager::explorationView = &exploration;
    }

    void TearDown() override {
        InventoryView::instance = nullptr;
        SelectTargetView::instance = nullptr;
        GameManager::view = nullptr;
        GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        ItemManager::items.clear();
        MapManager::instance = nullptr;
        MapManager::currentMap = nullptr;
        MapManager::darknessObject = nullptr;
        MapManager::maps.clear();
        WindowsFixture::TearDown();
    }

    // A component made by the registry (as scene data makes it) and brought to life in the running scene.
    template <class T>
    T& Made(rt::SceneObject& object, const std::string& type) {
        return dynamic_cast<T&>(object.Attach(registry.Create(type)));
    }
    template <class T>
    T& Activated(rt::SceneObject& object, const std::string& type) {
        T& component = Made<T>(object, type);
        scene.Activate(object);
        return component;
    }
    template <class T>
    T& MakeEncounter(const std::string& type, const std::string& name = "") {
        return Activated<T>(encounters->AddChild(name.empty() ? type : name), type);
    }

    Character& MakeCharacter(const std::string& name) {
        auto& character = Activated<Character>(scene.Root().AddChild(name), "Character");
        character.characterName = name;
        character.attributeStrength = character.attributeAccuracy = 12;
        character.attributeToughness = character.attributeAwareness = 12;
        character.hpFull = character.hpActual = 20;
        character.spFull = character.spActual = 6;
        character.sprite = Picture(name + " on the map");
        return character;
    }
    Character& Recruit(const std::string& name) {
        Character& companion = MakeCharacter(name);
        partyObject->AddToParty(&companion);
        return companion;
    }

    // The inventory screen and its target selector, which encounters open to trade, loot and hand
    // things over, with the pile character that holds a shop's wares or a loot.
    void MakePacks() {
        auto& views = scene.Root().AddChild("Views");
        inventory = &views.AddChild("Inventory").AddComponent<InventoryView>();
        selector = &views.AddChild("Selector").AddComponent<SelectTargetView>();
        pile = &Made<Character>(views.AddChild("Pile"), "Character");
        inventory->emptyCharacterForDrop = pile;
        scene.Activate(views);
    }

    Item& MakeTemplate(const std::string& name) {
        auto& item = Activated<Item>(catalogue->AddChild(name), "Item");
        item.itemName = name;
        ItemManager::items.push_back(&item);
        return item;
    }

    void Open(IEncounter& encounter) { GameManager::PushView(&encounter); }
    static void Press(int button) { GameManager::OnButton(button); }
    bool Current(const IView& view) const { return GameManager::GetView() == &view; }

    // The nine labels as the player sees them, "-" for a button without a function.
    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    static std::vector<std::string> Only(int button, const std::string& label) {
        std::vector<std::string> labels(9, "-");
        labels[button] = label;
        return labels;
    }
    std::string MainText() const { return Shows(windows->text); }
    std::string VignetteShows() const {
        auto* renderer = windows->vignette->GetComponent<rt::SpriteRenderer>();
        return windows->vignette->ActiveSelf() && renderer->sprite ? renderer->sprite->source : "";
    }
    // What figure k shows, and whether it is mirrored.
    std::string FigureShows(int k) const { return SlotShows(k + 3); }
    bool FigureFlipped(int k) const { return Slot(k + 3)->flipX; }

    std::vector<std::string> Carried(const Character& character) const {
        std::vector<std::string> names;
        for (const Item* item : character.inventory) names.push_back(item->itemName);
        return names;
    }

    static std::unique_ptr<ScopedRandom> Draws(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    rt::SceneObject* catalogue = nullptr;
    rt::SceneObject* encounters = nullptr;
    rt::SceneObject* world = nullptr;
    rt::SceneObject* darkness = nullptr;
    MapManager* mapManager = nullptr;
    Character* hero = nullptr;
    Party* partyObject = nullptr;
    ExplorationStandIn exploration;
    InventoryView* inventory = nullptr;  // with MakePacks
    SelectTargetView* selector = nullptr;
    Character* pile = nullptr;
};
