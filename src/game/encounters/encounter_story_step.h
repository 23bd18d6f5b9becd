// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// A step of somebody else's story that happens elsewhere: somebody met, a thing found, news heard.
// While the watched encounter's state is one of `whenStates` the step offers its button, and taking
// it shows its text and moves that story on to `newState`. At other times it may only say something
// (before the step, or after it), or offer nothing at all. Its own state says whether it was taken.
class EncounterStoryStep : public SerializableEncounter {
public:
    rt::SceneObject* encounterObject = nullptr;  // carries the watched serializable encounter
    std::vector<EncounterState> whenStates;
    EncounterState newState = EncounterState::none;
    std::string buttonText;  // the label on the exploration view's button 4; empty: "Talk"
    rt::SpriteRef spriteVignette;
    rt::SpriteRef spriteFigure;
    std::string text;             // the step itself
    std::string textInStateNone;  // before the step, while it does not apply; empty: nothing offered
    std::string textInStateDone;  // after the step, while it does not apply; empty: nothing offered
    EncounterState stepState = EncounterState::none;  // `none` until taken, then `done`
    IEncounterSerializable* encounter = nullptr;      // found on encounterObject at start-up

    void Started() override;

    // Whether a story standing at `watched` is moved on by a step listening for `whenStates`.
    static bool Applies(EncounterState watched, const std::vector<EncounterState>& whenStates);

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return stepState; }
    void state(EncounterState newStepState) override { stepState = newStepState; }
    void Reset() override { stepState = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterStoryStep>& fields);

protected:
    void Show() override;

private:
    bool AppliesNow() const;
    // What the step says now: the step's text when it applies, else the before or after line.
    const std::string& TextNow() const;
};
