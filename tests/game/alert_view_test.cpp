// SPDX-License-Identifier: MIT
#include "game/views/alert_view.h"

#include <gtest/gtest.h>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/windows_fixture.h"

namespace {

// The view that asked: remembers the answers it got and whether it came back on top.
class AskingView : public IView, public IViewWithAlert {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    // Only activations are counted, so a count of 1 after an answer means that the view came back
    // on top exactly once.
    void SetActive(bool act) override {
        if (act) ++reactivated;
    }
    void OnButton(int) override {}
    void SetResponse(bool response) override { responses.push_back(response ? "yes" : "no"); }
    std::vector<std::string> responses;
    int reactivated = 0;
};

// Lacks the IViewWithAlert interface, so the alert has nobody to give an answer to and must still
// close.
class PlainView : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

class AlertViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& object = scene.Root().AddChild("Alert");
        alert = &object.AddComponent<AlertView>();
        scene.Activate(object);
        // Assigned directly instead of pushed, so the asking view is on top without any call that
        // would be counted.
        GameManager::view = &asking;
    }
    void TearDown() override {
        // The pointer leads to a member of this fixture and must not outlive it.
        GameManager::view = nullptr;
        WindowsFixture::TearDown();
    }
    // Opens the alert in the order it needs: Setup first, then the push. Gold is off here, so a
    // test that wants it calls Setup itself.
    void Open(ButtonLabel yes, ButtonLabel no, ButtonLabel middle, std::vector<rt::SpriteRef> cast = {},
              bool drawParty = false) {
        AlertView::instance->Setup(drawParty, "Really?", yes, no, Picture("inn"), std::move(cast), false,
                                   middle);
        GameManager::PushView(AlertView::instance);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        // A hidden button reads "-", which keeps it apart from a visible one with an empty label.
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    AlertView* alert = nullptr;
    AskingView asking;
};

TEST_F(AlertViewTest, TheCreatedAlertIsTheInstance) { EXPECT_EQ(AlertView::instance, alert); }

TEST_F(AlertViewTest, AnswersReachTheAskingViewOnlyFromTheYesAndNoButtons) {
    struct Case {
        int button;
        // Buttons 0 and 2 answer yes and no. Button 4 has a label and button 1 has none, and both
        // close the alert without an answer.
        std::vector<std::string> responses;
    } cases[] = {{0, {"yes"}}, {2, {"no"}}, {4, {}}, {1, {}}};
    for (const Case& c : cases) {
        // The same asking view serves every case, so its record is cleared before each one.
        asking.responses.clear();
        asking.reactivated = 0;
        Open("Yes", "No", "Later");
        GameManager::OnButton(c.button);
        EXPECT_EQ(asking.responses, c.responses) << "button " << c.button;
        EXPECT_EQ(GameManager::GetView(), &asking) << "button " << c.button;
        EXPECT_EQ(asking.reactivated, 1) << "button " << c.button;
    }
}

TEST_F(AlertViewTest, AViewThatDoesNotAskStillGetsTheAlertClosed) {
    PlainView plain;
    GameManager::view = &plain;
    Open(TextContainer::ButtonOK, nullptr, nullptr);
    GameManager::OnButton(0);
    EXPECT_EQ(GameManager::GetView(), &plain);
}

TEST_F(AlertViewTest, ShowsTheMessageAndOnlyTheGivenAnswers) {
    // A null label leaves its button hidden: the three labels belong to buttons 0, 2 and 4, and
    // here only the first is given.
    Open(TextContainer::ButtonOK, nullptr, nullptr);
    EXPECT_EQ(Shows(windows->text), "Really?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"OK", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "inn");
    EXPECT_FALSE(windows->textGoldBackground->ActiveSelf());
    GameManager::OnButton(0);
    Open("Yes", "No", "Think");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Yes", "-", "No", "-", "Think", "-", "-", "-", "-"}));
}

TEST_F(AlertViewTest, SevenCastPicturesAtMostAndThePartyInFront) {
    std::vector<rt::SpriteRef> cast;
    // Figure i belongs in slot i, so eight figures run one past the seventh slot, which is slot 6.
    for (int i = 0; i < 8; ++i) cast.push_back(Picture("figure " + std::to_string(i)));
    FakeCombatant ann("Ann");
    party.members = {&ann, nullptr, nullptr};
    Open(nullptr, nullptr, "OK", cast, true);
    // Ann stands in slot 2, where figure 2 would be without the party; the slots checked around
    // her keep their figures.
    EXPECT_EQ(SlotShows(2), "Ann");
    EXPECT_EQ(SlotShows(1), "figure 1");
    EXPECT_EQ(SlotShows(6), "figure 6");
}

TEST_F(AlertViewTest, GoldIsShownWhenAsked) {
    party.gold = 77;
    // The flag before the last argument asks for the gold window.
    AlertView::instance->Setup(false, "Pay?", "Pay", "No", nullptr, {}, true, nullptr);
    GameManager::PushView(AlertView::instance);
    EXPECT_EQ(Shows(windows->textGold), "Gold: 77");
    EXPECT_TRUE(windows->textGoldBackground->ActiveSelf());
}

}  // namespace
