// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/save_slots_view.h"
#include "runtime/scene/field_set.h"

// The choice of a saved game to load; Load is offered only on a slot that holds a readable game.
class LoadGameView : public SaveSlotsView {
public:
    inline static LoadGameView* instance = nullptr;

    void Created() override { instance = this; }
    void Destroyed() override;

    static void Describe(rt::FieldSet<LoadGameView>& fields);

private:
    const std::string& Heading() const override;
    void SetButtons() const override;
    void OnSlotButton(int buttonNumber) override;
};
