// SPDX-License-Identifier: MIT
#include "game/console/quorvik_engine.h"

#include "runtime/core/errors.h"
#include "runtime/scene/scene.h"

QuorvikEngine* QuorvikEngine::instance = nullptr;
std::array<SpriteButton*, 9> QuorvikEngine::buttonsStatic{};
rt::SceneObject* QuorvikEngine::exitObjectStatic = nullptr;

namespace {
// Keypad digits laid out like the buttons: 7 8 9 on top, 1 2 3 at the bottom.
constexpr rt::Key kButtonKeys[9] = {rt::Key::Keypad7, rt::Key::Keypad8, rt::Key::Keypad9,
                                    rt::Key::Keypad4, rt::Key::Keypad5, rt::Key::Keypad6,
                                    rt::Key::Keypad1, rt::Key::Keypad2, rt::Key::Keypad3};
}  // namespace

void QuorvikEngine::Describe(rt::FieldSet<QuorvikEngine>& fields) {
    fields.Add("buttons", &QuorvikEngine::buttons).Add("exitObject", &QuorvikEngine::exitObject);
}

void QuorvikEngine::Created() {
    if (buttons.size() != 9 || std::find(buttons.begin(), buttons.end(), nullptr) != buttons.end())
        throw rt::AuthoringError("The keypad needs nine buttons in " + Object().Name());
    instance = this;
    std::copy(buttons.begin(), buttons.end(), buttonsStatic.begin());
}

void QuorvikEngine::Started() {
    if (exitObject) exitObject->SetActive(false);
    exitObjectStatic = exitObject;
    for (int k = 0; k < 9; ++k) buttonsStatic[k]->OnClick.AddListener([k] { OnButton(k); });
}

void QuorvikEngine::Update(float) {
    const rt::Input& input = GetScene().GetInput();
    if (input.GetKeyDown(rt::Key::Escape) && exitObject) exitObject->SetActive(!exitObject->ActiveSelf());
    for (int k = 0; k < 9; ++k) {
        if (input.GetKeyDown(kButtonKeys[k]) && buttonsStatic[k]->isActive()) {
            buttonsStatic[k]->Press();
            break;
        }
    }
    for (int k = 0; k < 9; ++k) {
        if (input.GetKeyUp(kButtonKeys[k]) && buttonsStatic[k]->isActive()) {
            buttonsStatic[k]->Release();
            break;
        }
    }
}

void QuorvikEngine::SetButtons(ButtonLabel button0, ButtonLabel button1, ButtonLabel button2, ButtonLabel button3,
                               ButtonLabel button4, ButtonLabel button5, ButtonLabel button6, ButtonLabel button7,
                               ButtonLabel button8) {
    const ButtonLabel* labels[9] = {&button0, &button1, &button2, &button3, &button4,
                                    &button5, &button6, &button7, &button8};
    for (int k = 0; k < 9; ++k) {
        SpriteButton* button = buttonsStatic[k];
        if (!button) continue;
        if (labels[k]->IsNull()) {
            button->SetActive(false);
        } else {
            button->SetActive(true);
            button->SetLabel(labels[k]->Text());
        }
    }
}

void QuorvikEngine::OnButton(int buttonNumber) {
    if (instance) instance->onButton.Invoke(buttonNumber);
}

void QuorvikEngine::CenterCameraAt(const rt::Vec3& playerPosition) {
    if (!instance) return;
    rt::Vec3 position = instance->Object().WorldPosition();
    position.x = playerPosition.x;
    position.y = playerPosition.y;
    instance->Object().SetWorldPosition(position);
}
