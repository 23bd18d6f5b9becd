// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/tilemap/cell.h"

class ContentFiles;
class Map;
namespace rt {
class Scene;
}

// The pieces of the world check, each adding the problems it finds.
namespace world_check {

// The map whose cells hold `cell`, or none.
Map* MapOf(const rt::Cell& cell);

void CheckReachability(rt::Scene& scene, const ContentFiles& files, std::vector<std::string>& problems);
void CheckRegions(const ContentFiles& files, std::vector<std::string>& problems);
void CheckTables(const ContentFiles& files, std::vector<std::string>& problems);
void CheckShops(rt::Scene& scene, const ContentFiles& files, std::vector<std::string>& problems);

}  // namespace world_check
