// SPDX-License-Identifier: MIT
#include "game/areas/area_damage.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "world_fixture.h"

namespace {

// Exploration on the test world: the view is current, the party stands at (5, 5) with two members.
class ExplorationTest : public WorldTest {
protected:
    // Builds the view and its banner by hand but does not start them. Tests first paint the
    // ground, place encounters or arm a member, and then call Explore, so that the first set of
    // buttons already takes all of it into account.
    void SetUp() override {
        WorldTest::SetUp();
        auto& viewObject = scene.Root().AddChild("Exploration");
        view = &viewObject.AddComponent<ExplorationView>();
        view->mapManager = manager;
        banner = &viewObject.AddChild("Banner");
        auto& label = banner->AddChild("Label");
        auto& shadowed = label.AddComponent<TextWithShadow>();
        shadowed.text = &label.AddChild("Text").AddComponent<rt::TextLabel>();
        shadowed.textShadow = &label.AddChild("Shadow").AddComponent<rt::TextLabel>();
        view->bottomBanner = banner;
        view->bottomBannerText = &shadowed;
        ada = &Member("Ada");
        bo = &Member("Bo");
    }
    // Starts the world with both members, then makes the view current so that button presses reach
    // it, and starts it.
    void Explore() {
        StartWorld({ada, bo});
        GameManager::view = view;
        view->StartView(nullptr);
    }
    // Puts an encounter with its own trigger area on a cell. Cells are named by their lower
    // corner, so half a unit is added to reach the centre: cell (6, 5) gives (6.5, 5.5). The scene
    // owns the object, and the reference returned serves for later checks.
    FakeEncounter& EncounterAt(int x, int y, bool immediate, std::optional<std::string> label) {
        auto& object = scene.Root().AddChild("Encounter " + std::to_string(x) + "," + std::to_string(y));
        object.localPosition = {x + 0.5f, y + 0.5f, 0};
        object.AddComponent<rt::TriggerArea>();
        auto& encounter = object.AddComponent<FakeEncounter>();
        encounter.immediate = immediate;
        encounter.label = std::move(label);
        return encounter;
    }
    // Presses a keypad button the way the console does and lets the frame's trigger contacts follow.
    void Press(int button) {
        GameManager::OnButton(button);
        Step();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        // An inactive button reads as an empty string, so one comparison covers both which buttons
        // are offered and what they say.
        for (int k = 0; k < 9; ++k) labels.push_back(buttons[k]->active ? LabelText(k) : "");
        return labels;
    }

    ExplorationView* view = nullptr;
    rt::SceneObject* banner = nullptr;
    Character* ada = nullptr;
    Character* bo = nullptr;
};

TEST_F(ExplorationTest, OffersOnlyTheWaysThePartyCanGo) {
    // The wall lies above the party and the sea to its left, so Up and Left are missing at first.
    // One step to the right both neighbours are open ground and the two buttons return.
    Paint(5, 6, 1, 1, "wall");
    Paint(4, 5, 1, 1, "sea");
    Explore();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "Save", "", "", "Right", "", "Down", "Map"}));
    Press(5);
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 5, 0}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "Up", "Save", "Left", "", "Right", "", "Down", "Map"}));
    EXPECT_EQ(engine->Object().WorldPosition().x, 6.5f);
    EXPECT_EQ(engine->Object().WorldPosition().y, 5.5f);
}

TEST_F(ExplorationTest, TheMapButtonTogglesTheOverviewWhereMappingIsAllowed) {
    Explore();
    Press(8);
    EXPECT_TRUE(ExplorationView::mapEnabled);
    EXPECT_TRUE(overview->enabled);
    EXPECT_EQ(LabelText(8), "No map");
    Press(8);
    EXPECT_FALSE(overview->enabled);
    EXPECT_EQ(LabelText(8), "Map");
    map->allowMapping = false;
    // Changing the field alone does not touch the keypad, so the buttons are set again before the
    // check.
    view->SetButtons();
    EXPECT_FALSE(buttons[8]->active);
}

TEST_F(ExplorationTest, StandingOnAnEncounterOffersItsLabelAndTheBannerGoesWhenLeaving) {
    auto& shop = EncounterAt(6, 5, false, "Shop");
    auto& quiet = EncounterAt(8, 5, false, std::nullopt);
    Explore();
    Press(5);
    EXPECT_EQ(ExplorationView::encounter, &shop);
    EXPECT_EQ(LabelText(4), "Shop");
    // The banner is set while standing on the shop and must survive opening and closing it. Only
    // the step to (7, 5) takes it down.
    view->SetBannerText("The Crooked Lantern");
    EXPECT_TRUE(banner->ActiveSelf());
    Press(4);
    EXPECT_EQ(shop.opened, 1);
    EXPECT_EQ(GameManager::view, &shop);
    // Closing the shop leaves the party on its cell, so the next press to the right moves on to
    // (7, 5), where there is no encounter.
    GameManager::PopView();
    Press(5);
    EXPECT_EQ(ExplorationView::encounter, nullptr);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_FALSE(buttons[4]->active);
    Press(5);
    EXPECT_EQ(ExplorationView::encounter, &quiet);
    EXPECT_FALSE(buttons[4]->active);  // no label, so it cannot be opened from here
}

TEST_F(ExplorationTest, ImmediateEncountersOpenAtOnceOrWhenExplorationIsBack) {
    auto& trap = EncounterAt(6, 5, true, "never shown");
    Explore();
    Press(5);
    EXPECT_EQ(trap.opened, 1);
    EXPECT_EQ(GameManager::view, &trap);
    GameManager::PopView();
    // The encounter has a label, but an immediate one is not offered on the keypad even while the
    // party still stands on it.
    EXPECT_FALSE(buttons[4]->active);
    GameManager::OnButton(4);  // a current encounter is opened whatever its kind
    EXPECT_EQ(trap.opened, 2);
    GameManager::PopView();
    // Entered while another screen is on top (a fight started by the same step): opened on return.
    auto& gate = EncounterAt(8, 5, true, std::nullopt);
    Press(5);
    // Moves onto the gate's cell without running the frame, so the contact is not reported until
    // the alert is on top. Press would step at once and open the gate too early.
    GameManager::OnButton(5);
    GameManager::PushView(alert);
    Step();
    EXPECT_EQ(gate.opened, 0);
    // The contact is remembered instead of lost: the flag stays set until exploration is current
    // again, which then opens the gate and clears it.
    EXPECT_TRUE(view->suppressedEncounterTrigger);
    GameManager::PopView();
    EXPECT_EQ(gate.opened, 1);
    EXPECT_FALSE(view->suppressedEncounterTrigger);
}

TEST_F(ExplorationTest, AreasHearEnterMovesAndExitInStepOrder) {
    std::vector<std::string> log;
    auto& object = scene.Root().AddChild("Bog");
    // The area is centred on x = 7 and two wide, so it spans 6 to 8. Four steps from cell 5 reach
    // cells 6, 7, 8 and 9, which takes the party in, through and out again.
    object.localPosition = {7, 5.5f, 0};
    object.AddComponent<rt::TriggerArea>().size = {2, 1};  // cells (6, 5) and (7, 5)
    object.AddComponent<FakeArea>().log = &log;
    Explore();
    Press(5);
    Press(5);
    Press(5);
    Press(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Bog enter", "Bog move", "Bog move", "Bog exit"}));
    // The view keeps a list of the areas the party is in, and leaving must take the area off it.
    EXPECT_TRUE(view->areas.empty());
}

TEST_F(ExplorationTest, ANewGamePlacesThePartyAndADefeatedPartyComesBackOnReturn) {
    auto& start = scene.Root().AddChild("Start");
    start.localPosition = {2.5f, 7.5f, 0};
    view->StartingPosition = &start;
    view->StartingMap = map;
    // The respawn point differs from both the starting position and the fixture's usual cell, so
    // each placement below can be told apart.
    party->respawnPosition = {8.5f, 8.5f, 0};
    StartWorld({ada, bo});
    GameManager::view = view;
    // Only marks the game as new. The party is placed when StartView sees the mark, which it then
    // clears so that a later start does not move the party back.
    view->SetUpNewGame();
    EXPECT_TRUE(view->newGame);
    view->StartView(nullptr);
    EXPECT_FALSE(view->newGame);
    EXPECT_EQ(PartyCell(), (rt::Cell{2, 7, 0}));
    EXPECT_EQ(MapManager::currentMap, map);
    // The starting cell counts as visited although the party was placed there and did not walk.
    EXPECT_TRUE(map->GetVisited().Get(2, 7));
    // With both members at zero the party is dead, which the view notices when it becomes active
    // again. It then moves the party to the respawn point, restores its hit points and takes its
    // gold.
    ada->hpActual = bo->hpActual = 0;
    party->gold = 12;
    // Set beforehand so that the check below shows the defeat clearing a pending autosave.
    ExplorationView::autosave = true;
    view->SetActive(true);
    EXPECT_EQ(PartyCell(), (rt::Cell{8, 8, 0}));
    EXPECT_EQ(ada->hpActual, ada->hpFull);
    EXPECT_EQ(party->gold, 0);
    EXPECT_FALSE(ExplorationView::autosave);
    EXPECT_EQ(view->EndView(), view);
}

TEST_F(ExplorationTest, DamagingGroundHurtsShowsTheHitAndDefeatsTheFallenParty) {
    auto& effect = scene.Root().AddChild("Hit");
    // The effect starts hidden, so finding it active later means the damage switched it on.
    effect.SetActive(false);
    auto& object = scene.Root().AddChild("Swamp");
    object.localPosition = {7, 5.5f, 0};
    // Two cells wide, so the second step is still on damaging ground. Each of the two steps costs
    // both members 3 points, the first taking them from 10 to 7.
    object.AddComponent<rt::TriggerArea>().size = {2, 1};
    auto& swamp = object.AddComponent<AreaDamage>();
    swamp.damage = 3;
    swamp.damageEffect = &effect;
    Explore();
    Press(5);
    EXPECT_EQ(ada->hpActual, 7);
    EXPECT_EQ(bo->hpActual, 7);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.WorldPosition(), partyObject->WorldPosition());
    // Ticks just past the effect's duration, after which it must have hidden itself.
    scene.Tick(AreaDamage::effectSeconds + 0.01f);
    EXPECT_FALSE(effect.ActiveSelf());
    // Exactly the damage of one step, so the next one brings both members to zero.
    ada->hpActual = bo->hpActual = 3;
    party->respawnPosition = {2.5f, 8.5f, 0};
    Press(5);
    EXPECT_TRUE(party->IsDead());
    // The hit is not shown when it defeats the party, as the defeat screen takes over.
    EXPECT_FALSE(effect.ActiveSelf());
    // The defeat screen of a lost battle, returning to exploration, which brings the party back to life.
    EXPECT_EQ(GameManager::view, victory);
    EXPECT_FALSE(victory->won);
    EXPECT_EQ(victory->text, TextContainer::CombatResolutionLost);
    EXPECT_EQ(victory->lastView, view);
    // Closing the defeat screen makes exploration active again, and that return is what revives
    // the party at the respawn cell, (2, 8).
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::view, view);
    EXPECT_FALSE(party->IsDead());
    EXPECT_EQ(ada->hpActual, ada->hpFull);
    EXPECT_EQ(PartyCell(), (rt::Cell{2, 8, 0}));
}

TEST_F(ExplorationTest, ArmedOnlyDamageSparesTheUnarmed) {
    auto& object = scene.Root().AddChild("Sparks");
    object.localPosition = {6.5f, 5.5f, 0};
    object.AddComponent<rt::TriggerArea>();
    auto& sparks = object.AddComponent<AreaDamage>();
    sparks.damageOnlyIfArmed = true;
    // The item is created by its registered name and attached to a scene object, so the scene owns
    // it and Ada only points to it. The cast relies on "Item" being registered for this very
    // class.
    auto& sword = static_cast<Item&>(scene.Root().AddChild("Sword").Attach(registry.Create("Item")));
    sword.type = WearableType::Weapon;
    ada->itemWeapon = &sword;
    Explore();
    Press(5);
    // No damage is set here, so the default of 1 applies. Ada holds the weapon and drops to 9,
    // while Bo stands on the same ground unarmed and keeps all 10.
    EXPECT_EQ(ada->hpActual, 9);
    EXPECT_EQ(bo->hpActual, 10);
}

}  // namespace
