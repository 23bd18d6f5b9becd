// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// A monster standing on the map: stepping onto it opens its screen with a Fight button (and Exit
// where the party may walk away). `Base` keeps the encounter's saved state: by visibility, or in a
// field of its own.
template <class Base>
class FixedFight : public Base {
public:
    CombatEncounter* combatEncounter = nullptr;
    bool combatStarted = false;  // the fight was started from this screen
    bool canLeave = false;
    rt::SpriteRef vignette;  // none: the picture of the party's cell
    std::vector<rt::SpriteRef> vignetteEnemySprites;
    bool drawParty = true;
    rt::AudioClipPtr music;  // a boss fight's tune; none: the combat tune

    // A fight without its encounter or without monsters is an authoring mistake.
    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void OnButton(int buttonNumber) override;
    void SetActive(bool act) override;

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("combatEncounter", &FixedFight::combatEncounter)
            .Add("canLeave", &FixedFight::canLeave)
            .Add("vignette", &FixedFight::vignette)
            .Add("vignetteEnemySprites", &FixedFight::vignetteEnemySprites)
            .Add("drawParty", &FixedFight::drawParty)
            .Add("music", &FixedFight::music);
    }

protected:
    void Show() override;
    virtual const std::string& Text() = 0;
    // The battle is set up and about to open.
    virtual void Engaged() {}
    // Back from a won battle: the monster leaves the map.
    virtual void Defeated() = 0;

private:
    void Fight();
    void WalkAway();
};

extern template class FixedFight<VisibleEncounter>;
extern template class FixedFight<SerializableEncounter>;
