// SPDX-License-Identifier: MIT
#include "game/console/key_help_page.h"

#include "runtime/scene/scene_object.h"

// Hides its own object when the pointer is released over it.
void KeyHelpPage::OnPointerUp(bool overObject) {
    if (overObject) Object().SetActive(false);
}
