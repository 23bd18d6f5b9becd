// SPDX-License-Identifier: MIT
#include "runtime/assets/assets.h"

#include "runtime/graphics/png_io.h"

namespace rt {

// Records the failure so that LoadImage can repeat the message without trying the file again. The
// copy to `error` must come first, since the move below empties `message`; `error` must not be
// null.
std::shared_ptr<const Image> Assets::Refuse(const std::string& file, std::string message,
                                            std::string* error) {
    *error = message;
    failures_[file] = std::move(message);
    return nullptr;
}

// Both maps are keyed by the path exactly as written. A failure lasts as long as this object: a
// file mended on disk is still refused with the old message.
std::shared_ptr<const Image> Assets::LoadImage(const std::string& file, std::string* error) {
    if (auto it = images_.find(file); it != images_.end()) return it->second;
    if (auto it = failures_.find(file); it != failures_.end()) {
        *error = it->second;
        return nullptr;
    }
    // Any ".." is refused, even within a name such as "a..b.png".
    if (file.empty() || file.front() == '/' || file.find("..") != std::string::npos)
        return Refuse(file, "picture '" + file + "' must be a path inside the data folder", error);
    auto loaded = LoadPng(dataDir_ + "/" + file, kPictureLimits);
    if (!loaded.image) return Refuse(file, "picture '" + file + "' cannot be loaded: " + loaded.error, error);
    if (palette_) {
        if (auto problem = palette_->CheckImage(*loaded.image))
            return Refuse(file, "picture '" + file + "' leaves the palette: " + *problem, error);
    }
    // Reached only after every check, so `images_` holds nothing but usable pictures.
    auto image = std::make_shared<const Image>(std::move(*loaded.image));
    images_[file] = image;
    return image;
}

// Each call makes a new sprite, while sprites of one file share its image. A bad rectangle is not
// recorded in `failures_`, so other cells of the same sheet still load. On an image 64 wide, x =
// 48 with width 16 just fits and x = 49 is refused.
SpriteRef Assets::LoadSprite(const PictureRequest& request, std::string* error) {
    auto image = LoadImage(request.file, error);
    if (!image) return nullptr;
    IntRect rect = request.rect.value_or(IntRect{0, 0, image->Width(), image->Height()});
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > image->Width() ||
        rect.y + rect.h > image->Height()) {
        *error = "picture '" + request.file + "': the rectangle lies outside the image";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::move(image);
    sprite->rect = rect;
    sprite->pivot = request.pivot;
    sprite->pixelsPerUnit = request.pixelsPerUnit;
    sprite->source = request.file;
    return sprite;
}

}  // namespace rt
