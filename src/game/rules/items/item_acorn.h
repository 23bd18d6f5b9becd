// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/items/item.h"
#include "game/rules/items/scene_rect.h"

class EncounterOK;
class EncounterVoskPhylactery;

// The acorn that ends the lich for good, if it is planted in the frozen room of its phylactery.
// Planted anywhere else it only burns; either way it is gone.
class ItemAcorn : public Item {
public:
    SceneRect rectangleIceRoomPosition;
    rt::SpriteRef spriteCrystal;
    rt::SpriteRef spriteFire;
    rt::SpriteRef spriteLich;
    EncounterVoskPhylactery* phylactery = nullptr;
    EncounterOK* wonSolo = nullptr;
    std::string textSuccess;
    std::string textFail;

    void UseSpecial(Character* character) override;

    static void Describe(rt::FieldSet<ItemAcorn>& fields);

private:
    bool InIceRoom() const;
    void Succeed();
};
