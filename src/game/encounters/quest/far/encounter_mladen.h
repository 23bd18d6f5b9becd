// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// Mladen, who waits by the road for his luck to turn. Once it has (`rescued`), he moves to the castle
// (`active`), and Kamilia is found there with him. His progress is class-wide; where he stands follows
// it.
class EncounterMladen : public SerializableEncounter {
public:
    inline static EncounterState staticState = EncounterState::none;

    rt::SceneObject* startingPosition = nullptr;
    rt::SceneObject* castlePosition = nullptr;
    rt::SpriteRef spriteMladen;
    rt::SpriteRef spriteKamilia;
    rt::SceneObject* encounterKamilia = nullptr;
    std::string textInStateNone1;
    std::string textInStateNone2;
    std::string textInStateTalked;
    std::string textIfAccepted;
    std::string textIfKnowAboutBird;
    std::string textIfReturned;
    std::string textIfDone;
    int textState = 1;  // the page of the first talk

    void Created() override { staticState = EncounterState::none; }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override;
    void Reset() override { state(EncounterState::none); }
    static bool isAccepted() { return staticState == EncounterState::accepted; }

    static void Describe(rt::FieldSet<EncounterMladen>& fields);

protected:
    void Show() override;

private:
    static bool AtTheCastle();
};
