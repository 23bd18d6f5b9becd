// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/party_view.h"

// The party menu over a compact overview of every member: portrait, level, hit and spell points.
class PartyOverView : public PartyMenu {
public:
    inline static PartyOverView* instance = nullptr;

    void Created() override { instance = this; }
    void Destroyed() override;

    void StartView(IView* lastview) override;
    void SetSelectedCharacter(int character) override { selectedCharacter = character; }

    static void Describe(rt::FieldSet<PartyOverView>&) {}

protected:
    IView* Companion() const override;
    void ShowSelected() override { Draw(); }

private:
    void Draw();
};
