// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// The guard on the way to the hall. He turns the party back every time until Alnwick, rescued and
// thanked, sends word; then he lets them through once and for all.
class EncounterVoskGuard : public TownQuest<EncounterVoskGuard> {
public:
    rt::SpriteRef spriteGuard;
    rt::SpriteRef spriteGuardArcher;
    std::string textStateNone;
    std::string textStateTalked;
    std::string textStateDelivered;
    std::string textStateDone;

    bool IsImmediate() override { return !Is(EncounterState::done); }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskGuard>& fields);

protected:
    void Show() override;

private:
    const std::string& Text();
};
