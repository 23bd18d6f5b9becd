// SPDX-License-Identifier: MIT
// What the fight shows for each situation: the nine labels, the area marker, the banner and the
// status line.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "combat_turn_fixture.h"
#include "game/rules/items/item.h"

namespace {

using Labels = std::vector<std::string>;

// The tests set the combat state directly, call UpdateView and read back what is shown. Buttons()
// lists the labels by button number: 0 is the action, 1, 3, 5 and 7 are Up, Left, Right and Down,
// 4 looks, 6 passes or cancels, and 2 and 8 are items and spells.
class CombatDisplay : public CombatDuoTest {
protected:
    // Ann at (3, 1) and Bo beside her at (4, 1); a goblin next to Ann at (3, 2) and another far off at
    // (3, 5); Ann's turn with one move and one attack.
    void Lineup() {
        // Everyone is placed before StartView, which opens the fight on Ann's turn. Ann and Bo
        // come from Duo(), and the two goblins are added after them.
        Duo();
        near = &Fighter("Goblin", 3, 2);
        far = &Fighter("Goblin", 3, 5);
        view->StartView(nullptr);
    }
    // Target selection with the cursor on a cell, as the buttons and menus leave it.
    void Aim(int x, int y, Spell* spell = nullptr) {
        // UpdateView has to come last, since it works out the labels, marker and status from the
        // values set here. A null spell means aiming a plain attack. viewMode, teleportMode and
        // selectedItem are left as they are, so a test sets those before calling this.
        DataManager::targetingCursor->position(Cell(x, y));
        CombatView::selectedSpell = spell;
        view->combatState = CombatState::SelectTarget;
        view->UpdateView();
    }
    // The cell the area marker shows, none when hidden.
    std::optional<GridPos> AreaMarker() const {
        // The marker's world position is turned back into a cell so that tables can compare it
        // with plain grid coordinates. A hidden marker gives nullopt whatever position it last
        // had.
        if (!Shown(DataManager::iconArea)) return std::nullopt;
        return CombatView::GetMapPosition(DataManager::iconArea->WorldPosition());
    }
    // Each call adds another sword to the scene and puts it in nobody's inventory; the caller does
    // that. Only warriors can use it.
    Item& Weapon() {
        auto& sword = scene.Root().AddChild("Sword").AddComponent<Item>();
        sword.itemName = "Sword";
        sword.type = WearableType::Weapon;
        sword.isUsableBy = {CharacterClass::warrior};
        return sword;
    }

    // Both stay null until Lineup() has run, so a test must call that before using them.
    Creature* near = nullptr;
    Creature* far = nullptr;
};

TEST_F(CombatDisplay, TheTurnOffersWhatTheSituationAllows) {
    struct Case {
        const char* situation;
        std::function<void()> arrange;
        Labels labels;
    } cases[] = {
        {"alone in the middle", [] {}, {"-", "Up", "-", "Left", "View", "Right", "Pass", "Down", "-"}},
        {"a monster on the diagonal",
         [this] { Fighter("Goblin", 4, 2); },
         {"Attack", "Up", "-", "Left", "View", "Right", "Pass", "Down", "-"}},
        {"a rock to the left and a monster above",
         [this] {
             // The rock at (2, 1) is directly left of Ann and the goblin at (3, 2) directly above
             // her, as y grows upwards. Each blocks its arrow, but only the goblin also brings up
             // Attack.
             battlefield->blockers = {{2, 1}};
             Fighter("Goblin", 3, 2);
         },
         {"Attack", "-", "-", "-", "View", "Right", "Pass", "Down", "-"}},
        {"no attack left beside a monster",
         [this] {
             Fighter("Goblin", 3, 2);
             // Without an attack the first button goes blank although the goblin is adjacent. The
             // remaining move keeps the arrows, except Up, where the goblin stands.
             CombatView::attacks = 0;
         },
         {"-", "-", "-", "Left", "View", "Right", "Pass", "Down", "-"}},
        {"attacks below zero and no move",
         [this] {
             Fighter("Goblin", 3, 2);
             // A negative count must behave like zero. With the moves gone too, all four arrows
             // disappear and only View and Pass remain.
             CombatView::attacks = -1;
             CombatView::moves = 0;
         },
         {"-", "-", "-", "-", "View", "-", "Pass", "-", "-"}},
        {"in the corner",
         [this] { CombatView::combatants[0]->position(Cell(0, 0)); },
         {"-", "Up", "-", "-", "View", "Right", "Pass", "-", "-"}},
        {"a spare weapon and a spell to cast",
         [this] {
             // The cast holds because Ann is added first after the list is cleared, which makes
             // her combatant 0.
             auto* member = static_cast<Character*>(CombatView::combatants[0]);
             member->inventory = {&Weapon()};
             member->spells = {&MakeSpell("Mend", SpellType::Heal, SpellTarget::Touch)};
         },
         {"-", "Up", "Items", "Left", "View", "Right", "Pass", "Down", "Spells"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Combatants and rocks are removed before each case, since one case's extra goblin or rock
        // would change the labels of the next.
        CombatView::combatants.clear();
        battlefield->blockers.clear();
        Member("Ann", 3, 1, 12, 9);
        Fighter("Goblin", 3, 5);
        view->StartView(nullptr);
        // The change is made after StartView, when the turn is already Ann's, and before
        // UpdateView, which then computes the labels from the changed state.
        c.arrange();
        view->UpdateView();
        EXPECT_EQ(Buttons(), c.labels);
        EXPECT_FALSE(Shown(&DataManager::targetingCursor->Object()));
        EXPECT_TRUE(DataManager::cursor->animator->IsPlaying());
    }
}

// A creature fighting for the party is steered like a member; it has no items to offer even when it
// carries one, and shoots when it has range.
TEST_F(CombatDisplay, ASummonedAllyIsSteeredWithTheSameButtonsButNeverOffersItems) {
    Creature& hound = Fighter("Hound", 3, 1, true);
    Fighter("Goblin", 3, 5);
    // The same kind of sword makes the Items button appear for Ann, so the blank third label here
    // comes from the hound being a creature and not from the item.
    hound.inventory = {&Weapon()};
    // Range is what turns the first button into Fire, as the goblin at (3, 5) is four cells away
    // and could not be attacked hand to hand.
    hound.rangeMaxDamage = 3;
    view->StartView(nullptr);
    EXPECT_EQ(Buttons(), (Labels{"Fire", "Up", "-", "Left", "View", "Right", "Pass", "Down", "-"}));
    // Button 5 is Right, so the hound steps from (3, 1) to (4, 1).
    view->OnButton(5);
    EXPECT_EQ(At(hound), (GridPos{4, 1}));
}

TEST_F(CombatDisplay, TargetSelectionOffersWhatTheCursorCanBeUsedOn) {
    Lineup();
    Spell& spark = MakeSpell("Spark", SpellType::Damage, SpellTarget::Range);
    Spell& mend = MakeSpell("Mend", SpellType::Heal, SpellTarget::Range);
    Spell& refresh = MakeSpell("Refresh", SpellType::Restore, SpellTarget::Touch);
    Spell& soothe = MakeSpell("Soothe", SpellType::Heal, SpellTarget::Touch);
    Spell& claw = MakeSpell("Claw", SpellType::Damage, SpellTarget::Touch);
    Spell& blast = MakeSpell("Blast", SpellType::Damage, SpellTarget::Area);
    Spell& call = MakeSpell("Call", SpellType::Summon, SpellTarget::Range);
    Spell& blink = MakeSpell("Blink", SpellType::Teleport, SpellTarget::Range);
    Spell& rage = MakeSpell("Rage", SpellType::Enhance, SpellTarget::Self);
    // Plain attacks, touch spells and summons depend on distance from Ann, so the marker stays on
    // her cell wherever the cursor is. An area spell puts it under the cursor, and range and
    // teleport spells hide it.
    const GridPos annCell{3, 1};
    struct Case {
        const char* situation;
        GridPos cursor;
        Spell* spell;
        std::string confirm;                // button 0; 6 and 8 follow from the kind of aiming
        std::optional<GridPos> areaMarker;  // where the reach or area is shown
    } cases[] = {
        {"attack on the monster beside her", {3, 2}, nullptr, "Target", annCell},
        {"attack on a monster out of reach", {3, 5}, nullptr, "-", annCell},
        {"attack on a friend", {4, 1}, nullptr, "-", annCell},
        {"attack on an empty cell", {2, 3}, nullptr, "-", annCell},
        {"range spell on a monster", {3, 5}, &spark, "Target", std::nullopt},
        {"range spell on a friend", {4, 1}, &spark, "-", std::nullopt},
        {"range healing on a friend", {4, 1}, &mend, "Heal", std::nullopt},
        {"range healing on a monster", {3, 5}, &mend, "-", std::nullopt},
        {"touch restoring on herself", {3, 1}, &refresh, "Restore", annCell},
        {"touch healing on the friend beside her", {4, 1}, &soothe, "Heal", annCell},
        {"touch attack on a far monster", {3, 5}, &claw, "-", annCell},
        {"touch attack on the monster beside her", {3, 2}, &claw, "Target", annCell},
        {"area spell on an empty cell", {5, 5}, &blast, "Target", GridPos{5, 5}},
        {"summons onto a free cell beside her", {2, 2}, &call, "Summon", annCell},
        {"summons onto the monster beside her", {3, 2}, &call, "-", annCell},
        {"summons onto a free cell out of reach", {3, 4}, &call, "-", annCell},
        {"teleport of a monster", {3, 5}, &blink, "Target", std::nullopt},
        {"teleport of a friend", {4, 1}, &blink, "Target", std::nullopt},
        {"teleport of nobody", {5, 5}, &blink, "-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Aim(c.cursor.x, c.cursor.y, c.spell);
        // Info depends only on whether somebody, friend or foe, stands on the cursor's cell. It is
        // worked out here instead of taking up a column in the table.
        const bool someone = CombatView::GetCombatant(c.cursor) != nullptr;
        const Labels labels = Buttons();
        EXPECT_EQ(labels[0], c.confirm);
        EXPECT_EQ(labels[6], c.spell ? "Exit" : "Cancel");
        EXPECT_EQ(labels[8], c.spell ? "Back" : "-");
        EXPECT_EQ(labels[4], someone ? "Info" : "-");
        EXPECT_EQ(labels[2], "-");
        EXPECT_EQ(AreaMarker(), c.areaMarker);
        EXPECT_TRUE(Shown(&DataManager::targetingCursor->Object()));
        // The two cursors swap roles: while a target is chosen the targeting cursor is visible and
        // the ordinary one stops animating, the reverse of a normal turn.
        EXPECT_FALSE(DataManager::cursor->animator->IsPlaying());
    }

    // The second step of a teleport asks for a free cell.
    view->teleportMode = true;
    Aim(5, 5, &blink);
    EXPECT_EQ(Buttons()[0], "Teleport");
    Aim(3, 2, &blink);
    EXPECT_EQ(Buttons()[0], "-");
    // Aim leaves this flag alone, so it is cleared here to keep the checks below out of the
    // teleport's second step.
    view->teleportMode = false;

    // A spell on oneself is cast as soon as it is chosen; it never waits for a target.
    Aim(3, 1, &rage);
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "Left", "Info", "Right", "-", "Down", "-"}));

    // Only looking: nothing to confirm.
    view->viewMode = true;
    // Aiming without a spell also clears the one chosen before. A monster is under the cursor, yet
    // the first button stays blank because viewMode is on; button 6 now offers Cancel.
    Aim(3, 5);
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "Left", "Info", "Right", "Cancel", "Down", "-"}));
}

TEST_F(CombatDisplay, AnAreaAttackAimsAtCellsAndTheArrowsStopAtTheBattlefieldsEdge) {
    Creature& bomber = Fighter("Bomber", 3, 1, true);
    bomber.areaAttack = true;
    Fighter("Goblin", 3, 4);
    Fighter("Hound", 2, 4, true);
    battlefield->blockers = {{1, 5}};
    view->StartView(nullptr);
    Aim(3, 3);  // empty, the goblin beside it
    EXPECT_EQ(Buttons()[0], "Target");
    EXPECT_EQ(AreaMarker(), (GridPos{3, 3}));
    Aim(2, 4);  // a friend beside the goblin: someone is there, and it is no monster
    EXPECT_EQ(Buttons()[0], "-");
    // Row 6 is the top and column 0 the left edge, so both Up and Left go. Button 4 is blank too,
    // as there is nobody on the cell to look at.
    Aim(0, 6);  // empty, nobody around; the top-left corner
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "-", "Right", "Cancel", "Down", "-"}));
    // Only the rock at (1, 5) stops the cursor. Right is still offered although the hound stands
    // at (2, 4), and having that friend beside the cell does not make it a target.
    Aim(1, 4);  // a rock above
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "Left", "-", "Right", "Cancel", "Down", "-"}));
}

TEST_F(CombatDisplay, TheBannerShowsOnlyWhenATurnHoldsMoreThanOneMoveOrAttack) {
    // Either count above 1 is enough, and the two are not added up: 1 and 1 keep the banner hidden
    // while 2 and 0 show it. With -1 and 3 it appears and prints the -1 as it is.
    struct Case {
        int moves, attacks;
        bool shown;
    } cases[] = {{1, 1, false}, {2, 1, true}, {1, 2, true},  {0, 1, false},
                 {2, 0, true},  {0, 2, true}, {0, 0, false}, {-1, 3, true}};
    Member("Ann", 3, 1);
    Fighter("Goblin", 3, 5);
    view->StartView(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moves << ", " << c.attacks);
        CombatView::moves = c.moves;
        CombatView::attacks = c.attacks;
        view->UpdateView();
        EXPECT_EQ(Shown(view->topBanner), c.shown);
        // The texts matter only while the banner is visible, so hidden cases stop here.
        if (!c.shown) continue;
        EXPECT_EQ(view->topBannerMoves->text->text, std::to_string(c.moves));
        EXPECT_EQ(view->topBannerAttacks->text->text, std::to_string(c.attacks));
    }
    // Never on a monster's turn.
    CombatView::selectedCombatantID = 1;
    // Combatant 1 is the goblin. Counts of 2 and 2 would show the banner on Ann's turn, so it is
    // the selected combatant that hides it.
    CombatView::moves = CombatView::attacks = 2;
    view->UpdateView();
    EXPECT_FALSE(Shown(view->topBanner));
}

TEST_F(CombatDisplay, TheStatusLineNamesWhoIsInFocusOrWhatTheCursorWaitsFor) {
    Lineup();
    EXPECT_EQ(Status(), "Ann (HP: 12, SP: 9)");
    // At 0 spell points the SP part is left out, not printed as zero.
    bo->spActual = 0;
    view->SetCombatText(bo);
    EXPECT_EQ(Status(), "Bo (HP: 12)");
    near->hpActual = 4;
    view->SetCombatText(near);
    EXPECT_EQ(Status(), "Goblin (HP: 4)");
    // The typed null selects the combatant overload. It must leave the previous text standing, so
    // the goblin's status is expected again.
    view->SetCombatText(static_cast<Combatant*>(nullptr));
    EXPECT_EQ(Status(), "Goblin (HP: 4)");

    Spell& blast = MakeSpell("Blast", SpellType::Damage, SpellTarget::Area);
    auto& wand = scene.Root().AddChild("Wand").AddComponent<Item>();
    wand.itemName = "Wand of Sparks";
    struct Case {
        const char* situation;
        Spell* spell;
        Item* item;
        bool viewMode, teleportMode;
        std::string text;
    } cases[] = {
        {"attacking", nullptr, nullptr, false, false, "<color=#d1e17cff>Attack!</color>"},
        {"only looking", nullptr, nullptr, true, false, "<color=#d1e17cff>Nothing here</color>"},
        {"casting", &blast, nullptr, false, false, "<color=#d1e17cff>Casting Blast</color>"},
        {"using an item", &blast, &wand, false, false, "<color=#d1e17cff>Using Wand of Sparks</color>"},
        // The spell's name comes first, so a teleport's second step reads like casting it.
        {"choosing where to teleport", &blast, nullptr, false, true,
         "<color=#d1e17cff>Casting Blast</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        view->viewMode = c.viewMode;
        view->teleportMode = c.teleportMode;
        // The modes and the item are set before Aim, whose UpdateView writes the status line. With
        // both a spell and an item selected, the item's name is the one shown.
        CombatView::selectedItem = c.item;
        Aim(5, 5, c.spell);
        EXPECT_EQ(Status(), c.text);
        Aim(3, 5, c.spell);  // over a monster, its status whatever the mode
        EXPECT_EQ(Status(), "Goblin (HP: 5)");
    }
    view->SetCombatText(std::string("<b>as it is</b>"));
    EXPECT_EQ(Status(), "<b>as it is</b>");
}

}  // namespace
