// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/end/pregnant_companion.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tilemap.h"

class Character;

// Veselin, a charmer on the coast road, whose offer is for a woman of the party. If she says yes she
// grows tougher and richer, and after `daysToBearTheChild` days she leaves the party for a shack with
// a cradle. While the days run (`active`) Veselin is away from his spot. The progress and the
// companion are class-wide; the day the offer was taken up is saved as the extra number.
class EncounterVeselin : public SerializableEncounter, public IPregnantCompanion {
public:
    inline static EncounterState staticState = EncounterState::none;
    inline static Character* pregnantNpc = nullptr;
    Character* PregnantCompanion() override { return pregnantNpc; }

    rt::SpriteRef spriteVeselin;
    rt::SpriteRef vignette;
    const rt::Tile* tileShack = nullptr;
    std::string textInStateNone;
    std::string textInStateNoneFemaleInParty;
    std::string textIfAccepted;
    std::string textIfDeclined;
    std::string textInStateTalked;
    std::string textInStateDone;
    std::string npcNameTag = "[CHAR]";
    int daysToBearTheChild = 90;
    int toughnessBonusAfterPregnant = 5;
    int goldReward = 50;
    int startingDay = 0;

    void Created() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override;
    int savedData() const override { return startingDay; }
    void savedData(int data) override { startingDay = data; }
    void Reset() override;

    // A new day while the days run: once they are over the companion leaves (only from the map screen,
    // so no other screen is cut short), or the shack is simply there if she is no longer with the party.
    void OnDayPasses();

    static void Describe(rt::FieldSet<EncounterVeselin>& fields);

protected:
    void Show() override;

private:
    bool listening = false;
    bool subscribed = false;

    void Countdown(bool running);
    void CompanionLeaves();
    void SetUpShack();
    Character* FemaleCompanion() const;
    std::string Named(const std::string& text) const;
    void Accepted();
};
