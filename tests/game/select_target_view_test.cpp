// SPDX-License-Identifier: MIT
#include "game/views/select_target_view.h"

#include <gtest/gtest.h>

#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"

namespace {

// The view that asks for a target and hears which one was chosen.
class AskingView : public IView, public IViewWithTargetSelector {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool act) override {
        // Counts activations only, so a test can tell that this view was brought back after the
        // selector closed.
        if (act) ++reactivated;
    }
    void OnButton(int) override {}
    void SetTarget(ISelectableTarget* target) override {
        chosen = target;
        // Counting answers separates being told null, which means nothing was chosen, from not
        // being told at all.
        ++answers;
    }
    ISelectableTarget* chosen = nullptr;
    int answers = 0, reactivated = 0;
};

using Label = SelectTargetView::Label;
using Labels = std::vector<Label>;

class SelectTargetViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& object = scene.Root().AddChild("Selector");
        selector = &object.AddComponent<SelectTargetView>();
        scene.Activate(object);
        // The asking view must be current before the selector is pushed on top, because closing
        // the selector returns to it and hands it the choice.
        GameManager::view = &asking;
    }
    void TearDown() override {
        // These statics point at members of the fixture or at objects in its scene, so they are
        // cleared before the base class tears down.
        GameManager::view = nullptr;
        GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        WindowsFixture::TearDown();
    }

    // Ann in slot 1, Bob (who cannot be chosen) in slot 4, Cy in slot 6.
    void OpenThree(int selected = 1, bool visible = true) {
        // Targets, text labels and button labels are parallel lists indexed by slot. Bob has a
        // target and a text label but no button label, and that is what makes him visible yet
        // impossible to choose.
        selector->Setup(
            {nullptr, &ann, nullptr, nullptr, &bob, nullptr, &cy}, "Whom?",
            {std::nullopt, "Ann", std::nullopt, std::nullopt, "Bob", std::nullopt, "Cy"},
            {std::nullopt, "Pick", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Take"}, true, {},
            Picture("inn"));
        // The ordinary cursor stands on this slot, while the targeting cursor follows the
        // selection.
        selector->originalCharacterId = 1;
        GameManager::PushView(selector);
        selector->SetSelectedTarget(selected, true, visible);
    }
    std::vector<std::string> ButtonLabels() const {
        std::vector<std::string> shown;
        // An inactive button is reported as "-", so one comparison covers both which buttons are
        // offered and what they say.
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    rt::Vec3 SlotAt(int i) const { return Slot(i)->Object().WorldPosition(); }

    SelectTargetView* selector = nullptr;
    AskingView asking;
    FakeCombatant ann{"Ann"}, bob{"Bob"}, cy{"Cy"};
};

TEST_F(SelectTargetViewTest, TheSelectedLineIsYellowAndThoseThatCannotBeChosenGrey) {
    OpenThree();
    EXPECT_EQ(Shows(windows->text),
              "Whom?\n\n<color=#d1e17cff>Ann</color>\n<color=#aeaeaeff>Bob</color>\nCy");
    GameManager::OnButton(7);
    // Bob is now yellow although he cannot be chosen: the selection colour takes precedence over
    // grey.
    EXPECT_EQ(Shows(windows->text), "Whom?\n\nAnn\n<color=#d1e17cff>Bob</color>\nCy");
}

TEST_F(SelectTargetViewTest, MovingWrapsAroundTheSevenSlotsAndSkipsEmptyOnes) {
    OpenThree();
    struct Step {
        int button, slot;
        // Starting from slot 1, buttons 5 and 7 move forward and 1 and 3 backward over the
        // occupied slots 1, 4 and 6. Thus 5 from slot 6 wraps to 1, and 1 from slot 1 wraps to 6.
        // Button 0 goes blank on slot 4, Bob's.
        std::string button0;
    } steps[] = {{5, 4, "-"}, {7, 6, "Take"}, {5, 1, "Pick"}, {1, 6, "Take"}, {3, 4, "-"}, {3, 1, "Pick"}};
    for (const Step& s : steps) {
        GameManager::OnButton(s.button);
        EXPECT_EQ(selector->selectedTargetId, s.slot) << "button " << s.button;
        EXPECT_EQ(ButtonLabels()[0], s.button0) << "slot " << s.slot;
        EXPECT_EQ(targeting->position(), SlotAt(s.slot));
    }
    EXPECT_EQ(ButtonLabels(),
              (std::vector<std::string>{"Pick", "Up", "-", "Left", "-", "Right", "-", "Down", "Back"}));
}

TEST_F(SelectTargetViewTest, ASingleTargetOffersNoMovementButtons) {
    struct Case {
        bool allowReturn;
        std::vector<std::string> labels;
    } cases[] = {
        {true, {"Give", "-", "-", "-", "-", "-", "-", "-", "Back"}},
        {false, {"Give", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        selector->Setup({nullptr, nullptr, &ann}, "Whom?", {std::nullopt, std::nullopt, "Ann"},
                        {std::nullopt, std::nullopt, "Give"}, c.allowReturn, {}, nullptr);
        GameManager::PushView(selector);
        selector->SetSelectedTarget(2, true, true);
        EXPECT_EQ(ButtonLabels(), c.labels);
        // With a single occupied slot there is nowhere to move, so the selection must stay on 2.
        GameManager::OnButton(5);
        EXPECT_EQ(selector->selectedTargetId, 2);
        GameManager::OnButton(8);
        EXPECT_EQ(GameManager::GetView() == selector, !c.allowReturn);
        // Without permission to return, button 8 leaves the selector open. Choosing the target
        // closes it, so that no selector is left on the view stack.
        if (GameManager::GetView() == selector) GameManager::OnButton(0);
    }
}

TEST_F(SelectTargetViewTest, ClosingHandsTheChoiceBack) {
    AskingView elsewhere;
    GameManager::explorationView = &elsewhere;
    struct Case {
        std::vector<int> buttons;
        ISelectableTarget* chosen;
        IView* after;
    } cases[] = {
        {{0}, &ann, &asking},       {{5, 5, 0}, &cy, &asking},
        {{8}, nullptr, &asking},    {{7, 0, 8}, nullptr, &asking},  // Bob cannot be chosen: only Back closes
        {{6}, nullptr, &elsewhere},
    };
    for (const Case& c : cases) {
        asking.answers = 0;
        // Starts from a value no case expects, so a null result proves that null was really handed
        // over.
        asking.chosen = &bob;
        GameManager::view = &asking;
        OpenThree();
        for (int b : c.buttons) GameManager::OnButton(b);
        EXPECT_EQ(GameManager::GetView(), c.after);
        if (c.after == &asking) {
            EXPECT_EQ(asking.chosen, c.chosen);
            EXPECT_EQ(asking.answers, 1);
            EXPECT_GT(asking.reactivated, 0);
        } else {
            // The exploration view is the one that gets the answer here. Its counter is not reset
            // between cases, so the expected 1 holds only while a single case ends there.
            EXPECT_EQ(elsewhere.answers, 1);
        }
    }
}

TEST_F(SelectTargetViewTest, DrawsTheTargetsTheExtraPicturesAndBothCursors) {
    // The extra pictures are indexed by slot like the targets, so the chest appears in slot 5,
    // which has no target. Cy is the eighth entry, at index 7, and is dropped because the slots
    // run from 0 to 6.
    selector->Setup({&ann, nullptr, nullptr, &bob, nullptr, nullptr, nullptr, &cy}, "Whom?", {}, {}, true,
                    {nullptr, nullptr, nullptr, nullptr, nullptr, Picture("chest")}, Picture("inn"));
    EXPECT_EQ(selector->targets.size(), 7u) << "an eighth target has no slot";
    selector->originalCharacterId = 3;
    GameManager::PushView(selector);
    selector->SetSelectedTarget(0, true, true);
    const std::vector<std::string> cast{SlotShows(0), SlotShows(1), SlotShows(3), SlotShows(5), SlotShows(6)};
    EXPECT_EQ(cast, (std::vector<std::string>{"Ann", "", "Bob", "chest", ""}));
    EXPECT_EQ(Shows(windows->text), "Whom?\n") << "no labels, no lines";
    EXPECT_FALSE(buttons[0]->active) << "no button labels, nothing to choose";
    // The two cursors are independent: this one marks the original character in slot 3, the other
    // the selected target in slot 0.
    EXPECT_EQ(cursor->position(), SlotAt(3));
    EXPECT_TRUE(cursor->Object().ActiveSelf());
    EXPECT_EQ(targeting->position(), SlotAt(0));
    // The last argument only shows or hides the ordinary cursor; the targeting cursor still moves
    // to the new slot.
    selector->SetSelectedTarget(3, true, false);
    EXPECT_FALSE(cursor->Object().ActiveSelf());
    EXPECT_EQ(targeting->position(), SlotAt(3));
    EXPECT_EQ(selector->selectedTarget, &bob);
}

TEST_F(SelectTargetViewTest, TheSelectedCharacterPicksTheSlotHoldingThatMember) {
    auto& partyObject = scene.Root().AddChild("Party");
    Party& realParty = partyObject.AddComponent<Party>();
    scene.Activate(partyObject);
    std::vector<Character*> members;
    for (const char* name : {"Mira", "Tor"}) {
        auto& object = scene.Root().AddChild(name);
        members.push_back(&object.AddComponent<Character>());
        realParty.AddToParty(members.back());
    }
    // The members stand in the slots in reverse party order, so a party index mistaken for a slot
    // number would be caught: member 0, Mira, is in slot 2 and member 1, Tor, in slot 1.
    selector->Setup({nullptr, members[1], members[0], nullptr, nullptr, &ann}, "Whom?", {}, {}, true, {},
                    nullptr);
    selector->originalCharacterId = 5;
    struct Case {
        int member, slot;
    } cases[] = {{0, 2}, {1, 1}, {2, 1}, {-1, 1}, {7, 1}};  // no such member: the selection stays
    // The order of the cases matters. The indices 2, -1 and 7 match no member and keep slot 1 from
    // the case before; straight after member 0 they would keep slot 2 instead.
    for (const Case& c : cases) {
        selector->SetSelectedCharacter(c.member);
        EXPECT_EQ(selector->selectedTargetId, c.slot) << c.member;
        // This returns the original character's id, 5, and is unaffected by the selection moving.
        EXPECT_EQ(selector->GetSelectedCharacter(), 5);
    }
}

}  // namespace
