// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_interfaces.h"
#include "game/rules/rules_ranges.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Ground that hurts whoever walks it (a poisonous swamp, hot coals): every step in it wounds the party.
class AreaDamage : public rt::Component, public IArea {
public:
    static constexpr float effectSeconds = 0.5f;

    int damage = 1;
    rt::SceneObject* damageEffect = nullptr;
    bool damageOnlyIfArmed = false;

    void OnEnter() override { OnMove(); }
    void OnExit() override {}
    void OnMove() override;

    static void Describe(rt::FieldSet<AreaDamage>& fields) {
        fields.Add("damage", &AreaDamage::damage, rules_range::kDamage)
            .Add("damageEffect", &AreaDamage::damageEffect)
            .Add("damageOnlyIfArmed", &AreaDamage::damageOnlyIfArmed);
    }

private:
    void ShowDefeat();
    void ShowHit();
};
