// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

namespace rt {
class Scene;
}

// Draws every world map whole, one cell per 16 pixels, into DIR/<map>.png with each encounter, area
// and ship of the map marked in the colour of its kind, so a designer can review a map at a glance.
// Reports one line per map on out; returns the first error (the folder or a file that cannot be
// written), or an empty string.
std::string ExportWorldMaps(rt::Scene& scene, const std::string& dir, std::ostream& out);
