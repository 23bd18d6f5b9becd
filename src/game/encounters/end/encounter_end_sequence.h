// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class EndSequenceScreen;

// The place where the adventure may end. Asked, Yes saves the game (one cell short of here, so the
// save plays on from before the ending), then turns the epilogue's pages that the world calls for,
// its children in order, and ends on the title.
class EncounterEndSequence : public rt::Component, public IEncounter {
public:
    std::vector<EndSequenceScreen*> endSequences;
    int actualEncounter = 0;
    bool endSequenceStarted = false;
    std::string text;
    rt::AudioClipPtr music;  // the epilogue's tune, from the first page to the title
    IView* lastView = nullptr;

    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    // Each page that closes hands back here, and the next one follows.
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    void StartEndSequenceScreen();

    static void Describe(rt::FieldSet<EncounterEndSequence>& fields) {
        fields.Add("text", &EncounterEndSequence::text).Add("music", &EncounterEndSequence::music);
    }
};
