// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

class EncounterTreasure;

// The scholar at the heart of the town's quest. He asks for help over two pages; once his crystal
// prison is broken he moves to the hall, lets the guard open the way and shows his chest.
class EncounterVoskAlnwick : public TownQuest<EncounterVoskAlnwick> {
public:
    rt::SpriteRef spriteAlnwick;
    rt::SpriteRef spriteSveta;
    rt::SpriteRef spriteChest;
    std::string textStateNone;
    std::string textStateTalked;
    std::string textStateActive1;
    std::string textStateActive2;
    std::string textStateAccepted;
    std::string textStateFound;
    std::string textStateRescued;
    std::string textStateDone;
    rt::SceneObject* positionStart = nullptr;
    rt::SceneObject* positionHall = nullptr;
    EncounterTreasure* encounterChest = nullptr;
    int storyState = 0;  // the page of the offer

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskAlnwick>& fields);

protected:
    void Show() override;
    void Changed() override;

private:
    const std::string& Text();
    bool Asking() const;
    void Confirm();
};
