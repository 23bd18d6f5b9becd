// SPDX-License-Identifier: MIT
#include "runtime/core/random.h"

namespace rt {

namespace {
std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(std::random_device{}());
    return source;
}
}  // namespace

RandomSource& Random::Source() { return *Current(); }
void Random::SetSource(std::shared_ptr<RandomSource> source) { Current() = std::move(source); }

}  // namespace rt
