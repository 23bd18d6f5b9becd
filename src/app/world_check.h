// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace rt {
class Scene;
}

// What a loaded world must hold for every place to be reachable and every roll to find something,
// which loading alone does not prove: every map reachable from the start map (on foot across touching
// maps, by ship over connected water, or through a way: a portal, stairs, a well, a cave mouth, a
// teleporter), every way leading onto walkable ground inside a map, every region tile on a map with a
// region and its table, every table row that can roll a fight finding creatures of exactly its level,
// and every shop finding wares of its level. Each problem names the file and the object at fault.
std::vector<std::string> CheckWorld(rt::Scene& scene, const std::string& dataDir,
                                    const std::string& manifest);
