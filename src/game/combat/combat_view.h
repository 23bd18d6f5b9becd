// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/combat/combat_grid.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class CombatAction;
class CombatActionObject;
class CombatEncounter;
class Combatant;
class TextWithShadow;
namespace rt {
class SceneObject;
class SpriteRenderer;
}  // namespace rt

// The screen of a fight and the owner of the battle: its encounter, its combatants in turn order, the
// battlefield under them and the queue of actions that plays the fight out. One battle runs at a time,
// so the battle's state is class-wide.
//
// This file grows with the fight: the set-up, the battlefield queries and the action queue are here;
// the turn cycle, the view itself, attacks and casting and the resolution come with the controller.
class CombatView : public rt::Component {
public:
    inline static CombatView* instance = nullptr;
    static constexpr int SPELLAREAFRIENDLYFIREMINUSAMOUNT = 2;
    static constexpr int MAXX = 6, MAXY = 6;

    inline static CombatEncounter* combatEncounter = nullptr;
    inline static std::vector<Combatant*> combatants;
    inline static int selectedCombatantID = 0;

    rt::SpriteRenderer* combatMapRenderer = nullptr;
    rt::SceneObject* combatMapOrigo = nullptr;
    inline static rt::SceneObject* combatMapOrigoStatic = nullptr;
    TextWithShadow* combatText = nullptr;
    rt::SceneObject* projectileObject = nullptr;
    rt::SceneObject* combatAction = nullptr;  // the carrier template of the action queue
    inline static std::vector<CombatActionObject*> actionQueue;

    void Created() override;

    // The combatant whose turn it is, or none when the index is outside the list.
    static Combatant* selectedCombatant();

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
