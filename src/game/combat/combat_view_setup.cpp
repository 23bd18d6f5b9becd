// SPDX-License-Identifier: MIT
#include <memory>
#include <string>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/managers/character_manager.h"
#include "game/rules/character.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
// Prepares a fight: it stores the encounter, settles its battlefield and fills the combatants list
// with both sides. SetupCombat drives the work, and AddEnemies and AddPlayers turn cells into
// world positions and hand each figure to AddCombatant. Party characters join with their own
// objects, while other combatants are copied under the view. The encounter and its map must be set
// before the party is placed, because the starting cells are read from them.
rt::Vec3 Offset(rt::Vec3 origin, GridPos cell) {
    return {origin.x + static_cast<float>(cell.x), origin.y + static_cast<float>(cell.y), origin.z};
}

// Made through the registry when there is one, so that the copy can be copied in turn.
rt::SpriteRenderer& AttachRenderer(rt::SceneObject& object) {
    const rt::ComponentRegistry* registry = object.GetScene().Services().registry;
    auto renderer = registry ? registry->Create("SpriteRenderer") : nullptr;
    if (!renderer) renderer = std::make_unique<rt::SpriteRenderer>();
    // The cast is unchecked, so the registry must create an rt::SpriteRenderer under that name.
    return static_cast<rt::SpriteRenderer&>(object.Attach(std::move(renderer)));
}

// The copy's component standing where the template's stands on its object.
Combatant* CopyOf(const Combatant& prototype, const rt::SceneObject& copy) {
    // Relies on the copy holding its components in the template's order: a prototype at index 2 is
    // looked up at index 2 of the copy. Going by place rather than by type picks the right one
    // even if an object carries several combatants.
    const auto& originals = prototype.Object().Components();
    for (size_t i = 0; i < originals.size() && i < copy.Components().size(); ++i)
        if (originals[i].get() == &prototype) return dynamic_cast<Combatant*>(copy.Components()[i].get());
    return nullptr;
}

// The battlefield cell of a formation slot; an unknown slot is an authoring mistake.
GridPos StartCell(const CombatMap* battlefield, int slot, const rt::SceneObject& view) {
    if (battlefield && slot >= 0 && slot < static_cast<int>(battlefield->playerPositions.size()))
        return battlefield->playerPositions[static_cast<size_t>(slot)];
    rt::Log::Error(view.Path() + ": no battlefield cell for formation slot " + std::to_string(slot));
    // The member still joins the fight, on a default cell.
    return {};
}
}  // namespace

void CombatView::SetupCombat(CombatEncounter* encounter) {
    if (!encounter) return rt::Log::Error(Object().Path() + ": a fight needs an encounter");
    CharacterManager::CleanChractersFromCombat();
    combatEncounter = encounter;
    // StartView falls back to the view's usual music while this is null, so special music has to
    // be set after this call.
    fightMusic = nullptr;
    // CombatResolution returns at once while either flag is set, so an encounter fought before
    // could otherwise never be decided again.
    encounter->won = encounter->lost = false;
    // The default is written into the encounter itself, so later queries through combatEncounter
    // find the same map.
    if (!encounter->combatMap) encounter->combatMap = MapManager::defaultCombatMap;
    if (!encounter->combatMap) rt::Log::Error(encounter->Object().Path() + ": a fight without a battlefield");
    if (combatMapRenderer)
        combatMapRenderer->sprite = encounter->combatMap ? encounter->combatMap->mapSprite : nullptr;
    combatants.clear();
    // The side that goes first must be added first, because the list is filled in the order of
    // these calls.
    if (!encounter->playerGoesFirst) AddEnemies(encounter->GetEnemies());
    AddPlayers();
    if (encounter->playerGoesFirst) AddEnemies(encounter->GetEnemies());
    selectedCombatantID = 0;
}

void CombatView::AddEnemies(const std::vector<EnemyFixed>& enemies) {
    const rt::Vec3 origin = combatMapOrigo ? combatMapOrigo->WorldPosition() : rt::Vec3{};
    for (const EnemyFixed& enemy : enemies) {
        if (!enemy.creature) {
            rt::Log::Error(Object().Path() + ": an enemy without a creature is left out");
            continue;
        }
        // Set on the template before it is copied, since isPlayer() is simply the opposite of this
        // flag.
        enemy.creature->monster = true;
        AddCombatant(enemy.creature, Offset(origin, enemy.position), enemy.bonus);
    }
}

// In turn order; the fallen line up too, hidden, so that they can be raised.
void CombatView::AddPlayers() {
    Party* party = Party::instance;
    if (!party) return;
    const CombatMap* battlefield =
        combatEncounter ? combatEncounter->combatMap : MapManager::defaultCombatMap;
    const rt::Vec3 origin = combatMapOrigo ? combatMapOrigo->WorldPosition() : rt::Vec3{};
    // At most the first three entries of the turn order take part. With an order of 2, 0, 1,
    // character 2 is added first.
    for (size_t k = 0; k < 3 && k < party->characterTurnOrder.size(); ++k) {
        const size_t member = static_cast<size_t>(party->characterTurnOrder[k]);
        // A negative entry turns into a huge unsigned number above and is dropped by this same
        // range check.
        if (member >= party->characters.size() || !party->characters[member]) continue;
        // A member without a stored position gets -1, which StartCell reports as an unknown slot.
        const int slot = member < party->characterPositions.size() ? party->characterPositions[member] : -1;
        AddCombatant(party->characters[member], Offset(origin, StartCell(battlefield, slot, Object())), 0);
    }
}

void CombatView::AddCombatant(Combatant* combatant, rt::Vec3 position, int bonus) {
    if (!combatant) return;
    rt::SpriteRenderer* renderer = nullptr;
    if (dynamic_cast<Character*>(combatant)) {
        combatant->Object().SetActive(!combatant->isDead());
        renderer = combatant->Object().GetComponent<rt::SpriteRenderer>();
    } else {
        // Fights use copies; the copy rolls its own hit points as it is made.
        rt::SceneObject& copy = GetScene().Instantiate(combatant->Object(), Object());
        // From here on the pointer means the copy; the template must not be placed or changed
        // below.
        combatant = CopyOf(*combatant, copy);
        if (!combatant) return;
        // Has to follow the roll of hit points, which would overwrite the change: a copy that
        // rolled 7 and gets its bonus raised by 2 starts with 9.
        if (auto* creature = dynamic_cast<Creature*>(combatant)) creature->SetBonus(bonus);
        renderer = &AttachRenderer(copy);
    }
    combatants.push_back(combatant);
    // A character without a renderer still fights; only the drawing setup is skipped.
    if (renderer) {
        renderer->sprite = combatant->sprite;
        renderer->flipX = combatant->isPlayer();  // figures are drawn facing left, the party faces right
        renderer->sortingOrder = 10;
    }
    combatant->position(position);
    // Characters keep their objects between fights while creature copies are destroyed at the end,
    // so an old pointer could lead to a creature that is gone.
    combatant->lastEnemy = nullptr;
    combatant->StartCombat();
}
