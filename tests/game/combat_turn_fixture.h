// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat/strategy.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/rules/spells/spell.h"
#include "game/ui/cursor.h"
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"
#include "game/views/info_view.h"
#include "game/world/party.h"
#include "runtime/render/blink_animation.h"
#include "runtime/scene/scene_object.h"
#include "support/scripted_random.h"

// The monster AI's stand-in: it records whom it was asked about and, while it has steps left, takes
// one (a move, with the do-turn the real AI queues after it) and says it acted.
class ScriptedStrategy : public Strategy {
public:
    bool DoTurn(Combatant* combatant) override {
        asked.push_back(combatant);
        if (steps <= 0) return false;
        --steps;
        --CombatView::moves;
        CombatView::AddAction(std::make_unique<CombatActionDoTurnStandIn>(), false);
        return true;
    }
    // Queued like the AI's own do-turn, so the test sees the chain continue through the queue.
    class CombatActionDoTurnStandIn : public CombatAction {
    public:
        void StartAction(CombatActionObject* actionObject) override {
            CombatAction::StartAction(actionObject);
            CombatView::instance->DoTurn();
            EndAction();
        }
    };

    std::vector<Combatant*> asked;
    int steps = 0;
};

// A step that holds the queue until the test lets it end: what the fight queues behind it waits.
class HeldAction : public CombatAction {};

// A started console with a fight screen at (-40, 0) whose cell (0, 0) lies at (-43, -3), a plain
// 7 x 7 battlefield, both cursors, the shared icons, the two combat menus, the information view and
// a stand-in AI. Tests place the fighters.
class CombatTurnTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        StartScene();
        combat = &scene.Root().AddChild("Combat");
        combat->localPosition = {-40, 0, 0};
        view = &combat->AddComponent<CombatView>();
        view->Created();  // components added to a running scene are not announced
        origo = &combat->AddChild("Origo");
        origo->localPosition = {-3, -3, 0};
        view->combatMapOrigo = origo;
        CombatView::combatMapOrigoStatic = origo;
        view->combatAction = &combat->AddChild("Action");
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        view->combatAction->SetActive(false);
        view->combatText = &Shadowed(*combat, "Status");
        view->topBanner = &combat->AddChild("Banner");
        view->topBannerMoves = &Shadowed(*view->topBanner, "Moves");
        view->topBannerAttacks = &Shadowed(*view->topBanner, "Attacks");
        view->projectileObject = &combat->AddChild("Projectile");
        encounter = &combat->AddChild("Fight").AddComponent<CombatEncounter>();
        battlefield = &combat->AddChild("Field").AddComponent<CombatMap>();
        encounter->combatMap = battlefield;
        encounter->combatVignete = Picture("field vignette");
        CombatView::combatEncounter = encounter;
        DataManager::cursor = &MakeCursor("Cursor");
        DataManager::targetingCursor = &MakeCursor("TargetingCursor");
        DataManager::targetingCursor->SetActive(false);
        for (auto [icon, name] : {std::pair{&DataManager::iconHit, "Hit"},
                                  {&DataManager::iconMiss, "Miss"},
                                  {&DataManager::iconArea, "Area"},
                                  {&DataManager::iconMagic, "Magic"},
                                  {&DataManager::iconPoison, "Poison"}}) {
            *icon = &scene.Root().AddChild(name);
            (*icon)->SetActive(false);
        }
        DataManager::iconAreaRenderer = &DataManager::iconArea->AddComponent<rt::SpriteRenderer>();
        spellMenu = &scene.Root().AddChild("SpellMenu").AddComponent<CombatCastingView>();
        itemMenu = &scene.Root().AddChild("ItemMenu").AddComponent<CombatInventoryView>();
        infoView = &scene.Root().AddChild("Info").AddComponent<InfoView>();
        for (rt::Component* published :
             {static_cast<rt::Component*>(spellMenu), static_cast<rt::Component*>(itemMenu),
              static_cast<rt::Component*>(infoView)})
            published->Created();
        ai = &scene.Root().AddChild("AI").AddComponent<ScriptedStrategy>();
        CombatView::defaultStragetgy = ai;
        GameManager::view = view;
        // The members that tests place make up the party, whose survival keeps the battle going.
        party = &scene.Root().AddChild("Party").AddComponent<Party>();
        Party::instance = party;
    }
    void TearDown() override {
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        CombatView::instance = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatMapOrigoStatic = nullptr;
        CombatView::defaultStragetgy = nullptr;
        CombatView::SetSpell(nullptr, nullptr);
        CombatView::attacks = CombatView::moves = 0;
        CombatView::selectedCombatantID = 0;
        DataManager::cursor = DataManager::targetingCursor = nullptr;
        DataManager::iconHit = DataManager::iconMiss = DataManager::iconArea = nullptr;
        DataManager::iconMagic = DataManager::iconPoison = nullptr;
        DataManager::iconAreaRenderer = nullptr;
        CombatCastingView::instance = nullptr;
        CombatInventoryView::instance = nullptr;
        InfoView::instance = nullptr;
        GameManager::view = nullptr;
        GameManager::fastCombat = false;
        Party::instance = nullptr;
    }

    TextWithShadow& Shadowed(rt::SceneObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        auto& shadowed = object.AddComponent<TextWithShadow>();
        shadowed.text = &object.AddChild("Text").AddComponent<rt::TextLabel>();
        shadowed.textShadow = &object.AddChild("Shadow").AddComponent<rt::TextLabel>();
        return shadowed;
    }
    Cursor& MakeCursor(const std::string& name) {
        auto& object = scene.Root().AddChild(name);
        object.AddComponent<rt::BlinkAnimation>();
        auto& cursor = object.AddComponent<Cursor>();
        cursor.Created();
        return cursor;
    }

    rt::Vec3 Cell(int x, int y) const { return {-43.0f + x, -3.0f + y, 0}; }
    static GridPos At(const Combatant& c) { return CombatView::GetMapPosition(&c); }

    // A creature in the battle's turn order; a monster unless `player`.
    Creature& Fighter(const std::string& name, int x, int y, bool player = false, int hp = 5) {
        auto& c = combat->AddChild(name).AddComponent<Creature>();
        c.creatureName = name;
        c.setPlayer(player);
        c.hpFull = c.hpActual = hp;
        c.position(Cell(x, y));
        CombatView::combatants.push_back(&c);
        return c;
    }
    // An empty field and an empty party, for a table test's next battle.
    void NewBattle() {
        CombatView::combatants.clear();
        party->characters.clear();
    }
    // A party member with 1 move and 1 attack, and spell points for the spells tests give it.
    Character& Member(const std::string& name, int x, int y, int hp = 12, int sp = 0) {
        auto& c = static_cast<Character&>(combat->AddChild(name).Attach(registry.Create("Character")));
        c.characterName = name;
        c.attributeStrength = c.attributeAccuracy = c.attributeToughness = c.attributeAwareness = 12;
        c.hpFull = c.hpActual = hp;
        c.spFull = c.spActual = sp;
        c.position(Cell(x, y));
        CombatView::combatants.push_back(&c);
        party->characters.push_back(&c);
        return c;
    }
    Spell& MakeSpell(const std::string& name, SpellType type, SpellTarget target) {
        auto& spell = scene.Root().AddChild(name).AddComponent<Spell>();
        spell.spellName = name;
        spell.type = type;
        spell.target = target;
        return spell;
    }

    // Scripts the random draws until the returned guard goes.
    static std::unique_ptr<ScopedRandom> Draws(std::vector<int> draws) {
        return std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(std::move(draws)));
    }
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int k = 0; k < count; ++k) scene.Tick(seconds);
    }
    // Holds the queue with a step that only the test ends.
    CombatAction& Hold() {
        auto held = std::make_unique<HeldAction>();
        CombatAction& added = *held;
        CombatView::AddAction(std::move(held), false);
        return added;
    }
    template <class Action>
    static int Queued() {
        int count = 0;
        for (CombatActionObject* carrier : CombatView::actionQueue)
            if (carrier && dynamic_cast<Action*>(carrier->action.get())) ++count;
        return count;
    }
    std::string Status() const { return view->combatText->text->text; }
    bool Shown(const rt::SceneObject* object) const { return object && object->ActiveSelf(); }
    rt::Vec3 TargetAt() const { return DataManager::targetingCursor->position(); }

    rt::SceneObject* combat = nullptr;
    rt::SceneObject* origo = nullptr;
    CombatView* view = nullptr;
    CombatEncounter* encounter = nullptr;
    CombatMap* battlefield = nullptr;
    CombatCastingView* spellMenu = nullptr;
    CombatInventoryView* itemMenu = nullptr;
    InfoView* infoView = nullptr;
    ScriptedStrategy* ai = nullptr;
    Party* party = nullptr;
};

// The same with two party members: Ann at (3, 1) with spell points, and Bo beside her at (4, 1).
class CombatDuoTest : public CombatTurnTest {
protected:
    void Duo() {
        ann = &Member("Ann", 3, 1, 12, 9);
        bo = &Member("Bo", 4, 1);
    }

    Character* ann = nullptr;
    Character* bo = nullptr;
};
