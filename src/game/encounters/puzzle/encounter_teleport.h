// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/scene/field_set.h"

class Map;

// A spot on the floor that throws the party somewhere else the moment it is stepped on, as a portal
// would but without asking; the ride may sting.
class EncounterTeleport : public EncounterView<IEncounter> {
public:
    static constexpr float effectSeconds = 0.5f;

    rt::SceneObject* target = nullptr;
    rt::SceneObject* respawnPosition = nullptr;
    rt::SceneObject* shipRespawnPosition = nullptr;
    Map* newMap = nullptr;
    bool showMagic = false;
    int damage = 0;
    rt::AudioClipPtr teleportSound;

    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void SetActive(bool) override {}
    void OnButton(int) override {}

    static void Describe(rt::FieldSet<EncounterTeleport>& fields);

protected:
    void Show() override;

private:
    // True when the ride has killed the whole party.
    bool Hurt();
};
