// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/audio/audio_error.h"
#include "runtime/audio/instrument.h"
#include "runtime/audio/tune.h"

namespace rt {

// Reads a tune file: a header of "key: value" lines and "@name setting=value ..." instruments, then one
// "#track name" section per voice. Instruments not defined in the file come from `shared`. The tune is
// named after the file without folder and extension. On failure returns nothing and fills `error`.
std::optional<Tune> ParseTune(std::string_view text, const std::string& file, const InstrumentTable& shared,
                              AudioError* error);

// Reads a file that holds only instrument definitions, shared by every tune.
std::optional<InstrumentTable> ParseInstruments(std::string_view text, const std::string& file,
                                                AudioError* error);

}  // namespace rt
