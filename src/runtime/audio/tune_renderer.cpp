// SPDX-License-Identifier: MIT
#include "runtime/audio/tune_renderer.h"

#include <algorithm>
#include <cmath>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "runtime/audio/audio_dsp.h"
#include "runtime/audio/synth_voice.h"

namespace rt {

namespace {

constexpr float kCeiling = 0.95f;

size_t FrameAt(const TempoMap& tempo, int tick) {
    return static_cast<size_t>(std::llround(tempo.SecondsAt(tick) * AudioClip::kSampleRate));
}

// Frames needed to hold every note to the end of its release.
size_t RenderedFrames(const Tune& tune, size_t lengthFrames) {
    size_t frames = lengthFrames;
    for (const Track& track : tune.tracks) {
        for (const NoteEvent& n : track.notes) {
            const double gate = tune.tempo.SecondsAt(n.tick + n.gate) - tune.tempo.SecondsAt(n.tick);
            const Instrument& instrument = tune.instruments[n.instrument];
            frames = std::max(frames, FrameAt(tune.tempo, n.tick) + VoiceFrames(instrument, gate));
        }
    }
    return frames;
}

bool Cancelled(const std::atomic<bool>* cancelled) { return cancelled && cancelled->load(); }

void RenderTrack(const Tune& tune, const Track& track, std::vector<float>& out,
                 const std::atomic<bool>* cancelled) {
    for (const NoteEvent& n : track.notes) {
        if (Cancelled(cancelled)) return;
        if (n.volume == 0) continue;
        const double start = tune.tempo.SecondsAt(n.tick);
        const Instrument& instrument = tune.instruments[n.instrument];
        const double hz = NoteFrequency(instrument.pitch >= 0 ? instrument.pitch : n.note);
        const VoiceNote note{hz, hz, tune.tempo.SecondsAt(n.tick + n.gate) - start, n.volume / 15.0f};
        const size_t first = FrameAt(tune.tempo, n.tick);
        RenderVoice(instrument, note, std::span<float>(out).subspan(first));
    }
}

// Off the frame thread, a tune gives way to it: on a busy or single core the frames come first, and
// the tune is heard a little later.
void GiveWayToTheFrameThread() {
#if defined(__linux__)
    static_cast<void>(setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19));
#endif
}

// What sounds past the end of a looping tune is heard again over the start of the next pass.
void FoldTail(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace

std::vector<float> RenderTuneSamples(const Tune& tune, const std::atomic<bool>* cancelled) {
    const size_t length = FrameAt(tune.tempo, tune.LengthTicks());
    std::vector<float> samples(RenderedFrames(tune, length), 0.0f);
    for (const Track& track : tune.tracks) RenderTrack(tune, track, samples, cancelled);
    if (Cancelled(cancelled)) return samples;
    if (tune.loop && length > 0) FoldTail(samples, length);
    // Every tune peaks at the same level before its own volume, so one tune never drowns another.
    NormalisePeak(samples, kCeiling * tune.volume);
    return samples;
}

AudioClipPtr RenderTune(const Tune& tune) { return AudioClip::Make(tune.name, RenderTuneSamples(tune)); }

size_t TuneFrames(const Tune& tune) {
    const size_t length = FrameAt(tune.tempo, tune.LengthTicks());
    return tune.loop && length > 0 ? length : RenderedFrames(tune, length);
}

AudioClipPtr RenderTuneOnDemand(Tune tune) {
    const size_t frames = TuneFrames(tune);
    std::string name = tune.name;
    auto shared = std::make_shared<const Tune>(std::move(tune));
    return AudioClip::MakeOnDemand(std::move(name), frames, [shared](const std::atomic<bool>& cancelled) {
        GiveWayToTheFrameThread();
        return RenderTuneSamples(*shared, &cancelled);
    });
}

}  // namespace rt
