// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "game/console/quorvik_engine.h"
#include "game/game_components.h"
#include "game/ui/text_with_shadow.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/preferences.h"

// A console built in code: nine buttons with pictures and labels, an exit overlay, and the engine.
class ConsoleFixture : public ::testing::Test {
protected:
    // The scene is built here but neither activated nor started, so a test can still change fields
    // of the buttons or the engine before it calls StartScene.
    void SetUp() override {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        up = Picture("up");
        down = Picture("down");
        inactive = Picture("inactive");
        auto& console = scene.Root().AddChild("Console");
        exitOverlay = &console.AddChild("Exit");
        helpOverlay = &console.AddChild("KeyHelp");
        // Buttons are made in index order, so position k in the list is the object named "Button"
        // plus k, and the tests can use the same number for both.
        for (int k = 0; k < 9; ++k) buttons.push_back(&MakeButton(console, k));
        engine = &console.AddComponent<QuorvikEngine>();
        engine->buttons = buttons;
        engine->exitObject = exitOverlay;
        engine->helpObject = helpOverlay;
    }

    // Must be called by the test itself. The listener is attached after Start, so clicks raised
    // while the scene starts are not recorded. A second call would add a second listener.
    void StartScene() {
        scene.Activate(scene.Root());
        scene.Start();
        engine->onButton.AddListener([this](int n) { clicks.push_back(n); });
    }

    static rt::SpriteRef Picture(const std::string& name) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->source = name;
        return sprite;
    }

    // The button's own sprite member is not set here. Shown follows it, so it needs a scene in
    // which that member has been filled.
    SpriteButton& MakeButton(rt::SceneObject& parent, int k) {
        auto& object = parent.AddChild("Button" + std::to_string(k));
        object.AddComponent<rt::SpriteRenderer>();
        auto& labelObject = object.AddChild("Label");
        auto& shadowed = labelObject.AddComponent<TextWithShadow>();
        shadowed.text = &labelObject.AddChild("Text").AddComponent<rt::TextLabel>();
        shadowed.textShadow = &labelObject.AddChild("Shadow").AddComponent<rt::TextLabel>();
        auto& button = object.AddComponent<SpriteButton>();
        button.spriteUp = up;
        button.spriteDown = down;
        button.spriteInactive = inactive;
        button.text = &shadowed;
        return button;
    }

    // Goes from the button to its renderer, to the picture and to the name given in Picture. A
    // button without a picture would be a null dereference.
    std::string Shown(int k) const { return buttons[k]->sprite->sprite->source; }
    std::string LabelText(int k) const { return buttons[k]->text->text->text; }
    // The nine labels as the player sees them, "-" for a button without a function.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> labels;
        for (SpriteButton* button : buttons) labels.push_back(button->active ? button->label : "-");
        return labels;
    }

    // One frame in which the given keys go down and the others go up.
    void KeyFrame(std::initializer_list<rt::Key> downs, std::initializer_list<rt::Key> ups = {}) {
        // BeginFrame has to come before the key changes, so that they count as news of this frame
        // when Tick runs.
        scene.GetInput().BeginFrame();
        for (rt::Key k : downs) scene.GetInput().PressKey(k);
        for (rt::Key k : ups) scene.GetInput().ReleaseKey(k);
        scene.Tick(1.0f / 60);
    }

    rt::ComponentRegistry registry;
    rt::Preferences preferences;
    // The scene holds the addresses of the preferences and the registry, so it is declared after
    // them and destroyed before them.
    rt::Scene scene{rt::SceneServices{nullptr, &preferences, nullptr, &registry, nullptr}};
    rt::SpriteRef up, down, inactive;
    std::vector<SpriteButton*> buttons;
    rt::SceneObject* exitOverlay = nullptr;
    rt::SceneObject* helpOverlay = nullptr;
    QuorvikEngine* engine = nullptr;
    std::vector<int> clicks;
};
