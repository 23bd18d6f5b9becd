// SPDX-License-Identifier: MIT
#include "game/views/menu_view.h"

#include <gtest/gtest.h>

#include "game/managers/text_container.h"
#include "game/settings_fixture.h"
#include "game/stand_in_view.h"
#include "game/views/alert_view.h"
#include "game/windows_fixture.h"

namespace {

using Labels = std::vector<std::string>;

class MenuViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        world = std::make_unique<SettingsWorld>(scene.Root());
        party.members[0] = &hero;
        party.cell = Picture("town");
        auto& views = scene.Root().AddChild("Views");
        menu = &views.AddChild("Menu").AddComponent<MenuView>();
        menu->Created();
        const char* icons[] = {"music", "sound", "exit", "fast", "compare", "path", "autosave", "map"};
        // Paired by index with the names above, so both lists must keep the same order. The names
        // come back as the sprite source that Icon() reads; their order is not that of the menu
        // lines.
        rt::SpriteRef* fields[] = {&menu->musicSprite,       &menu->soundSprite,
                                   &menu->exitSprite,        &menu->fastCombatSprite,
                                   &menu->compareViewSprite, &menu->pathfindingSprite,
                                   &menu->autosaveSprite,    &menu->mapSprite};
        for (int k = 0; k < 8; ++k) *fields[k] = Picture(icons[k]);
        auto& alert = views.AddChild("Alert").AddComponent<AlertView>();
        alert.Created();
        GameManager::titleViewStatic = &title;
        AudioManager::musicVolume(1);
        AudioManager::soundVolume(1);
    }
    // The statics point at views owned by this fixture and its scene, so they are cleared before
    // those go. The settings world was built on the scene's root and is therefore released before
    // the base fixture is torn down.
    void TearDown() override {
        GameManager::view = nullptr;
        GameManager::titleViewStatic = nullptr;
        world.reset();
        WindowsFixture::TearDown();
    }
    // Sets the current view directly, so that the menu finds the given screen below it when it is
    // pushed.
    void OpenFrom(StandInView& below) {
        GameManager::view = &below;
        GameManager::PushView(menu);
    }
    void Press(int button) { GameManager::OnButton(button); }
    std::string MainText() const { return Shows(windows->text); }
    // Gives an empty string both when the icon is hidden and when it has no sprite.
    std::string Icon() const {
        rt::SpriteRenderer* icon = windows->inventorySelectedItem;
        return icon->Object().ActiveSelf() && icon->sprite ? icon->sprite->source : "";
    }

    std::unique_ptr<SettingsWorld> world;
    MenuView* menu = nullptr;
    StandInView title, exploration;
    FakeCombatant hero{"Hero"};
};

TEST_F(MenuViewTest, FromTheTitleSevenLinesWithoutThePartyAndDownOnTheLastWrapsToTheFirst) {
    OpenFrom(title);
    EXPECT_FALSE(menu->canExit);
    EXPECT_EQ(MainText(), TextContainer::Yellow("Music volume: 100%") +
                              "\nSound volume: 100%\n\nFast combat: OFF\nItem compare window: ON\n"
                              "New level closes map: ON\n\nAutosave: OFF\nBetter AI pathfinding: OFF\n");
    EXPECT_EQ(SlotShows(2), "");  // no party figures over the title
    // The lines are 0 to 6: six presses of Down reach 6, the seventh wraps to 0, and Up from there
    // goes back to 6.
    for (int k = 0; k < 6; ++k) Press(7);
    EXPECT_EQ(menu->selected, 6);
    Press(7);
    EXPECT_EQ(menu->selected, 0);
    Press(1);
    EXPECT_EQ(menu->selected, 6);
}

TEST_F(MenuViewTest, DuringAGameTheReturnToTheTitleIsTheEighthLineOverTheParty) {
    OpenFrom(exploration);
    EXPECT_TRUE(menu->canExit);
    EXPECT_EQ(SlotShows(2), "Hero");
    EXPECT_TRUE(windows->vignette->ActiveSelf());
    Press(1);
    EXPECT_EQ(menu->selected, 7);
    // The search text starts with the end of the line before, which proves that the return line
    // comes right after the last toggle.
    EXPECT_NE(MainText().find("OFF\n" + TextContainer::Yellow("   Return to main menu") + "\n"),
              std::string::npos);
    EXPECT_EQ(Buttons(), (Labels{"Keys", "Up", "-", "-", "Exit", "-", "-", "Down", "Back"}));
    EXPECT_EQ(Icon(), "exit");
}

TEST_F(MenuViewTest, WithoutATitleToGoBackToThereIsNoReturn) {
    GameManager::titleViewStatic = nullptr;
    OpenFrom(exploration);
    EXPECT_FALSE(menu->canExit);
    EXPECT_EQ(SlotShows(2), "Hero");
    Press(1);
    EXPECT_EQ(menu->selected, 6);
}

TEST_F(MenuViewTest, EachLineHasItsButtonsAndItsIcon) {
    struct Case {
        int line;
        Labels buttons;
        const char* icon;
    };
    // The cases run in menu order because each round ends with one press of Down. Both volumes
    // start at 100, so the first two lines offer a minus on button 3 but no plus on button 5.
    const Case cases[] = {
        {0, {"Keys", "Up", "-", "<b>-</b>", "-", "-", "-", "Down", "Back"}, "music"},
        {1, {"Keys", "Up", "-", "<b>-</b>", "-", "-", "-", "Down", "Back"}, "sound"},
        {2, {"Keys", "Up", "-", "-", "Toggle", "-", "-", "Down", "Back"}, "fast"},
        {3, {"Keys", "Up", "-", "-", "Toggle", "-", "-", "Down", "Back"}, "compare"},
        {4, {"Keys", "Up", "-", "-", "Toggle", "-", "-", "Down", "Back"}, "map"},
        {5, {"Keys", "Up", "-", "-", "Toggle", "-", "-", "Down", "Back"}, "autosave"},
        {6, {"Keys", "Up", "-", "-", "Toggle", "-", "-", "Down", "Back"}, "path"},
    };
    OpenFrom(exploration);
    for (const Case& c : cases) {
        EXPECT_EQ(menu->selected, c.line);
        EXPECT_EQ(Buttons(), c.buttons) << "line " << c.line;
        EXPECT_EQ(Icon(), c.icon) << "line " << c.line;
        Press(7);
    }
}

TEST_F(MenuViewTest, KeysShowsTheHelpOnTheKeysOverTheMenu) {
    OpenFrom(exploration);
    Press(0);
    EXPECT_TRUE(helpOverlay->ActiveSelf());
    EXPECT_EQ(GameManager::view, menu);
}

TEST_F(MenuViewTest, ToggleFlipsTheOptionOfTheLineAtOnce) {
    struct Case {
        int line;
        bool (*read)();
    };
    const Case cases[] = {
        {2, [] { return GameManager::fastCombat; }},
        {3, [] { return GameManager::compareViewEnabled; }},
        {4, [] { return GameManager::autoCloseMapEnabled; }},
        {5, [] { return GameManager::autoSaveEnabled; }},
        {6, [] { return GameManager::betterAIPathfindingEnabled(); }},
    };
    OpenFrom(exploration);
    for (const Case& c : cases) {
        // Selects the line directly instead of walking there, so each case stands apart from the
        // moves before it.
        menu->selected = c.line;
        const bool before = c.read();
        Press(4);
        EXPECT_EQ(c.read(), !before) << "line " << c.line;
        // The selected line alone is coloured, so the closing tag right after the value ties the
        // match to that line. An option that was on must now read ": OFF</color>".
        EXPECT_NE(MainText().find(before ? ": OFF</color>" : ": ON</color>"), std::string::npos) << c.line;
    }
    // The pathfinding toggle, the last case, must also swap the strategy that combat uses by
    // default.
    EXPECT_EQ(CombatView::defaultStragetgy, world->better);
    EXPECT_TRUE(world->store.calls.empty());  // stored only on leaving
}

// The stored fraction becomes a whole percentage with the rest cut off, then moves by ten from
// where it is, without snapping to a multiple of ten: 0.125 shows 12, and a plus gives 22 and
// stores 0.22. Results are held to the range, so 95 plus ten stops at 100 and 4 minus ten stops at
// 0.
TEST_F(MenuViewTest, VolumesMoveInTensWithinZeroAndAHundred) {
    struct Case {
        float stored;
        int button;
        int shownBefore, shownAfter;
        float volumeAfter;
    };
    const Case cases[] = {
        {1.0f, 3, 100, 90, 0.9f},   {0.95f, 5, 95, 100, 1.0f}, {0.95f, 3, 95, 85, 0.85f},
        {0.125f, 5, 12, 22, 0.22f}, {0.0f, 5, 0, 10, 0.1f},    {0.04f, 3, 4, 0, 0.0f},
    };
    for (const Case& c : cases) {
        AudioManager::musicVolume(c.stored);
        // The menu reads the volume when it opens, so it is opened anew for each stored value.
        OpenFrom(exploration);
        EXPECT_EQ(menu->musicVolume, c.shownBefore) << c.stored;
        Press(c.button);
        EXPECT_EQ(menu->musicVolume, c.shownAfter) << c.stored;
        EXPECT_FLOAT_EQ(AudioManager::musicVolume(), c.volumeAfter) << c.stored;
        EXPECT_NE(MainText().find("Music volume: " + std::to_string(c.shownAfter) + "%"), std::string::npos);
    }
}

TEST_F(MenuViewTest, AtTheEndsOfTheScaleThePlusOrTheMinusIsGone) {
    AudioManager::soundVolume(0.1f);
    OpenFrom(exploration);
    Press(7);
    EXPECT_EQ(Buttons()[3], "<b>-</b>");
    EXPECT_EQ(Buttons()[5], "<b>+</b>");
    Press(3);
    EXPECT_EQ(menu->soundVolume, 0);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 0);
    EXPECT_EQ(Buttons()[3], "-");
    // The button is hidden now, but OnButton still reaches the view, so the menu itself has to
    // hold the limit.
    Press(3);  // nothing below nought
    EXPECT_EQ(menu->soundVolume, 0);
    EXPECT_EQ(menu->musicVolume, 100);
    EXPECT_EQ(Buttons()[5], "<b>+</b>");
    Press(1);
    EXPECT_EQ(Buttons()[5], "-");
}

TEST_F(MenuViewTest, BackStoresTheSettingsAndCloses) {
    OpenFrom(exploration);
    Press(8);
    EXPECT_EQ(GameManager::view, &exploration);
    EXPECT_EQ(world->store.calls.back(), "flush");
    // Eight entries in all: seven come before the closing flush.
    EXPECT_EQ(world->store.calls.size(), 8u);
}

TEST_F(MenuViewTest, AnsweringNoToTheExitQuestionReturnsToTheMenuOnTheSameLine) {
    OpenFrom(exploration);
    Press(1);
    Press(4);
    // Stops the test here if the question did not open, since the next presses would go to the
    // wrong view.
    ASSERT_EQ(GameManager::view, AlertView::instance);
    EXPECT_EQ(MainText(), "Exit game without saving?");
    EXPECT_EQ(Buttons(), (Labels{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(SlotShows(2), "Hero");
    Press(2);
    EXPECT_EQ(GameManager::view, menu);
    EXPECT_EQ(menu->selected, 7);
    // The wish to leave must be dropped on No, and nothing is stored, because the menu is still
    // open.
    EXPECT_FALSE(menu->exitGame);
    EXPECT_TRUE(world->store.calls.empty());
}

TEST_F(MenuViewTest, AnsweringYesStoresTheSettingsAndGoesBackToTheTitle) {
    OpenFrom(exploration);
    Press(1);
    Press(4);
    // Button 0 is Yes. The title becomes the current view and is activated once, with a single
    // false response.
    Press(0);
    EXPECT_EQ(GameManager::view, &title);
    EXPECT_EQ(title.activated, 1);
    EXPECT_EQ(title.responses, std::vector<bool>{false});
    EXPECT_EQ(exploration.activated, 0);  // the game below is left as it was
    EXPECT_EQ(world->store.calls.back(), "flush");
}

}  // namespace
