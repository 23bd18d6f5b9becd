// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "game/combat/combat_grid.h"
#include "game/combat/combat_map.h"
#include "game/combat/creature.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"

class Item;

// One monster on a chosen cell.
struct EnemyFixed {
    GridPos position;
    Creature* creature = nullptr;
    int bonus = 0;

    EnemyFixed() = default;
    EnemyFixed(GridPos position, Creature* creature, int bonus)
        : position(position), creature(creature), bonus(bonus) {}

    template <class F>
    static void Members(F&& member) {
        member("position", &EnemyFixed::position);
        member("creature", &EnemyFixed::creature);
        member("bonus", &EnemyFixed::bonus);
    }
};

// A group of the same monster scattered over free cells of a rectangle (both corners included).
struct EnemyRandom {
    int amount = 0;
    Creature* creature = nullptr;
    int bonus = 0;
    GridPos minPos;
    GridPos maxPos;

    // The rectangle between the two corners, whichever way round they were written.
    GridRect Area() const;

    template <class F>
    static void Members(F&& member) {
        member("amount", &EnemyRandom::amount);
        member("creature", &EnemyRandom::creature);
        member("bonus", &EnemyRandom::bonus);
        member("minPos", &EnemyRandom::minPos);
        member("maxPos", &EnemyRandom::maxPos);
    }
};

// A fight waiting to happen: who stands where, on which battlefield, who moves first and the loot.
class CombatEncounter : public rt::Component {
public:
    std::vector<EnemyFixed> enemiesFixed;
    std::vector<EnemyRandom> enemiesRandom;
    CombatMap* combatMap = nullptr;  // none: the default battlefield
    rt::SpriteRef combatVignete;
    bool playerGoesFirst = true;
    int gold = 0;
    std::vector<Item*> items;
    bool won = false;
    bool lost = false;

    void Started() override;

    // The monsters of this fight with their cells: the fixed ones as written, then each group's
    // members on cells drawn until free.
    std::vector<EnemyFixed> GetEnemies();

    static void Describe(rt::FieldSet<CombatEncounter>& fields);

private:
    void Scatter(const EnemyRandom& group, std::vector<EnemyFixed>& enemies) const;
    bool IsFree(GridPos cell, const std::vector<EnemyFixed>& enemies) const;
    bool HasFreeCell(const GridRect& area, const std::vector<EnemyFixed>& enemies) const;
};

namespace rt {
// A record written as a JSON object, one key per member; members left out keep their defaults.
template <class R>
struct RecordTraits {
    static std::string Name() { return "record"; }
    static void Load(const nlohmann::json& j, R& v, LoadContext& c) {
        if (!j.is_object()) return c.Error("expected an object, found " + JsonTypeName(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            R::Members([&](const char* key, auto) { known = known || it.key() == key; });
            if (!known) c.Error("unknown field \"" + it.key() + "\"");
        }
        R::Members([&](const char* key, auto member) {
            auto found = j.find(key);
            if (found == j.end()) return;
            LoadContext inner = c;
            inner.field = c.field + "." + key;
            FieldTraits<std::remove_cvref_t<decltype(v.*member)>>::Load(*found, v.*member, inner);
        });
    }
    static void Copy(const R& source, R& target, CopyContext& c) {
        R::Members([&](const char*, auto member) {
            FieldTraits<std::remove_cvref_t<decltype(target.*member)>>::Copy(source.*member, target.*member,
                                                                             c);
        });
    }
};

template <>
struct FieldTraits<EnemyFixed> : RecordTraits<EnemyFixed> {};
template <>
struct FieldTraits<EnemyRandom> : RecordTraits<EnemyRandom> {};
}  // namespace rt
