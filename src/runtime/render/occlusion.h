// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/graphics/image.h"

namespace rt {

// Shrinks area by the covers (rectangles that something drawn later paints opaquely) that span it from
// side to side along one of its edges, again and again, since one cut can make another cover span
// what is left. Bands are all a console's housing and a framed display give, and they keep this cheap;
// a cover in the middle of the area cuts nothing.
IntRect CutAway(IntRect area, const std::vector<IntRect>& covers);

// What of area no cover hides, as rectangles that do not overlap; a cover in the middle leaves the
// bands around it. Used where something is painted under every cover, such as the frame's background.
std::vector<IntRect> Uncovered(IntRect area, const std::vector<IntRect>& covers);

}  // namespace rt
