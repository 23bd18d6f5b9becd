// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_golden_gate.h"
#include "game/encounters/encounter_mirror_mirror.h"
#include "game/encounters/encounter_npc_bark.h"
#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/encounter_records.h"
#include "game/encounters_fixture.h"
#include "game/views/alert_view.h"

namespace {

using State = EncounterState;

class EncounterFrameworkTest : public EncountersFixture {
protected:
    // The cast inside Made is to a reference, so a type that lacks the saving interface throws
    // here instead of giving a null pointer.
    IEncounterSerializable& Saved(const std::string& type, const std::string& name) {
        return MakeEncounter<IEncounterSerializable>(type, name);
    }
    // Walks the scene anew on each call, so a list taken earlier lacks encounters made later. The
    // pointers do not own anything.
    std::vector<IEncounterSerializable*> Collected() const { return encounter_records::Collect(*encounters); }
};

// Every encounter kept by visibility reads and writes its state through its object's active flag.
TEST_F(EncounterFrameworkTest, VisibilityBackedStatesFollowTheObject) {
    for (const char* type :
         {"EncounterOK", "EncounterNPCBark", "EncounterMirrorMirror", "EncounterGoldenGate"}) {
        SCOPED_TRACE(type);
        IEncounterSerializable& encounter = Saved(type, std::string(type) + " spot");
        // A cast sideways, from the interface to the component part of the same instance, to reach
        // the object whose flag the state mirrors.
        rt::SceneObject& object = dynamic_cast<rt::Component&>(encounter).Object();
        EXPECT_EQ(encounter.state(), State::active);
        object.SetActive(false);
        EXPECT_EQ(encounter.state(), State::inactive);
        encounter.state(State::active);
        EXPECT_TRUE(object.ActiveSelf());
        for (State other : {State::done, State::talked, State::none, State::inactive}) {
            // Shown again before each state; otherwise the first pass would leave the object
            // hidden and the remaining states would pass without doing anything.
            encounter.state(State::active);
            encounter.state(other);
            EXPECT_FALSE(object.ActiveSelf());
        }
        EXPECT_EQ(encounter.savedData(), 0);
        EXPECT_EQ(encounter.savedString(), "");
        // These kinds have no number or text of their own to keep: writes are dropped and reads
        // stay at 0 and empty.
        encounter.savedData(9);
        encounter.savedString("ignored");
        EXPECT_EQ(encounter.savedData(), 0);
        EXPECT_EQ(encounter.savedString(), "");
        EXPECT_EQ(encounter.encounterIdentifier(), std::string(type) + " spot");
    }
}

// Each encounter is first in a state other than its starting one, so the reset has something to
// undo. The two with defaultState false were made visible and must end hidden, while the gate and
// the bark were hidden and must come back.
TEST_F(EncounterFrameworkTest, ResetGivesTheNewGameState) {
    auto& absentOK = MakeEncounter<EncounterOK>("EncounterOK", "Absent message");
    absentOK.defaultState = false;
    auto& absentMirror = MakeEncounter<EncounterMirrorMirror>("EncounterMirrorMirror");
    absentMirror.defaultState = false;
    auto& presentGate = MakeEncounter<EncounterGoldenGate>("EncounterGoldenGate");
    auto& bark = MakeEncounter<EncounterNPCBark>("EncounterNPCBark");
    auto& person = MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple");
    presentGate.state(State::inactive);
    bark.state(State::inactive);
    person.state(State::talked);
    EncounterMiniManager::encountersFound = 3;

    // The collected list includes the secrets manager, which is how this one call also brings the
    // static count from 3 to 0.
    encounter_records::ResetAll(Collected());

    EXPECT_EQ(absentOK.state(), State::inactive);
    EXPECT_EQ(absentMirror.state(), State::inactive);
    EXPECT_EQ(presentGate.state(), State::active);
    EXPECT_EQ(bark.state(), State::active);
    EXPECT_EQ(person.state(), State::none);
    EXPECT_EQ(EncounterMiniManager::encountersFound, 0);
}

TEST_F(EncounterFrameworkTest, CollectsHiddenEncountersInSceneOrderAndLeavesPortalsOut) {
    auto& target = scene.Root().AddChild("Target");
    auto& gate = encounters->AddChild("Gate");
    // Made does not activate the object, so the portal has its target before it is brought to
    // life.
    Made<EncounterPortal>(gate, "EncounterPortal").target = &target;
    scene.Activate(gate);
    auto& group = encounters->AddChild("Cellar");
    // The group is off before the note is made inside it, so the note is found only if the walk
    // enters inactive objects. It keeps its place between "Secrets" and "Baker".
    group.SetActive(false);
    Activated<EncounterOK>(group.AddChild("Note"), "EncounterOK");
    Saved("EncounterNPCSimple", "Baker");

    std::vector<std::string> names;
    for (IEncounterSerializable* encounter : Collected()) names.push_back(encounter->encounterIdentifier());
    EXPECT_EQ(names, (std::vector<std::string>{"Secrets", "Note", "Baker"}));
}

// The four lists run in parallel: one index means one encounter in all of them. Index 0 is
// "Secrets", with state none and its count 2 as the number; index 2 is "Baker", talked, with 0 and
// no text.
TEST_F(EncounterFrameworkTest, SavingListsEveryEncounterInCollectedOrder) {
    Saved("EncounterOK", "Note").state(State::inactive);
    Saved("EncounterNPCSimple", "Baker").state(State::talked);
    EncounterMiniManager::encountersFound = 2;

    const EncounterRecords records = encounter_records::Save(Collected());
    EXPECT_EQ(records.encounterNames, (std::vector<std::string>{"Secrets", "Note", "Baker"}));
    EXPECT_EQ(records.encounterStates, (std::vector<State>{State::none, State::inactive, State::talked}));
    EXPECT_EQ(records.encounterSavedData, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(records.encounterSavedString, (std::vector<std::string>{"", "", ""}));
}

// A saved encounter that notes in which order loading hands it its values.
class RecordingEncounter : public rt::Component, public IEncounterSerializable {
public:
    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView*) override {}
    IView* EndView() override { return nullptr; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
    EncounterState state() const override { return current; }
    void state(EncounterState s) override {
        current = s;
        // Writes down the number and text held at this moment. Had the state come first, the entry
        // would read "after data 0 and ''".
        calls.push_back("state " + std::to_string(static_cast<int>(s)) + " after data " +
                        std::to_string(data) + " and '" + text + "'");
    }
    int savedData() const override { return data; }
    void savedData(int d) override {
        data = d;
        calls.push_back("data");
    }
    std::string savedString() const override { return text; }
    void savedString(const std::string& t) override {
        text = t;
        calls.push_back("string");
    }
    std::string encounterIdentifier() const override { return Object().Name(); }
    void Reset() override {}
    EncounterState current = EncounterState::none;
    int data = 0;
    std::string text;
    std::vector<std::string> calls;
};

TEST_F(EncounterFrameworkTest, LoadingHandsBackNumberThenTextThenState) {
    auto& recording = encounters->AddChild("Keeper").AddComponent<RecordingEncounter>();
    // The lists go in as names, states, texts, numbers, so the text stands before the number here
    // although loading hands the number over first.
    EncounterRecords records{{"Keeper"}, {State::accepted}, {"north"}, {7}};
    encounter_records::Apply(Collected(), records);
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"data", "string", "state 6 after data 7 and 'north'"}));
}

TEST_F(EncounterFrameworkTest, LoadingSkipsUnknownEntriesAppliesDuplicatesInOrderAndKeepsTheRest) {
    auto& note = MakeEncounter<EncounterOK>("EncounterOK", "Note");
    auto& baker = MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Baker");
    auto& smith = MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Smith");
    smith.state(State::talked);
    const auto collected = Collected();
    // The reset must come before the records are applied. Applying leaves an encounter without an
    // entry untouched, so without the reset Smith would stay talked.
    encounter_records::ResetAll(collected);

    // "Gone" matches no encounter and is passed over without shifting the entries after it.
    // "Baker" gets none and then talked, and the 4 in the last list belongs to "Secrets".
    const EncounterRecords records{{"Gone", "Baker", "Note", "Baker", "Secrets"},
                                   {State::done, State::none, State::inactive, State::talked, State::none},
                                   {"", "", "", "", ""},
                                   {0, 0, 0, 0, 4}};
    encounter_records::Apply(collected, records);

    EXPECT_EQ(baker.state(), State::talked);  // the later of its two entries
    EXPECT_EQ(note.state(), State::inactive);
    EXPECT_EQ(smith.state(), State::none);  // no entry: as after a new game
    EXPECT_EQ(EncounterMiniManager::encountersFound, 4);
}

TEST_F(EncounterFrameworkTest, EachNewSecretIsWorthFiveMoreExperience) {
    Character& companion = Recruit("Companion");
    std::vector<int> gained;
    for (int secret = 0; secret < 4; ++secret) {
        // Measured as a difference, since the experience adds up over the rounds: 5 + 10 + 15 + 20
        // = 50, which the companion receives in full as well, not as a share.
        const int before = hero->xp;
        EncounterMiniManager::FoundNewEncounter();
        gained.push_back(hero->xp - before);
    }
    EXPECT_EQ(gained, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(companion.xp, 50);
    EXPECT_EQ(EncounterMiniManager::encountersFound, 4);

    auto& manager = *encounters->Find("Secrets")->GetComponent<EncounterMiniManager>();
    // Only the count starts again, not the experience: the next secret counts as the first and is
    // worth 5, so the hero goes from 50 to 55.
    manager.Reset();
    EncounterMiniManager::FoundNewEncounter();
    EXPECT_EQ(hero->xp, 55);
}

TEST_F(EncounterFrameworkTest, SecretsNeverLiftAMemberToTheNextLevel) {
    hero->xp = 55;  // five short of level 2; the second secret is worth ten
    EncounterMiniManager::encountersFound = 1;
    // With one secret already found this one is worth 10. 55 + 10 would be 65, past the 60 needed
    // for level 2, so the gain stops at 59.
    EncounterMiniManager::FoundNewEncounter();
    EXPECT_EQ(hero->level(), 1);
    EXPECT_EQ(hero->xp, 59);
}

TEST_F(EncounterFrameworkTest, TheSecretsCounterIsSavedAsItsNumberAndIsNeverAScreen) {
    auto& manager = *encounters->Find("Secrets")->GetComponent<EncounterMiniManager>();
    // The manager keeps no number of its own: the saved value goes straight to the static count
    // and is read back from there. A state given to it is ignored and stays none.
    manager.savedData(6);
    EXPECT_EQ(EncounterMiniManager::encountersFound, 6);
    EXPECT_EQ(manager.savedData(), 6);
    manager.state(State::done);
    EXPECT_EQ(manager.state(), State::none);
    EXPECT_FALSE(manager.IsImmediate());
    EXPECT_FALSE(manager.ExplorationButtonText().has_value());

    // Opening the counter hands control straight back, so exploration becomes current again once
    // without a button being pressed.
    Open(manager);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(exploration.reactivated, 1);
}

// The life of an encounter screen, with the person encounter as the example: opened over exploration,
// redrawn after a view above it closes, and closed back to where it came from.
TEST_F(EncounterFrameworkTest, AnEncounterOpensRedrawsAndClosesBackToItsView) {
    auto& person = MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Baker");
    person.textInStateNone = "Fresh bread!";
    Open(person);
    EXPECT_TRUE(Current(person));
    EXPECT_EQ(person.lastView, &exploration);

    auto& alertObject = scene.Root().AddChild("Alert");
    alertObject.AddComponent<AlertView>();
    // The test takes AlertView::instance without setting it, so the component has to be added and
    // activated first.
    scene.Activate(alertObject);
    AlertView::instance->Setup(false, "A question", TextContainer::ButtonYes, TextContainer::ButtonNo,
                               nullptr, {}, false, nullptr);
    GameManager::PushView(AlertView::instance);
    EXPECT_EQ(MainText(), "A question");
    // Answers the alert, not the person beneath it. The alert closes to the view it covered, which
    // draws its own text and single OK button again.
    Press(2);
    EXPECT_TRUE(Current(person));
    EXPECT_EQ(MainText(), "Fresh bread!");
    EXPECT_EQ(Labels(), Only(4, "OK"));

    Press(4);
    EXPECT_TRUE(Current(exploration));
    // Exactly one: closing the alert went back to the person, so exploration was woken only by the
    // final OK.
    EXPECT_EQ(exploration.reactivated, 1);
}

}  // namespace
