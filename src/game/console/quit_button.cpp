// SPDX-License-Identifier: MIT
#include "game/console/quit_button.h"

#include "game/console/quorvik_engine.h"
#include "runtime/scene/scene.h"

// Acts only on a release over the button; `resume` hides the exit overlay and `exit` asks the
// scene to quit.
void QuitButton::OnPointerUp(bool overObject) {
    if (!overObject) return;
    if (resume && QuorvikEngine::exitObjectStatic) QuorvikEngine::exitObjectStatic->SetActive(false);
    if (exit) GetScene().RequestQuit();
}
