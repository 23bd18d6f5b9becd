// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/render/sprite.h"

// The screens of the quests out in the world share one frame: cleared windows, the party block, a
// vignette (none: the picture of the party's cell), one text, and a few button sets.
namespace far_screen {

void Begin(const std::string& text, const rt::SpriteRef& vignette = nullptr);
// 0 "Yes", 2 "No".
void YesNo();
// 2 "Items", 6 "Exit": a person waiting for something the party may have.
void ItemsExit();
// 4 "Go", 6 "Cancel".
void GoCancel();
// Only button 4, with this label.
void Only4(const std::string& label);

}  // namespace far_screen
