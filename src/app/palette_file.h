// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/palette.h"

// Reads data/palette.json: {"colors": [{"name": ..., "hex": "#rrggbb"}, ...]}.
std::optional<rt::Palette> LoadPaletteFile(const std::string& path, std::vector<std::string>* problems);
