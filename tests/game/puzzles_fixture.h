// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/puzzle/switchable.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "world_fixture.h"

// A switchable that writes what it is told into a shared log.
class LoggedSwitchable : public rt::Component, public ISwitchable {
public:
    std::vector<std::string>* log = nullptr;
    bool on = false;
    void SetSwitchState(bool active) override {
        on = active;
        log->push_back(Object().Name() + (active ? " on" : " off"));
    }
    bool GetSwitchState() override { return on; }
    void FlipSwitch() override {
        on = !on;
        log->push_back(Object().Name() + " flip");
    }
};

// The test world with two more kinds of ground, a shut door ("shut", blocks the way) and an open one
// ("open", land), and the exploration view current once the world is started. The party stands at
// (5, 5) with two members of strength 12.
class PuzzleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& records = *manager->tileDataParent;
        Record(records, "Shut", {MakeTile("shut")}, C64Color::brown, false, false);
        Record(records, "Open", {MakeTile("open")}, C64Color::gray, true, false);
        auto& viewObject = scene.Root().AddChild("Exploration");
        view = &viewObject.AddComponent<ExplorationView>();
        view->mapManager = manager;
        puzzles = &scene.Root().AddChild("Puzzles");
        ada = &Member("Ada", 20);
        bo = &Member("Bo", 20);
        ada->attributeStrength = bo->attributeStrength = 12;
    }
    void TearDown() override {
        ExplorationView::encounter = nullptr;
        WorldTest::TearDown();
    }

    void Explore() {
        StartWorld({ada, bo});
        GameManager::view = view;
        GameManager::explorationView = view;
        view->StartView(nullptr);
    }
    // Presses a keypad button the way the console does and lets the frame's trigger contacts follow.
    void Press(int button) {
        GameManager::OnButton(button);
        Step();
    }
    void Walk(const std::string& moves) {
        for (char move : moves) Press(move == 'u' ? 1 : move == 'd' ? 7 : move == 'l' ? 3 : 5);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int k = 0; k < 9; ++k) labels.push_back(buttons[k]->active ? LabelText(k) : "");
        return labels;
    }

    // An object standing in the middle of a cell, with a trigger area when the party is to meet it.
    rt::SceneObject& At(const std::string& name, int x, int y, bool trigger = true,
                        rt::SceneObject* parent = nullptr) {
        auto& object = (parent ? *parent : *puzzles).AddChild(name);
        object.localPosition = {x + 0.5f, y + 0.5f, 0};
        if (trigger) object.AddComponent<rt::TriggerArea>();
        return object;
    }
    template <class T>
    T& Made(rt::SceneObject& object, const std::string& type) {
        return dynamic_cast<T&>(object.Attach(registry.Create(type)));
    }
    const rt::Tile* TileAt(int x, int y) const { return ground->GetTile({x, y, 0}); }
    std::string TileName(int x, int y) const {
        const rt::Tile* tile = TileAt(x, y);
        return tile ? tile->name : "";
    }

    ExplorationView* view = nullptr;
    rt::SceneObject* puzzles = nullptr;
    Character* ada = nullptr;
    Character* bo = nullptr;
    std::vector<std::string> log;
};
