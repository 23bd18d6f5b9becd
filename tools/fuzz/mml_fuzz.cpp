// SPDX-License-Identifier: MIT
// libFuzzer target for the music notation. An input is read as a tune, with the game's shared
// instruments, and as an instruments file. A tune that reads says how long it is before rendering,
// and a short one is rendered to check that the synthesiser makes exactly that many frames.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "fuzz_support.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/audio/mml_parser.h"
#include "runtime/audio/tune_renderer.h"

namespace {
// Rendering is slow next to reading; tunes longer than this are only read.
constexpr size_t kMaxRenderedFrames = 4 * rt::AudioClip::kSampleRate;

rt::InstrumentTable SharedInstruments() {
    const std::string file = fuzz::DataDir() + "/audio/instruments.mml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    rt::AudioError error;
    auto table = rt::ParseInstruments(text.str(), file, &error);
    fuzz::Require(table.has_value(), "the game's instruments do not read");
    return *table;
}

void RequireError(const rt::AudioError& error) {
    fuzz::Require(!error.message.empty() && !error.file.empty(), "a refusal without a message or file");
    fuzz::Require(error.line >= 0 && error.column >= 0, "a refusal at a negative place");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const rt::InstrumentTable shared = SharedInstruments();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::AudioError error;
    if (!rt::ParseInstruments(text, "fuzz.mml", &error)) RequireError(error);
    error = {};
    const auto tune = rt::ParseTune(text, "fuzz.mml", shared, &error);
    if (!tune) {
        RequireError(error);
        return 0;
    }
    fuzz::Require(std::isfinite(tune->LengthSeconds()) && tune->LengthSeconds() >= 0,
                  "a tune of no sane length");
    const size_t frames = rt::TuneFrames(*tune);
    if (frames > kMaxRenderedFrames) return 0;
    fuzz::Require(rt::RenderTuneSamples(*tune).size() == frames,
                  "a tune renders to another length than it said");
    return 0;
}
