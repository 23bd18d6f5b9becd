// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/combat_grid.h"
#include "game/views/view_interfaces.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class CombatAction;
class CombatActionObject;
class CombatEncounter;
class Combatant;
class Item;
class Spell;
class Strategy;
class TextWithShadow;
namespace rt {
class SceneObject;
class SpriteRenderer;
}  // namespace rt

enum class CombatState { StartCombatant = 0, Turn = 1, EndCombatant = 2, SelectTarget = 3 };

// The screen of a fight and the owner of the battle: its encounter, its combatants in turn order, the
// battlefield under them and the queue of actions that plays the fight out. One battle runs at a time,
// so the battle's state is class-wide.
//
// The work is spread over files by concern: set-up, queries and the queue; the turn cycle and its
// buttons; attacks and casting; the end of a battle.
class CombatView : public rt::Component, public IView {
public:
    inline static CombatView* instance = nullptr;
    static constexpr int SPELLAREAFRIENDLYFIREMINUSAMOUNT = 2;
    static constexpr int MAXX = 6, MAXY = 6;

    inline static IView* lastView = nullptr;
    inline static CombatEncounter* combatEncounter = nullptr;
    inline static std::vector<Combatant*> combatants;
    inline static int selectedCombatantID = 0;
    // For balancing runs: the party's turns are taken by the AI too, instead of waiting for the keypad.
    inline static bool partyPlayedByAI = false;
    Combatant* teleportTarget = nullptr;  // chosen in the first step of a teleport
    inline static int attacks = 0;        // left in this turn; below 0 counts as spent
    inline static int moves = 0;
    inline static bool halfAttack = false;  // a fast spell was cast and has not paid its attack yet
    inline static Spell* selectedSpell = nullptr;
    inline static Item* selectedItem = nullptr;

    rt::SpriteRenderer* combatMapRenderer = nullptr;
    rt::SceneObject* combatMapOrigo = nullptr;
    inline static rt::SceneObject* combatMapOrigoStatic = nullptr;
    TextWithShadow* combatText = nullptr;
    rt::SpriteRef iconSpellEffect;
    rt::SceneObject* topBanner = nullptr;
    TextWithShadow* topBannerMoves = nullptr;
    TextWithShadow* topBannerAttacks = nullptr;
    bool viewMode = false;      // the target cursor is only for looking
    bool teleportMode = false;  // the second step of a teleport: choosing where to
    rt::SceneObject* projectileObject = nullptr;
    inline static Strategy* defaultStragetgy = nullptr;  // the monster AI in use
    bool infoActive = false;  // the information screen was opened from target selection
    rt::AudioClipPtr music;
    // The tune of the battle being set up (a boss fight's own); none plays `music`. Every set-up
    // forgets the last one's.
    inline static rt::AudioClipPtr fightMusic;
    CombatState combatState = CombatState::StartCombatant;
    inline static std::vector<Item*> itemsInstantiated;  // the loot copies of the last victory
    rt::SceneObject* combatAction = nullptr;             // the carrier template of the action queue
    inline static std::vector<CombatActionObject*> actionQueue;

    void Created() override;
    void Started() override;

    // Pause lengths follow the fast-combat option at every read.
    static float WAIT_POISON();
    static float WAIT_ENEMYSTARTTURN();
    static float WAIT_ENEMYENDTURN();
    static float WAIT_PARALYZED();

    // The combatant whose turn it is, or none when the index is outside the list.
    static Combatant* selectedCombatant();
    // Whoever stands under the targeting cursor.
    static Combatant* targetCombatant();

    // The screen.
    void StartView(IView* lastview) override;
    IView* EndView() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void UpdateView();
    void SetCombatText(Combatant* target);
    void SetCombatText(const std::string& text);
    // The combat menus hand back what was chosen here.
    static void SetSpell(Spell* spell, Item* item);

    // The turn cycle, driven through the queue.
    void StartCombatant();
    void DoTurn();
    void EndCombatant();
    static void NextCombatant();

    // Committing to an act: pays for it and queues what follows.
    void Attack(Combatant* combatant, rt::Vec3 target);
    void Cast(Spell* spell, Item* item, Combatant* caster, Combatant* target, rt::Vec3 targetPosition);

    // When one side is gone: pays out and shows the victory screen.
    static void CombatResolution();

    // Set-up: the battle's list of combatants from an encounter.
    void SetupCombat(CombatEncounter* encounter);
    void AddCombatant(Combatant* combatant, rt::Vec3 position, int bonus);
    void AddEnemies(const std::vector<struct EnemyFixed>& enemies);
    void AddPlayers();
    rt::SpriteRef vignetteSprite() const;

    // Battlefield queries over the living combatants.
    static GridPos GetMapPosition(rt::Vec3 position);
    static GridPos GetMapPosition(const Combatant* combatant);
    static Combatant* GetCombatant(GridPos position);
    static int GetDistance(const Combatant* a, const Combatant* b);
    static bool IsWalkable(GridPos position);  // the battlefield's ground, whoever stands there
    static bool IsEmpty(GridPos position);
    static bool IsEmptyAround(GridPos position);
    static bool IsAdjacent(GridPos position1, GridPos position2, bool centerIncluded);
    static bool IsAdjacent(const Combatant* a, const Combatant* b, bool centerIncluded);
    static bool IsCombatantAround(GridPos position, bool isPlayer);
    static int GetNumberOfAdjacentCombatants(rt::Vec3 pos, bool isPlayer);
    // None only when the side has no one to hit and no cell is free to aim at instead.
    static std::optional<rt::Vec3> GetOptimalAreaSpellPosition(bool isPlayer);
    static rt::Vec3 GetSuggestedSummonPosition(rt::Vec3 casterPosition);
    static Combatant* GetNearestCombatant(const Combatant* combatant, bool isPlayer);
    static Combatant* GetRandomCombatant(bool isPlayer);
    static Combatant* GetRandomCombatant();
    static Combatant* GetAdjacentCombatant(const Combatant* source);
    // None when no cell is free, so that a summons or a teleport can refuse.
    static std::optional<GridPos> GetRandomEmptySquare();
    static std::optional<rt::Vec3> GetRandomEmptyPosition();

    // The action queue: only the head runs; when it ends the next starts at once.
    static void AddAction(std::unique_ptr<CombatAction> action, bool asNext);
    static void RemoveAction(CombatActionObject* endedAction);
    static void StartAction();

    static void Describe(rt::FieldSet<CombatView>& fields);
};
