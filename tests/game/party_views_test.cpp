// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/journal_note.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/views/alert_view.h"
#include "game/views/casting_view.h"
#include "game/views/equipment_view.h"
#include "game/views/formation_view.h"
#include "game/views/inventory_view.h"
#include "game/views/journal_view.h"
#include "game/views/party_over_view.h"
#include "game/views/party_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"
#include "world_fixture.h"

namespace {

using Labels = std::vector<std::string>;

// Stands in for the exploration view: it only takes the screens back.
class HomeView : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

// Runs the party screens on a real Party of three, with HomeView as the screen they return to.
// Presses go through GameManager to whichever view is current, so a test can walk through several
// screens and check where it ends. A member is named by place, 0 to 2, and the members list keeps
// all three characters even after one has left the party.
class PartyViewsTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        realParty = &scene.Root().AddChild("Party").AddComponent<Party>();
        realParty->Created();
        realParty->gold = 321;
        // The windows must draw from the real party, since that is the object whose gold, places
        // and turn order the tests change.
        ViewWindowManager::party = realParty;
        for (const char* name : {"Ann", "Bob", "Cat"}) members.push_back(&MakeCharacter(name));
        // Joining in this order puts Ann, Bob and Cat in places 0, 1 and 2, which the tests rely
        // on.
        for (Character* member : members) realParty->AddToParty(member);
        auto& views = scene.Root().AddChild("Views");
        sheet = &Add<PartyView>(views, "Party");
        overview = &Add<PartyOverView>(views, "Overview");
        formation = &Add<FormationView>(views, "Formation");
        Add<AlertView>(views, "Alert");
        Add<InventoryView>(views, "Inventory").emptyCharacterForDrop = &MakeCharacter("Pile");
        Add<CastingView>(views, "Casting");
        Add<EquipmentView>(views, "Equipment");
        GameManager::view = &home;
        GameManager::explorationView = &home;
    }
    // These statics point into this fixture and its scene, so they are cleared before the scene is
    // taken down.
    void TearDown() override {
        GameManager::view = GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        WindowsFixture::TearDown();
    }

    // Calls Created before returning, so the view's static instance can be used afterwards; the
    // reference lets the caller set further fields.
    template <class V>
    V& Add(rt::SceneObject& parent, const std::string& name) {
        V& view = parent.AddChild(name).AddComponent<V>();
        view.Created();
        return view;
    }
    // Makes a character without adding it to the party. The picture is named after the character,
    // so a portrait can be checked by its source.
    Character& MakeCharacter(const std::string& name) {
        auto& character = scene.Root().AddChild(name).AddComponent<Character>();
        character.characterName = name;
        character.sprite = Picture(name);
        character.hpFull = character.hpActual = 20;
        return character;
    }
    // Puts the named members back in their own places and leaves the others null: Keep({0, 2})
    // gives Ann, a gap, Cat. Formation cells and turn order are not touched.
    void Keep(std::initializer_list<int> places) {
        realParty->characters = {nullptr, nullptr, nullptr};
        for (int place : places) realParty->characters[place] = members[place];
    }
    // The member is set before the push because the view checks its selection on opening; a place
    // outside the party is put right at that moment.
    template <class V>
    void Open(V* view, int member) {
        view->selectedCharacter = member;
        GameManager::PushView(view);
    }
    // Writes "-" for an inactive button, which keeps it apart from an active one with an empty
    // label.
    Labels Shown() const {
        Labels shown;
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    // Each key is sent on its own, so after a key that changes the screen the next one goes to the
    // new view.
    static void Press(std::initializer_list<int> keys) {
        for (int k : keys) GameManager::OnButton(k);
    }
    // The slots run the other way from the places: place 0 is in slot 2 and place 2 in slot 0.
    rt::Vec3 CursorOnMember(int place) const { return Slot(2 - place)->Object().WorldPosition(); }
    std::string MainText() const { return Shows(windows->text); }

    Party* realParty = nullptr;
    std::vector<Character*> members;
    PartyView* sheet = nullptr;
    PartyOverView* overview = nullptr;
    FormationView* formation = nullptr;
    HomeView home;
};

TEST_F(PartyViewsTest, TheSheetShowsTheMemberUnderThePartyMenu) {
    // One valid place, one below the range and one past its end; the last two must fall back to
    // place 0.
    for (int asked : {1, -1, 3}) {
        Open(sheet, asked);
        const int shown = asked == 1 ? 1 : 0;
        EXPECT_EQ(sheet->selectedCharacter, shown) << asked;
        EXPECT_EQ(MainText(), members[shown]->GetDescriptionFull()) << asked;
        EXPECT_EQ(cursor->position(), CursorOnMember(shown));
        EXPECT_EQ(Shows(windows->textGold), TextContainer::Gold + ": 321");
        EXPECT_EQ(Shown(),
                  (Labels{"Gear", "Party", "Items", "Left", "Order", "Right", "Exit", "-", "Spells"}));
        Press({8});
        ASSERT_EQ(GameManager::GetView(), CastingView::instance);
        EXPECT_EQ(CastingView::instance->selectedCharacter, shown);
        Press({6});
    }
}

TEST_F(PartyViewsTest, TheJournalIsOfferedOnceAQuestHasANote) {
    auto& notes = scene.Root().AddChild("Notes");
    JournalNote& note = notes.AddChild("Ashes").AddComponent<JournalNote>();
    note.label = "Ashes";
    auto& journal = scene.Root().AddChild("Journal").AddComponent<JournalView>();
    journal.journalEntryParentObject = &notes;
    journal.Created();
    for (IView* menu : std::initializer_list<IView*>{sheet, overview}) {
        note.isActive = false;
        GameManager::PushView(menu);
        EXPECT_EQ(Shown()[7], "-");
        // The button is hidden, but the press still reaches the view, which must ignore it while
        // no note is active.
        Press({7});
        EXPECT_EQ(GameManager::GetView(), menu);
        note.isActive = true;
        // Setting the flag does not redraw anything, so the menu is activated again to work out
        // its buttons anew.
        menu->SetActive(true);
        EXPECT_EQ(Shown()[7], "Journal");
        Press({7});
        EXPECT_EQ(GameManager::GetView(), &journal);
        Press({8});
        EXPECT_EQ(GameManager::GetView(), menu);
        Press({6});
    }
    // The journal goes with this scene, and other tests expect menus without one, so the static
    // must not keep pointing at it.
    JournalView::instance = nullptr;
}

// Blocks close up over the gap while the selection still counts in places. With Bob away, Cat is
// in block 1, yet the selection and the cursor name place 2.
TEST_F(PartyViewsTest, TheOverviewFillsItsBlocksWithThePresentMembersOnly) {
    Keep({0, 2});
    Open(overview, 0);
    EXPECT_EQ(Shown(), (Labels{"Gear", "Stats", "Items", "Left", "Order", "Right", "Exit", "-", "Spells"}));
    const std::vector<std::string> portraits = {"Ann", "Cat", ""};
    for (int block = 0; block < 3; ++block) {
        const rt::SpriteRef& portrait = windows->partyOverviewPortraitMembers[block]->sprite;
        EXPECT_EQ(portrait ? portrait->source : "", portraits[block]) << block;
    }
    EXPECT_EQ(Shows(windows->partyOverviewMembers[1]), TextContainer::CharacterOverview(members[2]));
    EXPECT_EQ(Shows(windows->partyOverviewMembers[2]), "");
    Press({3});
    EXPECT_EQ(overview->selectedCharacter, 2);
    EXPECT_EQ(cursor->position(), CursorOnMember(2));
    EXPECT_EQ(Shows(windows->partyOverviewMembers[0]), TextContainer::CharacterOverview(members[0]));
}

// Place 1 is empty, so either direction swaps between 0 and 2: Left from 0 wraps to 2, and Left
// again skips the gap to 0.
TEST_F(PartyViewsTest, LeftAndRightWrapOverTheGap) {
    Keep({0, 2});
    struct Case {
        IView* view;
        std::vector<int> keys, places;  // a place after each key
    } cases[] = {
        {sheet, {3, 3, 5, 5}, {2, 0, 2, 0}},
        {overview, {5, 3, 3}, {2, 0, 2}},
        {formation, {3, 5, 5}, {2, 0, 2}},
    };
    for (const Case& c : cases) {
        GameManager::PushView(c.view);
        for (size_t k = 0; k < c.keys.size(); ++k) {
            Press({c.keys[k]});
            // The views are held as IView, which does not give the selected member, so the cast
            // asks for the other interface they implement.
            const int place = dynamic_cast<IViewSelectedCharacter*>(c.view)->GetSelectedCharacter();
            EXPECT_EQ(place, c.places[k]) << "key " << k;
            EXPECT_EQ(cursor->position(), CursorOnMember(place));
            if (c.view == sheet) {
                EXPECT_EQ(MainText(), members[place]->GetDescriptionFull());
            }
        }
        Press({6});
    }
}

// Hiding Left and Right is not enough: the presses are sent anyway and must leave the selection at
// 0. The formation also loses Up and Down, as there is nobody to change turns with.
TEST_F(PartyViewsTest, ALoneAdventurerGetsNoLeftOrRight) {
    Keep({0});
    struct Case {
        IView* view;
        Labels labels;
    } cases[] = {
        {sheet, {"Gear", "Party", "Items", "-", "Order", "-", "Exit", "-", "Spells"}},
        {overview, {"Gear", "Stats", "Items", "-", "Order", "-", "Exit", "-", "Spells"}},
        {formation, {"-", "-", "-", "-", "Select", "-", "Exit", "-", "Back"}},
    };
    for (const Case& c : cases) {
        GameManager::PushView(c.view);
        EXPECT_EQ(Shown(), c.labels);
        Press({3, 5});
        EXPECT_EQ(dynamic_cast<IViewSelectedCharacter*>(c.view)->GetSelectedCharacter(), 0);
        Press({6});
    }
}

// Opens each menu on place 2 rather than the default 0, so a screen that failed to take over the
// member would show. Exit from every opened screen leads straight home, not back to the menu.
TEST_F(PartyViewsTest, TheMenuButtonsOpenTheirScreensWithTheMember) {
    struct Case {
        PartyMenu* menu;
        int key;
        IView* opens;
    } cases[] = {
        {sheet, 0, EquipmentView::instance},
        {sheet, 1, overview},
        {sheet, 2, InventoryView::instance},
        {sheet, 4, formation},
        {overview, 1, sheet},
        {overview, 0, EquipmentView::instance},
        {sheet, 8, CastingView::instance},
        {overview, 4, formation},
    };
    for (const Case& c : cases) {
        Open(c.menu, 2);
        Press({c.key});
        ASSERT_EQ(GameManager::GetView(), c.opens) << "key " << c.key;
        EXPECT_EQ(dynamic_cast<IViewSelectedCharacter*>(c.opens)->GetSelectedCharacter(), 2) << c.key;
        Press({6});
        EXPECT_EQ(GameManager::GetView(), &home) << c.key;
    }
    Open(sheet, 1);
    Press({7});
    EXPECT_EQ(GameManager::GetView(), sheet) << "no journal yet";
    Press({2});
    EXPECT_EQ(InventoryView::instance->exitView, &home);
    EXPECT_TRUE(InventoryView::instance->destroyItemAfterGiveDrop);
}

// Exit skips the whole chain, while Back returns to the screen that opened the formation. Keys 1,
// 4, 8 go from the sheet to the overview, to the formation and back to the overview.
TEST_F(PartyViewsTest, ExitLeadsStraightHomeFromAnyChainAndBackStepsOnce) {
    struct Case {
        std::vector<int> keys;
        IView* lands;
    } cases[] = {
        {{6}, &home},    {{1, 1, 1, 6}, &home}, {{1, 4, 6}, &home},
        {{4, 8}, sheet}, {{1, 4, 8}, overview}, {{1, 1, 4, 8, 6}, &home},
    };
    for (const Case& c : cases) {
        Open(sheet, 0);
        for (int key : c.keys) Press({key});
        EXPECT_EQ(GameManager::GetView(), c.lands) << c.keys.size() << " keys";
        // Some cases end on a menu, so home is put back by hand for the next round.
        GameManager::view = &home;
    }
}

// The list holds one cell for each member, with 0 to 2 as one row and 3 to 5 as the other. Left
// and Right wrap within the row; Up and Down both cross to the same column, as there are only two
// rows. From {2, 0, 4}, Right takes Ann from 2 round to 0, and Bob, who stood there, gets 2.
TEST_F(PartyViewsTest, PlacesMoveWithinTheRowAndAcrossAndSwapWithTheOccupant) {
    struct Case {
        std::vector<int> before;
        int key;
        std::vector<int> after;
    } cases[] = {
        {{2, 0, 4}, 5, {0, 2, 4}}, {{2, 0, 4}, 3, {1, 0, 4}}, {{0, 1, 4}, 3, {2, 1, 4}},
        {{3, 1, 4}, 3, {5, 1, 4}}, {{5, 1, 3}, 5, {3, 1, 5}}, {{1, 4, 5}, 1, {4, 1, 5}},
        {{4, 0, 5}, 7, {1, 0, 5}}, {{1, 3, 5}, 7, {4, 3, 5}},
    };
    for (const Case& c : cases) {
        realParty->characterPositions = c.before;
        Open(formation, 0);
        // The first press of Select turns the arrows from choosing a member to moving Ann; the
        // second, labelled OK, ends the move.
        Press({4});
        EXPECT_EQ(MainText(), "Move Ann in the formation.");
        EXPECT_EQ(Shown(), (Labels{"-", "Up", "-", "Left", "OK", "Right", "Exit", "Down", "Back"}));
        Press({c.key});
        EXPECT_EQ(realParty->characterPositions, c.after) << "from " << c.before[0] << " key " << c.key;
        EXPECT_EQ(cursor->position(),
                  windows->formationCharacterSpriteRenderers[c.after[0]]->Object().WorldPosition());
        EXPECT_EQ(windows->formationCharacterSpriteRenderers[c.after[0]]->sprite->source, "Ann");
        Press({4});
        EXPECT_TRUE(formation->modeIsSelectCharacter);
        EXPECT_EQ(MainText(), TextContainer::FormationSelectCharacter);
        Press({8});
    }
}

// The list names members in the order they act. Down swaps Ann with the one after her: {0, 1, 2},
// then {1, 0, 2}, then {1, 2, 0}; a further Down changes nothing, as she is last.
TEST_F(PartyViewsTest, UpAndDownChangeTheTurnOrderWhileThereIsSomeoneToSwapWith) {
    struct Step {
        int key;
        std::vector<int> order;
        const char *up, *down;  // for Ann afterwards
    } steps[] = {
        {0, {0, 1, 2}, "-", "Down"}, {7, {1, 0, 2}, "Up", "Down"}, {7, {1, 2, 0}, "Up", "-"},
        {7, {1, 2, 0}, "Up", "-"},   {1, {1, 0, 2}, "Up", "Down"}, {1, {0, 1, 2}, "-", "Down"},
        {1, {0, 1, 2}, "-", "Down"},
    };
    Open(formation, 0);
    for (const Step& s : steps) {
        // Key 0 in the first step means no press, so the starting order is checked too.
        if (s.key) Press({s.key});
        EXPECT_EQ(realParty->characterTurnOrder, s.order) << "key " << s.key;
        EXPECT_EQ(Shown()[1], s.up);
        EXPECT_EQ(Shown()[7], s.down);
    }
    EXPECT_EQ(Shows(windows->formationTurnOrder[realParty->characterPositions[0]]), "1");
    // Cat's place is now empty although the turn order still names it, so Bob counts as the last
    // to act.
    Keep({0, 1});
    Press({3});
    EXPECT_EQ(formation->selectedCharacter, 1);
    EXPECT_EQ(Shown()[7], "-") << "nobody acts after the second of two";
}

// After Cat in the last place leaves, the selection falls back to 1. When Bob leaves, Cat moves up
// into place 1 and the selection stays there. Answering No changes neither the party nor the
// selection.
TEST_F(PartyViewsTest, DismissingAsksFirstAndTheSelectionFollowsTheGap) {
    struct Case {
        int place;
        bool yes;
        std::vector<Character*> left;
        int selected;
    } cases[] = {
        {2, false, {members[0], members[1], members[2]}, 2},
        {2, true, {members[0], members[1], nullptr}, 1},
        {1, true, {members[0], members[2], nullptr}, 1},
    };
    for (const Case& c : cases) {
        // A round may have sent someone away, so all three are put back first.
        Keep({0, 1, 2});
        Open(formation, c.place);
        Press({4, 2});
        ASSERT_EQ(GameManager::GetView(), AlertView::instance);
        EXPECT_EQ(MainText(), "Dou you want to send " + members[c.place]->characterName + " away?");
        EXPECT_EQ(Shown(), (Labels{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}));
        Press({c.yes ? 0 : 2});
        EXPECT_EQ(GameManager::GetView(), formation);
        EXPECT_EQ(realParty->characters, c.left) << "place " << c.place;
        EXPECT_EQ(formation->selectedCharacter, c.selected);
        EXPECT_TRUE(formation->modeIsSelectCharacter);
        Press({8});
    }
    Open(formation, 0);
    EXPECT_EQ(Shown()[2], "-");
    // The hidden button is pressed all the same, to prove that the view itself refuses to dismiss
    // place 0.
    Press({2});
    EXPECT_EQ(GameManager::GetView(), formation) << "the player's own adventurer stays";
}

// The exploration view on the test world offers the party menu once the scene has one.
class ExplorationPartyButtonTest : public WorldTest {};

// The exploration view is started before any party menu exists, so its button is off at first.
// Once the menu has been created, SetButtons has to run again for the button to appear.
TEST_F(ExplorationPartyButtonTest, ThePartyButtonOpensThePartyMenu) {
    auto& exploration = scene.Root().AddChild("Exploration").AddComponent<ExplorationView>();
    exploration.mapManager = manager;
    Character& ada = Member("Ada");
    StartWorld({&ada});
    GameManager::view = &exploration;
    exploration.StartView(nullptr);
    EXPECT_FALSE(buttons[0]->active) << "no party menu in this scene yet";
    auto& menu = scene.Root().AddChild("PartyView").AddComponent<PartyView>();
    menu.Created();
    exploration.SetButtons();
    ASSERT_TRUE(buttons[0]->active);
    EXPECT_EQ(LabelText(0), "Party");
    GameManager::OnButton(0);
    EXPECT_EQ(GameManager::GetView(), &menu);
    // Button 1 carries this label on the character sheet, so the buttons now belong to the opened
    // menu and not to the exploration view.
    EXPECT_EQ(LabelText(1), "Party");
    GameManager::OnButton(6);
    EXPECT_EQ(GameManager::GetView(), &exploration);
}

}  // namespace
