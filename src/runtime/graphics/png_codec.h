// SPDX-License-Identifier: MIT
#pragma once

// What every PNG codec of the runtime says the same way, whichever library decodes.

#include <cstdint>
#include <string>

#include "runtime/graphics/png_io.h"

namespace rt {

std::string PngNotPng(const std::string& name);
std::string PngTooLarge(const std::string& name, uint32_t width, uint32_t height, const PngLimits& limits);

}  // namespace rt
