// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/graphics/palette.h"

// What the fuzz targets share: the game's own data folder, a scratch copy of it that fuzzed files can
// be written into without touching the real one, and the game's palette.
namespace fuzz {

// The source tree's data folder.
std::string DataDir();
// A folder laid out like the data folder: every real file and folder of it is linked in, and fuzzed
// files are written beside them (on a RAM disk where there is one, as the targets write per input).
// Made once per process; nothing in the real data folder is ever written.
const std::string& ScratchDataDir();
// Writes `size` bytes to `path` (replacing it); aborts when it cannot, as nothing else would be fuzzed.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
// The game's palette, read once.
const rt::Palette& GamePalette();
// Aborts with a message: a property the target checks does not hold.
void Require(bool condition, const char* what);
// Runs `work` in a child process and aborts here when the child crashes, hangs beyond `seconds` or
// ends with a sanitizer's exit code, so that libFuzzer keeps the input. For work that leaves
// class-wide state behind which the next input must not see.
void InChild(const std::function<void()>& work, unsigned seconds);

}  // namespace fuzz
