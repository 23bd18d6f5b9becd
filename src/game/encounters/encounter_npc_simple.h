// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// Somebody to talk to: one line at the first meeting, another ever after. The person stays on the map.
class EncounterNPCSimple : public SerializableEncounter {
public:
    rt::SpriteRef spriteNPC;
    rt::SpriteRef spriteVignette;
    EncounterState talkState = EncounterState::none;  // `none` or `talked`; scene data calls it "state"
    std::string textInStateNone;
    std::string textInStateTalked;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return talkState; }
    void state(EncounterState newState) override { talkState = newState; }
    void Reset() override { talkState = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterNPCSimple>& fields);

protected:
    void Show() override;

private:
    const std::string& TextForState();
};
