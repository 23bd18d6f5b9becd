// SPDX-License-Identifier: MIT
#include "runtime/audio/wav_writer.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/mixer.h"
#include "runtime/storage/persistent_files.h"

namespace rt {

namespace {

// Encodes float samples as WAV data and writes the output of a mixer, or of a single clip, to a
// file. RenderClipToWav plays the clip on a mixer of its own and passes that to RenderMixerToWav,
// which collects the audio block by block and hands it to WriteWav. The whole sound is held in
// memory, first as floats and then as bytes, before anything is written.
constexpr double kMaxSeconds = 3600.0;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first, as WAV requires: 0x0102 in two bytes becomes 02 01.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

int16_t ToPcm(float s) {
    // Clamping does not catch NaN, and rounding it has no defined result, so it becomes silence,
    // as do infinities.
    if (!std::isfinite(s)) return 0;
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

std::vector<uint8_t> EncodeWav(std::span<const float> samples, int sampleRate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and the size field themselves: the 44 header bytes less 8.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // integer PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);  // bits a sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) Put(out, static_cast<uint16_t>(ToPcm(s)), 2);
    return out;
}

bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels,
              std::string* error) {
    if (channels < 1 || sampleRate < 1 || samples.size() % static_cast<size_t>(channels) != 0) {
        return Fail(error, path + ": bad sample layout");
    }
    const std::vector<uint8_t> bytes = EncodeWav(samples, sampleRate, channels);
    return PersistentFiles::WriteAtomically(path, bytes, error);
}

bool RenderMixerToWav(Mixer& mixer, double seconds, const std::string& path, std::string* error) {
    // Written as a negated range so that NaN is refused too.
    if (!(seconds >= 0.0 && seconds <= kMaxSeconds)) return Fail(error, "seconds must be 0 to 3600");
    const auto frames = static_cast<size_t>(std::llround(seconds * mixer.SampleRate()));
    std::vector<float> samples(frames * static_cast<size_t>(mixer.Channels()));
    constexpr size_t kBlock = 1024;  // the size of a typical device buffer
    for (size_t done = 0; done < frames; done += kBlock) {
        // The last block may be short: 2500 frames render as 1024, 1024 and 452.
        const size_t n = std::min(kBlock, frames - done);
        mixer.Render(samples.data() + done * mixer.Channels(), static_cast<int>(n));
    }
    return WriteWav(path, samples, mixer.SampleRate(), mixer.Channels(), error);
}

bool RenderClipToWav(const AudioClipPtr& clip, double seconds, bool loop, const std::string& path,
                     std::string* error) {
    if (!clip) return Fail(error, "no such tune or sound");
    // An on-demand clip renders only while held, so the hold must come before Wait and last until
    // the mixer has finished with the samples.
    const AudioClip::Hold hold(clip);
    clip->Wait();
    Mixer mixer;
    const AudioSourceHandle source = mixer.CreateSource();
    mixer.SetClip(source, clip);
    mixer.SetLoop(source, loop);
    mixer.Play(source);
    return RenderMixerToWav(mixer, seconds > 0.0 ? seconds : clip->LengthSeconds(), path, error);
}

}  // namespace rt
