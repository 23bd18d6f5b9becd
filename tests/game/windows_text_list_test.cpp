// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/managers/game_manager.h"
#include "game/stand_in_view.h"
#include "game/views/text_list_view.h"
#include "game/windows_fixture.h"

namespace {

// Checks a view that shows a list of texts one page at a time and is driven by keypad buttons. The
// tests push the pager on top of a codex view through the global GameManager, press buttons, and
// read the page text, the active buttons and the current view back.
class TextListViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        pager = &scene.Root().AddChild("Pager").AddComponent<TextListView>();
        pager->texts = {"Strength", "Accuracy", "Toughness"};
        GameManager::view = &codex;
    }
    void TearDown() override {
        // The global pointer must not outlive the test, because codex is a member of this fixture.
        GameManager::view = nullptr;
        WindowsFixture::TearDown();
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (int k = 0; k < 9; ++k) active.push_back(buttons[k]->active);
        return active;
    }
    TextListView* pager = nullptr;
    ChainedView title, codex;
};

TEST_F(TextListViewTest, UpAndDownTurnThePagesAndWrapAtBothEnds) {
    GameManager::PushView(pager);
    // Button 7 goes forward and 1 goes back. With three pages, forward from the last leads to the
    // first, and back from the first leads to the last.
    const std::vector<std::pair<int, std::string>> presses = {
        {7, "Accuracy"}, {7, "Toughness"}, {7, "Strength"}, {1, "Toughness"}, {1, "Accuracy"}};
    EXPECT_EQ(Shows(windows->text), "Strength");
    for (const auto& [button, page] : presses) {
        GameManager::OnButton(button);
        EXPECT_EQ(Shows(windows->text), page) << "after button " << button;
    }
}

TEST_F(TextListViewTest, AStaleSelectionIsClampedIntoThePages) {
    // Three pages have 2 as their highest index, so 9 opens the last page.
    pager->selected = 9;
    GameManager::PushView(pager);
    EXPECT_EQ(Shows(windows->text), "Toughness");
}

TEST_F(TextListViewTest, BackReturnsAndExitJumpsPastTheViewsBetween) {
    codex.lastView = &title;
    GameManager::PushView(pager);
    EXPECT_FALSE(buttons[6]->active);
    GameManager::OnButton(8);
    EXPECT_EQ(GameManager::GetView(), &codex);
    pager->exitView = &title;
    // Exit goes straight to title, passing over codex, from which the pager was pushed.
    GameManager::PushView(pager);
    EXPECT_EQ(LabelText(6), "Exit");
    GameManager::OnButton(6);
    EXPECT_EQ(GameManager::GetView(), &title);
    EXPECT_EQ(title.reactivated, 1);
}

TEST_F(TextListViewTest, WithoutPagesOnlyBackAndExitAreOffered) {
    pager->texts.clear();
    GameManager::PushView(pager);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(Shows(windows->text), "");
    pager->exitView = &title;
    // Activating the view again makes it pick up the new exitView. The paging buttons stay off
    // because there are still no texts.
    pager->SetActive(true);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false, false, false, true, false, true}));
    EXPECT_EQ(LabelText(8), "Back");
}

}  // namespace
