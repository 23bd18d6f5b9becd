// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/graphics/image.h"
#include "runtime/graphics/palette.h"
#include "runtime/graphics/png_io.h"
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
    // The largest picture the game can use: its biggest art covers the whole screen, 576 x 640
    // pixels. A larger file is refused from its header, before gigabytes are decoded.
    static constexpr PngLimits kPictureLimits{1024, 1024};

    explicit Assets(std::string dataDir, std::optional<Palette> palette = std::nullopt)
        : dataDir_(std::move(dataDir)), palette_(std::move(palette)) {}

    const std::string& DataDir() const { return dataDir_; }
    // The image at a path relative to the data folder; nullptr and a message when it cannot be used.
    std::shared_ptr<const Image> LoadImage(const std::string& file, std::string* error);
    SpriteRef LoadSprite(const PictureRequest& request, std::string* error);
    // Whether a picture has been asked for already, whether it could be used or not.
    bool Tried(const std::string& file) const { return images_.count(file) || failures_.count(file); }

private:
    std::shared_ptr<const Image> Refuse(const std::string& file, std::string message, std::string* error);

    std::string dataDir_;
    std::optional<Palette> palette_;
    std::map<std::string, std::shared_ptr<const Image>> images_;
    std::map<std::string, std::string> failures_;  // what was wrong with each picture that failed
};

}  // namespace rt
