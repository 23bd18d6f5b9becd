// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/render/sprite.h"

// The drawing steps the map encounters share. Figure k of an encounter stands in vignette cast place
// k + 3, facing the party in places 0..2.
namespace encounter_screen {

constexpr int kFigures = 4;

// Clears every window and brings the text-window screen into view.
void Clear();
void Text(const std::string& text);
// The encounter's own picture; none shows the picture of the party's cell.
void Vignette(const rt::SpriteRef& picture);
void PartyBlock();
void Figure(int k, const rt::SpriteRef& picture, bool flip = false);
// Figures 0..3 from the non-empty entries, then mirrored by the first four flags.
void Figures(const std::vector<rt::SpriteRef>& pictures, const std::vector<bool>& flips);
// Only button 4, "OK".
void OnlyOK();
// A message with only OK: the text, the party block if asked for, the picture and figures 0..3.
void Message(const std::string& text, bool drawParty, const rt::SpriteRef& vignette,
             const std::vector<rt::SpriteRef>& figures, const std::vector<bool>& flips);

}  // namespace encounter_screen
