// SPDX-License-Identifier: MIT
#include "platform/headless/headless_platform.h"

// Keeps a size and a pointer to the last frame; Present copies no pixels, so the image must
// outlive reads through LastFrame.
HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) {}

float HeadlessPlatform::Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

void HeadlessPlatform::Present(const rt::Image& frame) { lastFrame_ = &frame; }

void HeadlessPlatform::Resize(int width, int height) {
    width_ = width;
    height_ = height;
}
