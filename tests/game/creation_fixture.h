// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/character_sprite.h"
#include "game/rules/character_sprite_set.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/stand_in_view.h"
#include "game/views/character_class_selector_view.h"
#include "game/views/character_name_view.h"
#include "game/views/character_roll_atributes_view.h"
#include "game/views/exploration_view.h"
#include "game/views/info_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"
#include "support/scripted_random.h"

// The text-window screen with a party of one (the adventurer being made), three classes of two
// portraits each, jobs for them, a 28-letter grid and the three creation screens.
class CreationTest : public WindowsFixture {
protected:
    // The base class comes first, because it supplies the windows that BuildLetters fills.
    // Portraits and jobs are built before the screens, which are handed the finished sets and the
    // job folder.
    void SetUp() override {
        WindowsFixture::SetUp();
        party.cell = Picture("town");
        realParty = &scene.Root().AddChild("Party").AddComponent<Party>();
        // The creation hook is called by hand before anyone joins the party, just as AddView does
        // for the screens.
        realParty->Created();
        player = &scene.Root().AddChild("Player").AddComponent<Character>();
        player->characterName = "Adventurer";
        // A look that none of the portraits has, so a test can tell whether the adventurer's
        // picture was replaced.
        player->sprite = Picture("old look");
        realParty->AddToParty(player);
        BuildPortraits();
        BuildJobs();
        BuildLetters();
        auto& views = scene.Root().AddChild("Views");
        classes = &AddView<CharacterClassSelectorView>(views, "Classes");
        classes->spriteSets = sets;
        classes->playerCharacter = player;
        rolls = &AddView<CharacterRollAtributesView>(views, "Rolls");
        rolls->playerCharacter = player;
        rolls->characterTemplateFolder = jobFolder;
        names = &AddView<CharacterNameView>(views, "Names");
        names->playerCharacter = player;
        AddView<InfoView>(views, "Info");
        // The screens are pushed on top of this one, so Back from the first of them ends up here
        // and leaves its answer in asking.responses.
        GameManager::view = &asking;
        ExplorationView::instance = nullptr;  // Keep only names the adventurer here
    }
    // These statics outlive the test, while the party and the sword belong to its scene. They are
    // cleared before the base class takes its part down, so that the next test does not meet
    // pointers to dead objects.
    void TearDown() override {
        GameManager::view = nullptr;
        Party::instance = nullptr;
        ItemManager::items.clear();
        WindowsFixture::TearDown();
    }

    // Created runs before the caller has set any field of the screen. The returned reference
    // points to a component owned by its scene object.
    template <class V>
    V& AddView(rt::SceneObject& parent, const std::string& name) {
        V& view = parent.AddChild(name).AddComponent<V>();
        view.Created();
        return view;
    }

    void BuildPortraits() {
        const std::pair<CharacterClass, Attribute> kinds[] = {{CharacterClass::warrior, Attribute::strength},
                                                              {CharacterClass::ranger, Attribute::accuracy},
                                                              {CharacterClass::wizard, Attribute::awareness}};
        for (const auto& [kind, best] : kinds) {
            const std::string name = TextContainer::CharClass(kind);
            auto& object = scene.Root().AddChild(name + "s");
            auto& set = object.AddComponent<CharacterSpriteSet>();
            set.characterClass = kind;
            set.bestAttribute = best;
            // The man is added first, so appearance 0 is the man and appearance 1 the woman. The
            // scripted appearance draws in the tests count on this.
            for (bool male : {true, false}) {
                auto& portrait =
                    object.AddChild(name + (male ? " man" : " woman")).AddComponent<CharacterSprite>();
                portrait.sprite = Picture(name + (male ? " man" : " woman"));
                portrait.male = male;
                // The two portraits differ in both flags, which lets a test see that each flag was
                // copied from the chosen one.
                portrait.black = !male;
            }
            // Called only after both portraits hang below the set.
            set.Started();
            // The order is warrior, ranger, wizard, and it is the index that selectedClass uses.
            sets.push_back(&set);
        }
    }

    // Only the fields shared by all jobs are filled in. Starting items, spells and bonuses keep
    // their defaults unless the caller sets them through the returned reference.
    CharacterTemplate& AddJob(const std::string& name, CharacterClass kind) {
        auto& job = jobFolder->AddChild(name).AddComponent<CharacterTemplate>();
        job.job = name;
        job.characterClass = kind;
        job.desctiption = "All about " + name;
        job.sprite = Picture(name + " icon");
        return job;
    }

    void BuildJobs() {
        jobFolder = &scene.Root().AddChild("Jobs");
        auto& items = scene.Root().AddChild("Items");
        // Registered, so that the adventurer can be given copies of it.
        sword = &static_cast<Item&>(items.AddChild("Sword").Attach(registry.Create("Item")));
        sword->itemName = "Sword";
        sword->type = WearableType::Weapon;
        sword->isUsableBy = {CharacterClass::warrior};
        ItemManager::items.push_back(sword);
        firstSpell = &scene.Root().AddChild("Spark").AddComponent<Spell>();
        firstSpell->level = 1;
        laterSpell = &scene.Root().AddChild("Fireball").AddComponent<Spell>();
        laterSpell->level = 3;
        // The order of the jobs matters: the first one of a class is rolled as soon as the job
        // screen opens, so for a warrior that is the Squire.
        AddJob("Squire", CharacterClass::warrior).startingItems = {sword};
        AddJob("Brute", CharacterClass::warrior).bonusStrength = -20;
        AddJob("Hunter", CharacterClass::ranger);
        auto& mage = AddJob("Mage", CharacterClass::wizard);
        // The spell of level 3 stands before the one of level 1, so picking spells by position
        // instead of by level would show.
        mage.spells = {laterSpell, firstSpell};
        mage.bonusHP = 3;
        // Hidden jobs count as well.
        jobFolder->AddChild("Hidden").SetActive(false);
        // The Knight is created under the folder and then moved below the inactive object, which
        // makes it the last warrior job in tree order.
        AddJob("Knight", CharacterClass::warrior).Object().SetParent(*jobFolder->Find("Hidden"));
    }

    // A-Z, '-' and the apostrophe, in four rows of seven.
    void BuildLetters() {
        // These 14 signs follow the 14 letters the base fixture has already put in the grid, which
        // makes 28.
        for (char c : std::string("OPQRSTUVWXYZ-'"))
            MakeText(*windows->letterParentObject, std::string(1, c))->SetText(std::string(1, c));
        // The list has to be collected again, as it does not contain the cells just added. The
        // true takes in inactive cells as well.
        windows->letters = windows->letterParentObject->GetComponentsInChildren<TextWithShadow>(true);
    }

    // Three dice in [1, 7) that add up to `total` (3..18).
    static std::vector<int> Dice(int total) {
        // The first die is as high as it can be while leaving at least 1 for each of the other
        // two, and the second leaves at least 1 for the third. A total of 10 gives 6, 3, 1; 18
        // gives 6, 6, 6; 3 gives 1, 1, 1.
        const int a = std::min(6, total - 2);
        const int b = std::min(6, total - a - 1);
        return {a, b, total - a - b};
    }
    // The draws of one roll of the adventurer: four 3d6, then hit points, then spell points if any.
    static std::vector<int> RollDraws(std::vector<int> totals, std::vector<int> after) {
        // Four totals make twelve dice, so RollDraws({10, 10, 10, 10}, {4}) is a script of 13
        // draws. What follows the dice depends on the job: a sword adds a draw before the hit
        // points, spells add one after them.
        std::vector<int> draws;
        for (int total : totals)
            for (int die : Dice(total)) draws.push_back(die);
        draws.insert(draws.end(), after.begin(), after.end());
        return draws;
    }
    // The draws are in force for as long as the returned pointer lives, so a caller must keep it
    // in a variable even if it never reads it. When two are alive, the newer one is drawn from.
    static std::unique_ptr<ScopedRandom> Script(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }

    std::string MainText() const { return Shows(windows->text); }
    // The buttons are numbered row by row in three rows of three: 1 is up, 3 left, 4 the middle, 5
    // right, 7 down and 8 back. The meaning of 0, 2, 4 and 6 changes with the screen.
    void Press(int button) { GameManager::OnButton(button); }

    Party* realParty = nullptr;
    Character* player = nullptr;
    std::vector<CharacterSpriteSet*> sets;
    rt::SceneObject* jobFolder = nullptr;
    Item* sword = nullptr;
    Spell* firstSpell = nullptr;
    Spell* laterSpell = nullptr;
    CharacterClassSelectorView* classes = nullptr;
    CharacterRollAtributesView* rolls = nullptr;
    CharacterNameView* names = nullptr;
    StandInView asking;  // the screen that opened character creation
};
