// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/managers/game_manager.h"

namespace {

// Checks how GameManager moves between views: fake views write the calls they receive into one
// shared list, which the tests compare with the expected sequence. A push switches the current
// view off and starts the new one with a pointer to it; a pop ends the current view and switches
// on the one EndView returned. This pointer links the fakes to the running test's log, so it must
// be set before a logging method of a fake is called. A selected character index travels both ways
// between neighbouring views that support it.
std::vector<std::string>* calls = nullptr;

class FakeView : public IView {
public:
    explicit FakeView(std::string name, bool root = false) : name(std::move(name)), root(root) {}
    void StartView(IView* lastview) override {
        lastView = lastview;
        calls->push_back(name + ".StartView(" + Name(lastview) + ")");
    }
    IView* EndView() override {
        calls->push_back(name + ".EndView");
        // A root names itself as the view to go back to. Other views return what StartView stored,
        // which is null if they were started on nothing.
        return root ? this : lastView;
    }
    void SetActive(bool act) override {
        calls->push_back(name + ".SetActive(" + (act ? "true" : "false") + ")");
    }
    void OnButton(int n) override { calls->push_back(name + ".OnButton(" + std::to_string(n) + ")"); }

    static std::string Name(IView* view) {
        // The cast yields null for a null view and for a view of another class, so both are logged
        // as "null".
        auto* fake = dynamic_cast<FakeView*>(view);
        return fake ? fake->name : "null";
    }
    std::string name;
    bool root;
    IView* lastView = nullptr;
};

class SelectingView : public FakeView, public IViewSelectedCharacter {
public:
    using FakeView::FakeView;
    void SetSelectedCharacter(int c) override { selected = c; }
    int GetSelectedCharacter() override { return selected; }
    // Stays at -1 until SetSelectedCharacter is called, which lets a test see that no index was
    // handed over.
    int selected = -1;
};

// Exploration always hands over the first member and ignores what it is given.
class ExplorationLike : public SelectingView {
public:
    ExplorationLike() : SelectingView("exploration", true) {}
    void SetSelectedCharacter(int) override {}
    int GetSelectedCharacter() override { return 0; }
};

class ViewChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls = &log;
        GameManager::explorationView = &exploration;
        // Exploration is made current by assignment, not by a push, so the log starts empty and
        // holds only what the test itself causes.
        GameManager::view = &exploration;
    }
    void TearDown() override {
        // These pointers are static and outlive the fixture, so they are cleared before the log
        // and the exploration view they point to are destroyed.
        calls = nullptr;
        GameManager::view = nullptr;
        GameManager::explorationView = nullptr;
    }
    std::vector<std::string> log;
    ExplorationLike exploration;
};

TEST_F(ViewChainTest, PushTwiceThenPopTwiceWalksBackDownTheChain) {
    FakeView a("A"), b("B");
    GameManager::PushView(&a);
    GameManager::PushView(&b);
    // B was started on A, so this pop returns to A with SetActive(true) and no second StartView.
    // The next pop does the same from A to exploration.
    GameManager::PopView();
    GameManager::PopView();
    EXPECT_EQ(log,
              (std::vector<std::string>{"exploration.SetActive(false)", "A.StartView(exploration)",
                                        "A.SetActive(false)", "B.StartView(A)", "B.EndView",
                                        "A.SetActive(true)", "A.EndView", "exploration.SetActive(true)"}));
    EXPECT_EQ(GameManager::GetView(), &exploration);
}

TEST_F(ViewChainTest, PoppingARootReactivatesIt) {
    GameManager::PopView();
    EXPECT_EQ(log, (std::vector<std::string>{"exploration.EndView", "exploration.SetActive(true)"}));
    EXPECT_EQ(GameManager::GetView(), &exploration);
}

TEST_F(ViewChainTest, SelectionTravelsAlongPushesAndBackAlongPops) {
    SelectingView party("party"), equipment("equipment");
    GameManager::PushView(&party);
    EXPECT_EQ(party.selected, 0);
    party.selected = 2;
    GameManager::PushView(&equipment);
    EXPECT_EQ(equipment.selected, 2);
    equipment.selected = 1;
    GameManager::PopView();
    // The 1 chosen in equipment replaces the 2 that party held when it was covered. The next pop
    // offers 1 to exploration, which still answers 0.
    EXPECT_EQ(party.selected, 1);
    GameManager::PopView();
    EXPECT_EQ(exploration.GetSelectedCharacter(), 0);
}

TEST_F(ViewChainTest, SelectionSkipsViewsWithoutOne) {
    SelectingView party("party");
    FakeView plain("plain");
    GameManager::PushView(&plain);
    GameManager::PushView(&party);
    // Exploration's 0 stops at the plain view, which cannot hold it. The push of party looks only
    // at the view directly below, so nothing arrives.
    EXPECT_EQ(party.selected, -1);
}

TEST_F(ViewChainTest, ReturnToExplorationDropsTheChainSilently) {
    FakeView a("A"), b("B");
    GameManager::PushView(&a);
    GameManager::PushView(&b);
    // Drops the entries of the two pushes, so the comparison shows that neither A nor B gets an
    // EndView or SetActive call.
    log.clear();
    GameManager::ReturnToExploration();
    EXPECT_EQ(log, (std::vector<std::string>{"exploration.SetActive(false)",
                                             "exploration.StartView(exploration)"}));
    EXPECT_EQ(GameManager::GetView(), &exploration);
}

TEST_F(ViewChainTest, ButtonsGoToTheCurrentView) {
    FakeView a("A");
    GameManager::PushView(&a);
    GameManager::OnButton(4);
    EXPECT_EQ(log.back(), "A.OnButton(4)");
}

}  // namespace

// A screen opened with nothing under it stays current when it closes, and pushing onto no screen at
// all just starts the new one.
TEST_F(ViewChainTest, APopWithNowhereToGoKeepsTheScreenAndAPushOntoNothingStartsTheView) {
    // Takes exploration out from under the chain, so lone is started with null and its EndView has
    // no view to return.
    GameManager::view = nullptr;
    FakeView lone("lone");
    GameManager::PushView(&lone);
    GameManager::PopView();
    EXPECT_EQ(log, (std::vector<std::string>{"lone.StartView(null)", "lone.EndView"}));
    EXPECT_EQ(GameManager::GetView(), &lone);
    GameManager::view = nullptr;
    GameManager::PopView();
    EXPECT_EQ(GameManager::GetView(), nullptr);
}
