// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_clip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt {

namespace {

// Clips come in three kinds: samples given outright, samples arriving through a shared future, and
// samples rendered while at least one Hold exists. Pending hands out one future for the last two
// kinds, and Ready, Samples and Wait build on it; a clip with neither a future nor a Demand reads
// its own vector. Take and Give count the holds under the Demand's mutex, which also guards its
// future, since the audio thread may read it while the frame thread starts or drops a render.
bool IsReady(const std::shared_future<std::vector<float>>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

template <typename Make>
std::shared_future<std::vector<float>> MakeInBackground(Make make) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser without cross-origin isolation has no threads: the samples are made here and now.
    std::promise<std::vector<float>> made;
    made.set_value(make());
    return made.get_future().share();
#else
    // The policy is spelled out because a deferred task would run only when waited on, and IsReady
    // would keep seeing it as deferred, not ready.
    return std::async(std::launch::async, std::move(make)).share();
#endif
}

}  // namespace

void AudioClip::Sanitise(std::vector<float>& samples) {
    // The mixer trusts clips to stay in range; a stray NaN would poison every voice it is mixed with.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

// The frame count is read from the member, since the parameter has been moved from by then;
// samples_ must stay declared before frames_.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size()) {
    Sanitise(samples_);
}

AudioClip::AudioClip(std::string name, size_t frames, std::shared_future<std::vector<float>> pending)
    : name_(std::move(name)), frames_(frames), pending_(std::move(pending)) {}

AudioClip::AudioClip(std::string name, size_t frames, Renderer render)
    : name_(std::move(name)), frames_(frames), demand_(std::make_unique<Demand>()) {
    demand_->render = std::move(render);
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::MakePending(std::string name, size_t frames,
                                                        std::shared_future<std::vector<float>> pending) {
    return std::make_shared<const AudioClip>(std::move(name), frames, std::move(pending));
}

std::shared_ptr<const AudioClip> AudioClip::MakeOnDemand(std::string name, size_t frames, Renderer render) {
    return std::make_shared<const AudioClip>(std::move(name), frames, std::move(render));
}

// Returns a copy, which keeps the shared result alive for the caller even if Give drops the clip's
// own future meanwhile. pending_ needs no lock because it does not change after construction.
std::shared_future<std::vector<float>> AudioClip::Pending() const {
    if (!demand_) return pending_;
    std::lock_guard lock(demand_->mutex);
    return demand_->made;
}

bool AudioClip::Ready() const {
    if (!demand_ && !pending_.valid()) return true;
    return IsReady(Pending());
}

// The samples stay where they are after the lock is gone: they are only let go once nobody holds the
// clip, and whoever mixes it holds it.
std::span<const float> AudioClip::Samples() const {
    if (!demand_ && !pending_.valid()) return samples_;
    const std::shared_future<std::vector<float>> made = Pending();
    if (!IsReady(made)) return {};
    const std::vector<float>& samples = made.get();
    // The announced length is an upper bound: with frames_ at 100, a render of 120 samples gives
    // 100 and one of 80 gives 80.
    return std::span<const float>(samples.data(), std::min(samples.size(), frames_));
}

void AudioClip::Wait() const {
    const std::shared_future<std::vector<float>> made = Pending();
    if (made.valid()) made.wait();
}

bool AudioClip::InMemory() const { return !demand_ || Pending().valid(); }

void AudioClip::Take() const {
    if (!demand_) return;
    std::lock_guard lock(demand_->mutex);
    if (demand_->holds++ > 0) return;
    // Each render gets a flag of its own, so when a clip is given up and soon taken again, the old
    // render stays called off while the new one runs.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    demand_->cancelled = cancelled;
    demand_->made = MakeInBackground([render = demand_->render, cancelled] {
        std::vector<float> made = render(*cancelled);
        if (!*cancelled) Sanitise(made);  // called off: nobody will read it
        return made;
    });
}

void AudioClip::Give() const {
    if (!demand_) return;
    // The last owner of a std::async future waits for its task on destruction. Declared outside
    // the inner block, that wait comes after the mutex is free, so a reader in Pending is not held
    // up by it.
    std::shared_future<std::vector<float>> dropped;  // waited for and freed after the lock
    {
        std::lock_guard lock(demand_->mutex);
        if (--demand_->holds > 0) return;
        demand_->cancelled->store(true);
        dropped = std::move(demand_->made);
        demand_->made = {};
    }
}

AudioClip::Hold::Hold(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
    if (clip_) clip_->Take();
}

AudioClip::Hold& AudioClip::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // The old clip is given back before the pointer is replaced, or its count would never
        // reach zero. The move leaves the other hold null, so its destructor gives nothing back.
        Release();
        clip_ = std::move(other.clip_);
    }
    return *this;
}

void AudioClip::Hold::Release() {
    if (clip_) clip_->Give();
    clip_.reset();
}

}  // namespace rt
