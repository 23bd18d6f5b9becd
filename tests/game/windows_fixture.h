// SPDX-License-Identifier: MIT
#pragma once

#include "game/console_fixture.h"
#include "game/managers/data_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/ui/cursor.h"
#include "game/windows_doubles.h"
#include "runtime/render/blink_animation.h"

// The console plus a text-window screen built in code: five list lines, seven cast slots, every
// slot, window and grid, two cursors, and a party of stand-ins.
class WindowsFixture : public ConsoleFixture {
protected:
    // Sets both how many list lines are built and how many Lines() reads back, so the two stay in
    // step.
    static constexpr int kLines = 5;

    // The base set-up comes first, then the screen's objects are built and wired, and only then is
    // the scene started. Reset runs last because it writes to the slots and cursors, which must
    // exist by then.
    void SetUp() override {
        ConsoleFixture::SetUp();
        auto& screen = scene.Root().AddChild("Screen");
        // Shifts the whole screen, so a slot's local position differs from its position in the
        // parent. Code that mixed up the two would put a cursor in the wrong place.
        screen.localPosition = {40, 0, 0};
        windows = &screen.AddComponent<ViewWindowManager>();
        BuildTexts(screen);
        BuildSlots(screen);
        BuildGrids(screen);
        cursor = &MakeCursor(screen, "Cursor");
        targeting = &MakeCursor(screen, "Targeting");
        StartScene();
        DataManager::cursor = cursor;
        DataManager::targetingCursor = targeting;
        // The manager gets a pointer to the fixture's own party, so a test can change members or
        // gold afterwards and the next draw sees it.
        ViewWindowManager::party = &party;
        windows->Reset();
    }

    void TearDown() override {
        // Static pointers would otherwise still refer to this test's cursors, party and manager
        // when the next test begins.
        DataManager::cursor = DataManager::targetingCursor = nullptr;
        ViewWindowManager::party = nullptr;
        ViewWindowManager::instance = nullptr;
    }

    // Builds one holder object with two child labels and connects both to the TextWithShadow,
    // which is needed before text can be set through it.
    TextWithShadow* MakeText(rt::SceneObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        auto& shadowed = object.AddComponent<TextWithShadow>();
        shadowed.text = &object.AddChild("Text").AddComponent<rt::TextLabel>();
        shadowed.textShadow = &object.AddChild("Shadow").AddComponent<rt::TextLabel>();
        return &shadowed;
    }
    rt::SpriteRenderer* MakeRenderer(rt::SceneObject& parent, const std::string& name, rt::Vec3 at = {}) {
        auto& object = parent.AddChild(name);
        object.localPosition = at;
        return &object.AddComponent<rt::SpriteRenderer>();
    }
    // The renderer and blink animation are put on the same object before the Cursor. Tests use the
    // cursor's animator, which is not assigned here, and fetch the renderer from the object.
    Cursor& MakeCursor(rt::SceneObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        object.AddComponent<rt::SpriteRenderer>().sprite = Picture(name);
        object.AddComponent<rt::BlinkAnimation>();
        return object.AddComponent<Cursor>();
    }

    void BuildTexts(rt::SceneObject& screen) {
        windows->text = MakeText(screen, "Main");
        windows->textGoldBackground = &screen.AddChild("GoldBackground");
        windows->textGold = MakeText(screen, "Gold");
        windows->smallInfoText = MakeText(screen, "Info");
        // The order of creation is the line number, so Line(0) reads "Line0".
        for (int i = 0; i < kLines; ++i)
            windows->inventoryItems.push_back(MakeText(screen, "Line" + std::to_string(i)));
        windows->compareWindow = &screen.AddChild("Compare");
        // The text is a child of the compare window, so the window must be created first, and the
        // text moves and hides with it.
        windows->compareWindowText = MakeText(*windows->compareWindow, "Text");
        windows->compareWindowPositionTop = &screen.AddChild("CompareTop");
        // A position away from the origin makes a window placed here distinguishable from one that
        // was never moved.
        windows->compareWindowPositionTop->localPosition = {2, 3, 0};
    }

    void BuildSlots(rt::SceneObject& screen) {
        windows->vignette = &screen.AddChild("Vignette");
        windows->vignette->AddComponent<rt::SpriteRenderer>();
        // The order of creation is the slot number. Slots stand one unit apart at height 2, so
        // slot 4 is at {4, 2, 0} and each slot has a position of its own for the cursor tests to
        // compare.
        for (int i = 0; i < 7; ++i)
            windows->vignetteCastSprites.push_back(
                MakeRenderer(screen, "Cast" + std::to_string(i), {i * 1.0f, 2, 0}));
        windows->weaponRenderer = MakeRenderer(screen, "WeaponIcon");
        windows->shieldRenderer = MakeRenderer(screen, "ShieldIcon");
        windows->hatRenderer = MakeRenderer(screen, "HatIcon");
        windows->armorRenderer = MakeRenderer(screen, "ArmorIcon");
        windows->amuletRenderer = MakeRenderer(screen, "AmuletIcon");
        windows->weaponText = MakeText(screen, "WeaponText");
        windows->shieldText = MakeText(screen, "ShieldText");
        windows->hatText = MakeText(screen, "HatText");
        windows->armorText = MakeText(screen, "ArmorText");
        windows->amuletText = MakeText(screen, "AmuletText");
        // Each kind of empty slot gets its own picture name, so a test can tell which placeholder
        // a renderer shows.
        windows->weaponEmptySprite = Picture("no weapon");
        windows->shieldEmptySprite = Picture("no shield");
        windows->hatEmptySprite = Picture("no hat");
        windows->armorEmptySprite = Picture("no armour");
        windows->amuletEmptySprite = Picture("no amulet");
        windows->inventorySelectedItem = MakeRenderer(screen, "SelectedItem");
    }

    void BuildGrids(rt::SceneObject& screen) {
        windows->letterParentObject = &screen.AddChild("Letters");
        // Makes fourteen letters, A to N, each a child of the parent object and already showing
        // its own character.
        for (char c : std::string("ABCDEFGHIJKLMN"))
            MakeText(*windows->letterParentObject, std::string(1, c))->SetText(std::string(1, c));
        auto& formation = screen.AddChild("Formation");
        windows->formationSpriteRenderer = &formation.AddComponent<rt::SpriteRenderer>();
        for (int p = 0; p < 6; ++p) {
            rt::SpriteRenderer* portrait =
                MakeRenderer(formation, "Place" + std::to_string(p), {p * 1.0f, -3, 0});
            windows->formationCharacterSpriteRenderers.push_back(portrait);
            // The turn label hangs under its portrait and is added in the same pass, so index p
            // means the same place in both lists and the label follows the portrait.
            windows->formationTurnOrder.push_back(MakeText(portrait->Object(), "Turn"));
        }
        windows->turnOrderSpriteRenderer = MakeRenderer(screen, "TurnStrip");
        for (int t = 0; t < 3; ++t)
            windows->turnOrderCharacterSpriteRenderers.push_back(
                MakeRenderer(screen, "Turn" + std::to_string(t)));
        // Text and portrait are added together, so index k refers to the same overview row in both
        // lists.
        for (int k = 0; k < 3; ++k) {
            windows->partyOverviewMembers.push_back(MakeText(screen, "Overview" + std::to_string(k)));
            windows->partyOverviewPortraitMembers.push_back(
                MakeRenderer(screen, "Portrait" + std::to_string(k)));
        }
    }

    // What a line or window shows, as the player reads it.
    static std::string Shows(const TextWithShadow* label) { return label->text->text; }
    // Reads the front label only; the shadow's colour is not looked at.
    static rt::Color ColorOf(const TextWithShadow* label) { return label->text->color; }
    // The index is not checked, so i must be from 0 to kLines - 1.
    std::string Line(int i) const { return Shows(windows->inventoryItems[i]); }
    rt::Color LineColor(int i) const { return ColorOf(windows->inventoryItems[i]); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> shown;
        for (int i = 0; i < kLines; ++i) shown.push_back(Line(i));
        return shown;
    }
    rt::SpriteRenderer* Slot(int i) const { return windows->vignetteCastSprites[i]; }
    // The picture a cast slot shows, or "" when it is switched off.
    std::string SlotShows(int i) const {
        // Both conditions matter: a disabled slot may still hold an old sprite, and an enabled one
        // may hold none. Either way the result is "".
        return Slot(i)->enabled && Slot(i)->sprite ? Slot(i)->sprite->source : "";
    }

    // Expected colours come from the same palette lookup that DataManager offers, so tests need no
    // colour values of their own.
    static rt::Color Yellow() { return DataManager::GetColor(C64Color::yellow); }
    static rt::Color White() { return DataManager::GetColor(C64Color::white); }
    static rt::Color Grey() { return DataManager::GetColor(C64Color::lightgray); }

    // These three pointers are set in SetUp and refer to components attached to scene objects, so
    // the fixture does not delete them.
    ViewWindowManager* windows = nullptr;
    Cursor* cursor = nullptr;
    Cursor* targeting = nullptr;
    FakeParty party;
};
