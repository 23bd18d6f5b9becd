// SPDX-License-Identifier: MIT
#include "game/views/casting_view.h"

#include <gtest/gtest.h>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/info_view.h"
#include "game/views/spell_target_selector_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"
#include "support/scripted_random.h"

namespace {

// Ignores buttons and ends in itself, so a test can compare the current view with its address to
// see where a key press led.
class HomeView : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool act) override { reactivated += act ? 1 : 0; }
    void OnButton(int) override {}
    int reactivated = 0;
};

// Remembers whom it was cast on and whether that cast came free, then casts for real.
class RecordingSpell : public Spell {
public:
    bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drain, bool noSaves) override {
        // Recorded before the real cast, so an attempt that Spell::Cast turns down is listed too.
        casts.emplace_back(target, free);
        return Spell::Cast(caster, target, item, free, drain, noSaves);
    }
    std::vector<std::pair<Combatant*, bool>> casts;
};

class CastingViewTest : public WindowsFixture {
protected:
    // The base fixture comes first because the party and the views are added to its scene. The
    // icon starts inactive, so seeing it active later proves that a cast switched it on.
    void SetUp() override {
        WindowsFixture::SetUp();
        party = &scene.Root().AddChild("Party").AddComponent<Party>();
        party->Created();
        ViewWindowManager::party = party;
        for (const char* name : {"Ann", "Bob", "Cat"}) members.push_back(&MakeCharacter(name));
        for (Character* member : members) party->AddToParty(member);
        auto& views = scene.Root().AddChild("Views");
        casting = &views.AddChild("Casting").AddComponent<CastingView>();
        selector = &views.AddChild("Selector").AddComponent<SpellTargetSelectorView>();
        views.AddChild("Info").AddComponent<InfoView>().Created();
        casting->Created();
        selector->Created();
        icon = &views.AddChild("Icon");
        icon->AddComponent<rt::SpriteRenderer>();
        icon->SetActive(false);
        selector->iconSpell = icon;
        // Home is the current view at the start, so it becomes the opener that Back returns to,
        // while Exit leads to exploration. Keeping them as two objects lets a test tell the two
        // ways out apart.
        GameManager::view = &home;
        GameManager::explorationView = &exploration;
    }
    void TearDown() override {
        // These statics point to members of the fixture and to objects in its scene, so they are
        // cleared before either is destroyed.
        GameManager::view = GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        WindowsFixture::TearDown();
    }

    Character& MakeCharacter(const std::string& name) {
        auto& character = scene.Root().AddChild(name).AddComponent<Character>();
        character.characterName = name;
        character.sprite = Picture(name);
        // Everyone starts at full points, 20 and 10. A test that wants something to heal or
        // restore has to lower them first.
        character.hpFull = character.hpActual = 20;
        character.spFull = character.spActual = 10;
        // Attributes without a bonus, so spells roll their bare amounts.
        character.attributeStrength = character.attributeAccuracy = 12;
        character.attributeToughness = character.attributeAwareness = 12;
        return character;
    }
    RecordingSpell& MakeSpell(SpellType type, SpellTarget target, int points = 3) {
        auto& spell = scene.Root().AddChild("Spell").AddComponent<RecordingSpell>();
        // The running number gives each spell a different name, so a test can tell from the
        // displayed text which one is shown.
        spell.spellName = "Spell " + std::to_string(++spellCount);
        spell.type = type;
        spell.target = target;
        spell.spellPoints = points;
        // Scripted draws are chosen between 4 and 8, and the drawn number is the amount healed: a
        // draw of 5 takes 10 hit points to 15.
        spell.minAmount = 4;
        spell.maxAmount = 8;
        return spell;
    }
    // An item carried by `holder` that casts `spell`.
    Item& MakeItem(Character& holder, Spell& spell, int charges, bool overshoot = false) {
        auto& item = scene.Root().AddChild("Item").AddComponent<Item>();
        item.itemName = "Wand";
        item.spell = &spell;
        item.charges = charges;
        if (overshoot) item.abilities = {Ability::overshoot};
        // The inventory holds just a pointer, while the scene owns the item. Using up the last
        // charge takes it out of the inventory.
        holder.inventory.push_back(&item);
        return item;
    }
    void OpenSelector(Spell& spell, Item* item = nullptr) {
        // Member 0 is the caster here. Setup goes before PushView so that the view opens with its
        // spell and item already known.
        SpellTargetSelectorView::instance->Setup(&spell, members[0], item, {});
        GameManager::PushView(SpellTargetSelectorView::instance);
    }
    void OpenCasting(int member) {
        casting->selectedCharacter = member;
        GameManager::PushView(casting);
    }
    // Leaves a gap instead of shortening the list, so the other members keep their places and the
    // views have to step over the empty one.
    void LeaveParty(int place) { party->characters[place] = nullptr; }
    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        // An inactive button reads "-", whatever text it last carried, so one comparison covers
        // both visibility and label.
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    std::string Button(int k) const { return Labels()[k]; }
    static void Press(std::initializer_list<int> keys) {
        // Each key goes to whichever view is current at that moment, so a key that switches views
        // sends the following ones to the new view.
        for (int k : keys) GameManager::OnButton(k);
    }
    // One tick just long enough to end the wait after a single cast. An area spell waits once per
    // place and needs one such tick for each.
    void Pause() { scene.Tick(1.01f); }
    // Callers keep the result in a local variable, so the scripted numbers stay in force until the
    // end of its scope.
    static std::unique_ptr<ScopedRandom> Draws(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    Party* party = nullptr;
    std::vector<Character*> members;
    CastingView* casting = nullptr;
    SpellTargetSelectorView* selector = nullptr;
    rt::SceneObject* icon = nullptr;
    HomeView home, exploration;
    int spellCount = 0;
    const std::vector<std::string> kBlank = std::vector<std::string>(9, "-");
};

TEST_F(CastingViewTest, ASelfSpellCastsAtOnceOnTheCasterAndReturnsToTheList) {
    RecordingSpell& shield = MakeSpell(SpellType::Heal, SpellTarget::Self);
    members[1]->spells = {&shield};
    members[1]->hpActual = 10;
    OpenCasting(1);
    ASSERT_EQ(Button(0), "Cast");
    auto draws = Draws({5});
    // No target has to be picked: the one key opens the selector and casts. The draw of 5 takes
    // Bob from 10 to 15 hit points, and the cost of 3 leaves him 7 of his 10 spell points.
    Press({0});
    EXPECT_EQ(GameManager::GetView(), selector);
    EXPECT_TRUE(SpellTargetSelectorView::isCasting);
    EXPECT_EQ(Labels(), kBlank);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->WorldPosition(), Slot(1)->Object().WorldPosition());
    EXPECT_EQ(members[1]->hpActual, 15);
    EXPECT_EQ(members[1]->spActual, 7);
    Pause();
    // The selector was opened from the spell list, so it returns there with Bob still selected,
    // not to the home view.
    EXPECT_EQ(GameManager::GetView(), casting);
    EXPECT_FALSE(SpellTargetSelectorView::isCasting);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(casting->GetSelectedCharacter(), 1);
    EXPECT_EQ(Button(0), "Cast");
}

TEST_F(CastingViewTest, MendingIsOfferedOnlyWhereItWouldDoSomething) {
    // A heal needs a living target below full points, unless the item may overshoot; at 0 hit
    // points even overshoot does not help. Restoring follows the same pattern but also needs a
    // maximum above zero, so 0 of 0 is refused. Enhancing does not depend on the points.
    struct Case {
        SpellType type;
        int hp, sp, spFull;
        bool overshoot;
        const char* button;
    } cases[] = {
        {SpellType::Heal, 20, 10, 10, false, "-"},         {SpellType::Heal, 20, 10, 10, true, "Heal"},
        {SpellType::Heal, 12, 10, 10, false, "Heal"},      {SpellType::Heal, 0, 10, 10, false, "-"},
        {SpellType::Heal, 0, 10, 10, true, "-"},           {SpellType::Restore, 20, 0, 0, true, "-"},
        {SpellType::Restore, 20, 4, 10, false, "Restore"}, {SpellType::Restore, 20, 10, 10, false, "-"},
        {SpellType::Restore, 20, 10, 10, true, "Restore"}, {SpellType::Enhance, 20, 10, 10, false, "Target"},
    };
    for (const Case& c : cases) {
        Character& bob = *members[1];
        bob.hpActual = c.hp, bob.spActual = c.sp, bob.spFull = c.spFull;
        Spell& spell = MakeSpell(c.type, SpellTarget::Touch);
        // Overshoot belongs to the item, not the spell, so rows without it cast with no item at
        // all.
        Item* item = c.overshoot ? &MakeItem(*members[0], spell, 3, true) : nullptr;
        OpenSelector(spell, item);
        // Moves from Ann, the caster, to Bob, whose points the row has set.
        Press({3});
        ASSERT_EQ(selector->selectedCharacter, 1);
        EXPECT_EQ(Button(0), c.button) << "hp " << c.hp << " sp " << c.sp << "/" << c.spFull;
        if (std::string(c.button) == "-") {
            Press({0});  // nothing to cast on: the choice stays open
            EXPECT_FALSE(SpellTargetSelectorView::isCasting);
        }
        // Back returns to home, so the next row opens a new selector from the same starting point.
        Press({8});
        ASSERT_EQ(GameManager::GetView(), &home);
    }
}

TEST_F(CastingViewTest, AnItemLosesACastChargeAndGoesWithTheLast) {
    for (int charges : {1, 2}) {
        members[1]->hpActual = 10;
        Spell& heal = MakeSpell(SpellType::Heal, SpellTarget::Touch);
        Item& potion = MakeItem(*members[0], heal, charges);
        OpenSelector(heal, &potion);
        auto draws = Draws({4});
        // The first key moves to Bob and the second casts on him: 10 + 4 = 14.
        Press({3, 0});
        EXPECT_EQ(members[1]->hpActual, 14);
        EXPECT_EQ(members[0]->spActual, 10) << "the item carries the cost";
        Pause();
        EXPECT_EQ(GameManager::GetView(), &home);
        // The item that had one charge is gone, and the one that had two stays with a single
        // charge left. The charge is therefore checked only for an item that was kept.
        const bool kept = !members[0]->inventory.empty();
        EXPECT_EQ(kept, charges == 2) << charges << " charges";
        if (kept) {
            EXPECT_EQ(potion.charges, 1);
        }
        members[0]->inventory.clear();
    }
}

TEST_F(CastingViewTest, DuringACastTheKeypadIsBlankAndDeaf) {
    members[2]->hpActual = 5;
    Spell& heal = MakeSpell(SpellType::Heal, SpellTarget::Touch);
    OpenSelector(heal);
    auto draws = Draws({6});
    // Two steps forward lead from Ann past Bob to Cat, and the last key casts: 5 + 6 = 11.
    Press({7, 7, 0});
    ASSERT_EQ(members[2]->hpActual, 11);
    // Back, Exit, both directions and a second cast are tried during the pause. If one got
    // through, the view, the selected place or Ann's points would change; 7 is what a single cost
    // of 3 leaves of 10.
    Press({8, 6, 3, 5, 0});
    EXPECT_EQ(Labels(), kBlank);
    EXPECT_EQ(GameManager::GetView(), selector);
    EXPECT_EQ(selector->selectedCharacter, 2);
    EXPECT_EQ(members[0]->spActual, 7);
    Pause();
    EXPECT_EQ(GameManager::GetView(), &home);
}

TEST_F(CastingViewTest, AnAreaItemCastsOnEveryPlaceInOrderAndPaysOnce) {
    for (int present : {3, 2}) {
        // In the second round the third place is empty. It still takes its turn and its pause, but
        // nothing is cast there, so the draw of 6 stays unused and Cat keeps 10 hit points.
        if (present == 2) LeaveParty(2);
        RecordingSpell& wave = MakeSpell(SpellType::Heal, SpellTarget::Area);
        Item& scroll = MakeItem(*members[0], wave, 1);
        for (Character* member : members) member->hpActual = 10;
        auto draws = Draws({4, 5, 6});
        OpenSelector(wave, &scroll);
        std::vector<int> places;
        for (int step = 0; step < 3; ++step) {
            ASSERT_EQ(GameManager::GetView(), selector) << "pause " << step;
            places.push_back(selector->selectedCharacter);
            // The slots are numbered against the party's places: place 0 is shown at slot 2, place
            // 1 at slot 1 and place 2 at slot 0.
            EXPECT_EQ(icon->WorldPosition(), Slot(2 - step)->Object().WorldPosition());
            Pause();
        }
        EXPECT_EQ(places, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(GameManager::GetView(), &home);
        // The first cast is charged and the later ones are marked free, so the scroll's single
        // charge pays for the whole party.
        std::vector<std::pair<Combatant*, bool>> expected{{members[0], false}, {members[1], true}};
        if (present == 3) expected.emplace_back(members[2], true);
        EXPECT_EQ(wave.casts, expected);
        EXPECT_EQ(members[0]->hpActual, 14);
        EXPECT_EQ(members[1]->hpActual, 15);
        EXPECT_EQ(members[2]->hpActual, present == 3 ? 16 : 10);
    }
}

TEST_F(CastingViewTest, MembersWrapAndSkipEmptyPlaces) {
    // Keys 3 and 7 step forward and 5 and 1 step back. With three members, 3, 3, 3 visits places
    // 1, 2 and, wrapping, 0, and 5 then wraps back to 2. With place 2 empty, a step forward from 1
    // lands on 0. In the spell list, 1 and 7 walk through the spells instead, so those rows leave
    // them out.
    struct Case {
        bool selector;
        int present;
        std::vector<int> keys;
        std::vector<int> places;  // after each key
    } cases[] = {
        {true, 3, {3, 3, 3, 5, 1, 7}, {1, 2, 0, 2, 1, 2}},
        {true, 2, {3, 3, 5}, {1, 0, 1}},
        {false, 3, {3, 3, 3, 5}, {1, 2, 0, 2}},
        {false, 2, {5, 5, 3}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        // Each row sets all three places afresh, so a gap from an earlier row does not carry over.
        party->characters = {members[0], members[1], c.present == 3 ? members[2] : nullptr};
        Spell& spell = MakeSpell(SpellType::Enhance, SpellTarget::Touch);
        for (Character* member : members) member->spells = {&spell};
        if (c.selector) {
            OpenSelector(spell);
        } else {
            OpenCasting(0);
        }
        std::vector<int> places;
        for (int key : c.keys) {
            Press({key});
            places.push_back(c.selector ? selector->selectedCharacter : casting->selectedCharacter);
        }
        EXPECT_EQ(places, c.places) << (c.selector ? "selector" : "spell list") << " with " << c.present;
        Press({8});
    }
}

TEST_F(CastingViewTest, ALoneMemberGetsNoMovementButtons) {
    LeaveParty(2);
    LeaveParty(1);
    Spell& spell = MakeSpell(SpellType::Enhance, SpellTarget::Touch);
    members[0]->spells = {&spell};
    OpenCasting(0);
    // Left and Right vanish because there is nobody to switch to, while Up and Down stay even with
    // a single spell. Cast is missing too, so pressing its key must leave the list open.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"-", "Up", "-", "-", "Info", "-", "Exit", "Down", "Back"}));
    Press({0});
    EXPECT_EQ(GameManager::GetView(), casting) << "enhancing is for combat";
    OpenSelector(spell);
    // The selector does offer the enhancing spell a target; what it lacks are the four movement
    // keys.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Target", "-", "-", "-", "-", "-", "Exit", "-", "Back"}));
    Press({3});
    EXPECT_EQ(selector->selectedCharacter, 0);
}

TEST_F(CastingViewTest, TheSpellListWrapsAndOffersOnlyWhatCanBeCast) {
    RecordingSpell& cheap = MakeSpell(SpellType::Heal, SpellTarget::Touch, 2);
    // Costs 12 while the caster has 10 points, so the price alone rules it out. The damage spell
    // costs 1 and is affordable, which leaves its kind as the reason it is not offered.
    RecordingSpell& dear = MakeSpell(SpellType::Heal, SpellTarget::Touch, 12);
    RecordingSpell& bolt = MakeSpell(SpellType::Damage, SpellTarget::Range, 1);
    members[0]->spells = {&cheap, &dear, &bolt};
    members[1]->hpActual = 3;
    OpenCasting(0);
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"Cast", "Up", "-", "Left", "Info", "Right", "Exit", "Down", "Back"}));
    struct Step {
        int key, spell;
        const char* cast;
    } steps[] = {{1, 2, "-"}, {7, 0, "Cast"}, {7, 1, "-"}, {7, 2, "-"}, {7, 0, "Cast"}};
    for (const Step& s : steps) {
        Press({s.key});
        EXPECT_EQ(casting->selectedSpell, s.spell);
        EXPECT_EQ(Button(0), s.cast) << "spell " << s.spell;
    }
    // Moves on to Bob, who knows no spells. Whatever acts on a spell disappears, while switching
    // members and leaving still work.
    Press({3});
    EXPECT_EQ(casting->selectedSpell, 0);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"-", "-", "-", "Left", "-", "Right", "Exit", "-", "Back"}));
    EXPECT_EQ(Line(0), TextContainer::SpellsEmpty);
}

TEST_F(CastingViewTest, InfoShowsTheSpellAndTheListKeepsItsPlace) {
    RecordingSpell& first = MakeSpell(SpellType::Heal, SpellTarget::Touch);
    RecordingSpell& second = MakeSpell(SpellType::Heal, SpellTarget::Touch);
    members[0]->spells = {&first, &second};
    OpenCasting(0);
    // Steps to the second spell before opening its details, since returning to the first one would
    // look the same as a selection that was reset.
    Press({7, 4});
    ASSERT_EQ(GameManager::GetView(), InfoView::instance);
    EXPECT_EQ(InfoView::instance->infoObject, &second);
    EXPECT_EQ(InfoView::instance->combatant, members[0]);
    EXPECT_EQ(Shows(windows->weaponText), second.spellName);
    // The same key closes the details again, and the list must come back with the second spell
    // still selected.
    Press({4});
    EXPECT_EQ(GameManager::GetView(), casting);
    EXPECT_EQ(casting->selectedSpell, 1);
}

TEST_F(CastingViewTest, ExitLeadsToExplorationAndBackToTheOpener) {
    struct Case {
        bool selector;
        int key;
        IView* lands;
    } cases[] = {{false, 6, &exploration}, {false, 8, &home}, {true, 6, &exploration}, {true, 8, &home}};
    for (const Case& c : cases) {
        // The rows end in different views, so home is made current again; otherwise a row after an
        // Exit would have exploration as its opener.
        GameManager::view = &home;
        Spell& spell = MakeSpell(SpellType::Enhance, SpellTarget::Touch);
        members[0]->spells = {&spell};
        if (c.selector)
            OpenSelector(spell);
        else
            OpenCasting(0);
        Press({c.key});
        EXPECT_EQ(GameManager::GetView(), c.lands) << c.key;
    }
}

}  // namespace
