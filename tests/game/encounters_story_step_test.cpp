// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters/encounter_story_step.h"
#include "game/encounters_fixture.h"
#include "runtime/core/errors.h"

namespace {

using S = EncounterState;

// A step that moves somebody's story on from `accepted` or `found` to `rescued`; the somebody is a
// plain person whose state is a field.
class StoryStepTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        auto& person = encounters->AddChild("Person");
        watched = &Made<EncounterNPCSimple>(person, "EncounterNPCSimple");
        auto& object = encounters->AddChild("Step");
        step = &Made<EncounterStoryStep>(object, "EncounterStoryStep");
        // Both objects exist before either is activated, because the step looks for an encounter
        // on this one when it starts and throws if there is none.
        step->encounterObject = &person;
        step->whenStates = {S::accepted, S::found};
        step->newState = S::rescued;
        step->spriteVignette = Picture("hut");
        step->spriteFigure = Picture("falconer");
        // The three texts differ so that the tests can tell which was picked: this one while the
        // story is in a listed state, the others before and after that.
        step->text = "the step";
        step->textInStateNone = "before";
        step->textInStateDone = "after";
        scene.Activate(person);
        scene.Activate(object);
    }
    EncounterNPCSimple* watched = nullptr;
    EncounterStoryStep* step = nullptr;
};

// The rule is a static function of its two arguments, so it is tested without the fixture. A step
// with an empty list applies to no state.
TEST(StoryStepRule, AppliesExactlyToTheListedStates) {
    const std::vector<S> listed{S::accepted, S::found};
    const struct {
        S watched;
        // The row with empty braces binds this reference to a temporary vector, which lives as
        // long as the array because the array is initialised with braces.
        const std::vector<S>& whenStates;
        bool applies;
    } cases[] = {
        {S::accepted, listed, true}, {S::found, listed, true}, {S::none, listed, false},
        {S::rescued, listed, false}, {S::accepted, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.watched));
        EXPECT_EQ(EncounterStoryStep::Applies(c.watched, c.whenStates), c.applies);
    }
}

// Each row: the story's state and whether the step was taken before, then what the step offers and
// says, and the states after OK.
TEST_F(StoryStepTest, OffersSaysAndWritesByTheWatchedState) {
    const struct {
        S story;
        S stepBefore;
        std::optional<std::string> label;
        std::string text;
        S storyAfter;
        S stepAfter;
    } cases[] = {
        {S::accepted, S::none, "Talk", "the step", S::rescued, S::done},
        {S::found, S::none, "Talk", "the step", S::rescued, S::done},
        {S::none, S::none, "Talk", "before", S::none, S::none},
        {S::rescued, S::done, "Talk", "after", S::rescued, S::done},
        // A story set back (a loaded game) is moved on again.
        {S::accepted, S::done, "Talk", "the step", S::rescued, S::done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.story));
        // All rows share one person and one step, so both states are written anew and nothing
        // carries over from the row before.
        watched->state(c.story);
        step->state(c.stepBefore);
        EXPECT_EQ(step->ExplorationButtonText(), c.label);
        Open(*step);
        EXPECT_EQ(MainText(), c.text);
        EXPECT_EQ(Labels(), Only(4, "OK"));
        EXPECT_EQ(VignetteShows(), "hut");
        EXPECT_EQ(FigureShows(1), "falconer");
        Press(4);
        EXPECT_TRUE(Current(exploration));
        // OK writes just when the story is in a listed state. In the third row it is none, so both
        // states stay none and reading the line does not count as taking the step.
        EXPECT_EQ(watched->state(), c.storyAfter);
        EXPECT_EQ(step->state(), c.stepAfter);
    }
}

TEST_F(StoryStepTest, WithoutALineForTheMomentItOffersNothing) {
    step->textInStateNone.clear();
    step->textInStateDone.clear();
    step->buttonText = "Explore";
    watched->state(S::none);
    // The button text is set, yet there is no label: without a line to say, the step is not
    // offered.
    EXPECT_EQ(step->ExplorationButtonText(), std::nullopt);
    step->state(S::done);
    EXPECT_EQ(step->ExplorationButtonText(), std::nullopt);
    // The step is still done, but found is a listed state, so its main text applies and the button
    // comes back.
    watched->state(S::found);
    EXPECT_EQ(step->ExplorationButtonText(), "Explore");
}

TEST_F(StoryStepTest, IsSavedByItsStateAndForgetsItOnANewGame) {
    step->state(S::done);
    // The step is saved under the name of its object.
    EXPECT_EQ(step->encounterIdentifier(), "Step");
    step->Reset();
    EXPECT_EQ(step->state(), S::none);
}

TEST_F(StoryStepTest, AStepWatchingNothingSavedIsAnAuthoringError) {
    auto& object = encounters->AddChild("Loose step");
    // The watched object exists but carries no encounter, and that is enough to make activation
    // throw. The message names the step, not the object it watches.
    Made<EncounterStoryStep>(object, "EncounterStoryStep").encounterObject = &encounters->AddChild("Nobody");
    try {
        scene.Activate(object);
        FAIL() << "a step watching nothing started";
    } catch (const rt::AuthoringError& error) {
        EXPECT_STREQ(error.what(), "No serializable encounter in Loose step");
    }
}

}  // namespace
