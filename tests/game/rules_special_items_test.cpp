// SPDX-License-Identifier: MIT
#include "game/console_fixture.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item_acorn.h"
#include "game/rules/items/item_ambrosia.h"
#include "game/rules/items/item_tome.h"
#include "game/rules/spells/spell.h"
#include "game/views/alert_view.h"
#include "game/world/party.h"
#include "support/scripted_random.h"

namespace {

// Tests special items that are used from the pack: each use applies its effect and opens an alert
// over the current view. Exploring is an inert view that stands for the map, so closing the alert
// has somewhere to return to. The base fixture builds the alert, the party and two characters,
// starts the scene, and only then puts the hero into the party. Carry places an item straight into
// his pack, and the tests then compare the alert's text, the pack and the quest states. Views,
// party and quest states are reached through static members, so they have to be reset between uses
// and between tests.
class Exploring : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

// Special items used from the pack: each tells the party what happened in an alert.
class SpecialItemTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        alert = &Make<AlertView>(scene.Root().AddChild("Alert"), "AlertView");
        party = &Make<Party>(scene.Root().AddChild("Party"), "Party");
        hero = &Make<Character>(scene.Root().AddChild("Mira"), "Character");
        hero->characterName = "Mira";
        hero->hpFull = hero->hpActual = 10;
        hero->attributeStrength = 12;
        // Made with the scene but left out of the party until a test lets him join.
        friendly = &Make<Character>(scene.Root().AddChild("Bo"), "Character");
        StartScene();
        party->AddToParty(hero);
        GameManager::view = GameManager::explorationView = &exploring;
    }
    // These statics outlive the fixture. Clearing them keeps the next test from reaching objects
    // that are gone.
    void TearDown() override {
        GameManager::view = GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        AlertView::instance = nullptr;
        ItemManager::items.clear();
    }
    template <class T>
    T& Make(rt::SceneObject& object, const std::string& type) {
        // The cast is unchecked, so T has to be the class registered under the given type name.
        return static_cast<T&>(object.Attach(registry.Create(type)));
    }
    // A special item in the hero's pack, made without rolling charges.
    template <class T>
    T& Carry(const std::string& type, const std::string& name) {
        T& item = Make<T>(hero->Object().AddChild(name), type);
        item.itemName = name;
        item.specialUseItem = true;
        // Put into the pack directly, without the steps of AddItem.
        hero->inventory.push_back(&item);
        return item;
    }

    Exploring exploring;
    AlertView* alert = nullptr;
    Party* party = nullptr;
    Character* hero = nullptr;
    Character* friendly = nullptr;
};

TEST_F(SpecialItemTest, AmbrosiaRaisesAttributesSaysSoAndIsDrunkUp) {
    auto& cup = Carry<ItemAmbrosia>("ItemAmbrosia", "Ambrosia");
    // The text is joined straight onto the name, so it brings its own leading space.
    cup.textSip = " sips.";
    cup.charges = 1;
    // Strength, accuracy, strength: repeated attributes are summed into one line, which gives +2
    // Strength and +1 Accuracy.
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{0, 1, 0}));
    cup.UseSpecial(hero);
    EXPECT_EQ(GameManager::GetView(), alert);
    EXPECT_EQ(alert->text, "Mira sips.\n +2 Strength\n +1 Accuracy");
    EXPECT_TRUE(alert->drawParty);
    // The alert has a single choice, the middle button, which is key 4.
    EXPECT_TRUE(alert->trueButton.IsNull());
    EXPECT_EQ(alert->middleButton.Text(), "OK");
    EXPECT_EQ(LabelText(4), "OK");
    // The only charge is spent, so the cup leaves the pack.
    EXPECT_TRUE(hero->inventory.empty());
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), &exploring);
}

TEST_F(SpecialItemTest, ATomeStaysInThePackAfterTeaching) {
    auto& spell = Make<Spell>(scene.Root().AddChild("Light"), "Spell");
    spell.spellName = "Light";
    auto& tome = Carry<ItemTome>("ItemTome", "Tome");
    tome.tomeSpell = &spell;
    // The hero has to belong to a class on this list for the tome to be usable.
    tome.isUsableBy = {CharacterClass::warrior};
    // Both placeholders are filled in when the tome is used, with the reader's name and the
    // spell's.
    tome.textLearn = "[CHAR] learns [SPELL].";
    tome.UseSpecial(hero);
    EXPECT_EQ(alert->text, "Mira learns Light.");
    EXPECT_EQ(hero->inventory.size(), 1u);
    // Unlike the cup, the tome can still be used after teaching its spell.
    EXPECT_TRUE(hero->CanUse(&tome, false, false, false, false, false));
}

// The acorn of the lich quest, with the ice room at x 10..14, y 20..22.
class AcornTest : public SpecialItemTest {
protected:
    void SetUp() override {
        SpecialItemTest::SetUp();
        phylactery =
            &Make<EncounterVoskPhylactery>(scene.Root().AddChild("Phylactery"), "EncounterVoskPhylactery");
        solo = &Make<EncounterOK>(scene.Root().AddChild("WonSolo"), "EncounterOK");
    }
    // Makes a new acorn for each try, because using one removes it from the pack whether it
    // succeeds or fails.
    ItemAcorn* MakeAcorn() {
        auto& acorn = Carry<ItemAcorn>("ItemAcorn", "Acorn");
        // Position first, then size: x from 10 to 10 + 4, y from 20 to 20 + 2.
        acorn.rectangleIceRoomPosition = {10, 20, 4, 2};
        acorn.phylactery = phylactery;
        acorn.wonSolo = solo;
        acorn.spriteCrystal = crystal;
        acorn.spriteLich = lich;
        acorn.spriteFire = fire;
        acorn.textSuccess = "It takes root.";
        acorn.textFail = "It burns.";
        return &acorn;
    }
    EncounterVoskPhylactery* phylactery = nullptr;
    EncounterOK* solo = nullptr;
    // Three separate objects, since the tests compare the pointers to see which picture was shown.
    rt::SpriteRef crystal = std::make_shared<rt::Sprite>(), lich = std::make_shared<rt::Sprite>(),
                  fire = std::make_shared<rt::Sprite>();
};

TEST_F(AcornTest, TheAcornEndsTheQuestOnlyInTheIceRoom) {
    party->Object().SetWorldPosition({14, 21, 0});  // just outside: the right edge is open
    MakeAcorn()->UseSpecial(hero);
    EXPECT_EQ(alert->text, "It burns.");
    ASSERT_EQ(alert->castSprites.size(), 4u);
    EXPECT_EQ(alert->castSprites[3], fire);
    EXPECT_TRUE(hero->inventory.empty());
    // A failed try must leave the quest untouched, so that a later acorn can still work.
    EXPECT_EQ(EncounterVoskPhylactery::staticState, EncounterState::none);

    // Closes the alert of the first try, so the second one opens over exploration again.
    GameManager::PopView();
    party->AddToParty(friendly);
    // The lower left corner itself, which belongs to the room, unlike the right edge tried above.
    party->Object().SetWorldPosition({10, 20, 0});
    MakeAcorn()->UseSpecial(hero);
    EXPECT_EQ(alert->text, "It takes root.");
    EXPECT_EQ(alert->castSprites[3], crystal);
    EXPECT_EQ(alert->castSprites[5], lich);
    EXPECT_EQ(phylactery->state(), EncounterState::done);
    EXPECT_FALSE(phylactery->Object().ActiveSelf());
    EXPECT_EQ(EncounterVoskAlnwick::staticState, EncounterState::rescued);
    // A second member had joined before this acorn was used, so the win no longer counts as solo.
    EXPECT_EQ(solo->state(), EncounterState::inactive);
    EXPECT_TRUE(hero->inventory.empty());

    // Once the phylactery is gone, another acorn only burns.
    GameManager::PopView();
    MakeAcorn()->UseSpecial(hero);
    EXPECT_EQ(alert->text, "It burns.");
}

// Winning with companions closes the solo win; alone, it stays open.
TEST_F(AcornTest, OnlyAPartyOfOneKeepsTheSoloWinOpen) {
    Character& third = Make<Character>(scene.Root().AddChild("Cy"), "Character");
    // Close to the far corner but inside: 13.5 is below 14 and 21.5 below 22.
    party->Object().SetWorldPosition({13.5f, 21.5f, 0});
    // Members who join stay, so the three cases run with one, two and three in the party.
    const std::pair<Character*, EncounterState> cases[] = {{nullptr, EncounterState::active},
                                                           {friendly, EncounterState::inactive},
                                                           {&third, EncounterState::inactive}};
    for (auto [joining, soloAfter] : cases) {
        if (joining) party->AddToParty(joining);
        // The success of the previous round marked the phylactery as done, and with that state the
        // next acorn would only burn.
        EncounterVoskPhylactery::staticState = EncounterState::none;
        // Opened again each time, so that every round shows its own effect on the solo win.
        solo->state(EncounterState::active);
        MakeAcorn()->UseSpecial(hero);
        EXPECT_EQ(alert->text, "It takes root.");
        EXPECT_EQ(solo->state(), soloAfter) << party->Members().size() << " members";
        GameManager::PopView();
    }
}

}  // namespace
