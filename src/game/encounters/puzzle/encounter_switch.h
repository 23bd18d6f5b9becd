// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"

namespace rt {
class SpriteRenderer;
}
class ISwitchable;

// A lever on the wall: using it throws it the other way and flips everything it is wired to. It keeps
// its setting in saved games; its picture shows which way it stands.
class EncounterSwitch : public SerializableEncounter {
public:
    rt::SpriteRef spriteSwitchOn;
    rt::SpriteRef spriteSwitchOff;
    rt::SpriteRenderer* spriteRenderer = nullptr;
    bool defaultState = true;
    bool switched = false;
    bool immediate = false;
    std::vector<rt::SceneObject*> actorObject;
    std::vector<ISwitchable*> actors;

    void Started() override;

    bool IsImmediate() override { return immediate; }
    std::optional<std::string> ExplorationButtonText() override;
    void SetActive(bool) override {}
    void OnButton(int) override {}

    EncounterState state() const override;
    void state(EncounterState newState) override;
    void Reset() override;

    static void Describe(rt::FieldSet<EncounterSwitch>& fields);

protected:
    void Show() override;

private:
    void RefreshSprite();
};
