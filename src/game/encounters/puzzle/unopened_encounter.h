// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"

// A saved encounter that is never opened as a screen (a floor cell, a pair of gates): nothing is
// offered while the party stands on it, and pushed by mistake it shows nothing and closes to the map.
class UnopenedEncounter : public SerializableEncounter {
public:
    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView*) override {}
    IView* EndView() override;
    void SetActive(bool) override {}
    void OnButton(int) override {}

protected:
    void Show() override {}
};
