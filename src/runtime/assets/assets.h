// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/graphics/image.h"
#include "runtime/graphics/palette.h"
#include "runtime/render/sprite.h"

namespace rt {

// How scene data names a picture: a file, optionally a cell of a sheet, a pivot and a scale.
struct PictureRequest {
    std::string file;
    std::optional<IntRect> rect;  // the part of the image; the whole image when absent
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
};

// Loads pictures from the data folder once each and checks them against the palette.
class Assets {
public:
    explicit Assets(std::string dataDir, std::optional<Palette> palette = std::nullopt)
        : dataDir_(std::move(dataDir)), palette_(std::move(palette)) {}

    const std::string& DataDir() const { return dataDir_; }
    // The image at a path relative to the data folder; nullptr and a message when it cannot be used.
    std::shared_ptr<const Image> LoadImage(const std::string& file, std::string* error);
    SpriteRef LoadSprite(const PictureRequest& request, std::string* error);

private:
    std::string dataDir_;
    std::optional<Palette> palette_;
    std::map<std::string, std::shared_ptr<const Image>> images_;
};

}  // namespace rt
