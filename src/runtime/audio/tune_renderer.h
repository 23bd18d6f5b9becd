// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/audio/tune.h"

namespace rt {

// Plays a whole tune through the synthesiser ahead of time. A looping tune comes out exactly as long as
// its tracks, with the release tails of its last notes folded back over its start, so that playing the
// clip round and round sounds as if the tune had simply gone on.
// With `cancelled`, it gives up early (and returns what it has) once that turns true.
std::vector<float> RenderTuneSamples(const Tune& tune, const std::atomic<bool>* cancelled = nullptr);
AudioClipPtr RenderTune(const Tune& tune);
// The number of frames RenderTuneSamples will make, known without rendering.
size_t TuneFrames(const Tune& tune);
// A clip that renders only while it is held (AudioClip::Hold), on a thread of its own, and is silent
// until it is done: the game keeps in memory the tunes it plays, not all of them.
AudioClipPtr RenderTuneOnDemand(Tune tune);

}  // namespace rt
