// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The first screen: the title picture with the party standing in it and the title tune. From here a
// new game starts, a saved one is loaded, or the options are set.
class TitleView : public rt::Component, public IView, public IViewWithAlert {
public:
    rt::SceneObject* titleWindowTransform = nullptr;
    rt::AudioClipPtr music;
    inline static TitleView* instance = nullptr;
    rt::SceneObject* partyPosition = nullptr;
    bool response = false;

    void Created() override { instance = this; }
    void Destroyed() override;

    // The title picture is a scene of its own, so the text windows are left as they are.
    void StartView(IView* lastview) override;
    IView* EndView() override { return this; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetResponse(bool answer) override { response = answer; }

    static void Describe(rt::FieldSet<TitleView>& fields);
};
