// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

// How a text is fitted into its box. Sizes are in font pixels; a glyph cell is 8 x 8.
struct TextStyle {
    int boxWidth = 0;   // 0: lines are as long as the text makes them
    int boxHeight = 0;  // 0: every line is kept
    HAlign hAlign = HAlign::kLeft;
    VAlign vAlign = VAlign::kTop;
    int lineSpacing = 0;  // extra pixels between lines
    bool wordWrap = true;
    bool richText = true;  // off: tags are shown as typed
    Color color;
};

// A glyph placed in the box, relative to the box's top-left corner, in font pixels.
struct LaidGlyph {
    char32_t ch = 0;
    int x = 0, y = 0;
    Color color;
    bool bold = false;
    friend bool operator==(const LaidGlyph&, const LaidGlyph&) = default;
};

// A laid-out text: a plain value, cheap to keep and copy. Spaces are not stored as glyphs.
class TextLayout {
public:
    const std::vector<LaidGlyph>& Glyphs() const { return glyphs_; }
    int LineCount() const { return lineCount_; }
    // Lines that did not fit under the box and were left out.
    int OverflowLines() const { return overflowLines_; }
    bool Overflowed() const { return overflowLines_ > 0; }
    // The extent of the kept lines in font pixels (trailing spaces at a wrap excluded).
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    friend TextLayout LayoutText(std::string_view utf8, const TextStyle& style);

    std::vector<LaidGlyph> glyphs_;
    int lineCount_ = 0, overflowLines_ = 0;
    int width_ = 0, height_ = 0;
};

TextLayout LayoutText(std::string_view utf8, const TextStyle& style);

}  // namespace rt
