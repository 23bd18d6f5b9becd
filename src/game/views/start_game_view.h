// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/save_slots_view.h"
#include "runtime/scene/field_set.h"

// The choice of a slot for a new game; a slot in use is given up only after a question.
class StartGameView : public SaveSlotsView, public IViewWithAlert {
public:
    inline static StartGameView* instance = nullptr;
    bool response = false;

    void Created() override { instance = this; }
    void Destroyed() override;

    // Back here from the question or from the class selector: "Yes" goes on to the new adventurer,
    // anything else shows the slots again.
    void SetActive(bool act) override;
    void SetResponse(bool answer) override { response = answer; }

    static void Describe(rt::FieldSet<StartGameView>& fields);

private:
    const std::string& Heading() const override;
    void SetButtons() const override;
    void OnSlotButton(int buttonNumber) override;
    void StartNewGame();
};
