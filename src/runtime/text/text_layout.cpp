// SPDX-License-Identifier: MIT
#include "runtime/text/text_layout.h"

#include <algorithm>

#include "runtime/text/font.h"
#include "runtime/text/rich_text.h"

namespace rt {

namespace {

// Places the characters of a text on a grid of fixed cells, in pixels relative to the box.
// LayoutText parses the markup first, so tags take no room, then breaks the characters into lines,
// drops the lines that do not fit the height, and aligns the remaining ones. Lines are index
// ranges into the parsed characters, which must outlive them.
constexpr int kCell = Font::CellWidth();

struct Line {
    size_t begin, end;  // into the parsed characters
    int Length() const { return static_cast<int>(end - begin); }
};

bool IsSpace(const RichChar& c) { return c.ch == U' '; }

// Greedy wrapping of one paragraph [begin, end) into lines of at most `columns` characters:
// break at the last space that follows some ink, else split the word; spaces at a break vanish.
void WrapParagraph(const std::vector<RichChar>& chars, size_t begin, size_t end, size_t columns,
                   std::vector<Line>* lines) {
    size_t pos = begin;
    // Runs at least once, so an empty paragraph still gives an empty line.
    do {
        if (end - pos <= columns) {
            lines->push_back({pos, end});
            return;
        }
        size_t cut = pos + columns;  // the line's end when no space offers itself
        bool ink = false;
        // Looks one character past the full width, since a space there ends a line that fits
        // exactly: "hello world" in 5 columns is cut at index 5.
        for (size_t i = pos; i <= pos + columns; ++i) {
            if (!IsSpace(chars[i])) {
                ink = true;
            } else if (ink) {
                cut = i;
            }
        }
        // Spaces go on both sides of the cut: "ab  cd" in 4 columns is cut at 3, the line ends at
        // 2 and the next begins at 4.
        size_t lineEnd = cut, next = cut;
        while (lineEnd > pos && IsSpace(chars[lineEnd - 1])) --lineEnd;
        while (next < end && IsSpace(chars[next])) ++next;
        lines->push_back({pos, lineEnd});
        pos = next;
    } while (pos < end);
}

std::vector<Line> BreakLines(const std::vector<RichChar>& chars, const TextStyle& style) {
    const bool wrap = style.wordWrap && style.boxWidth > 0;
    // At least one column, even in a box narrower than a cell; with none, WrapParagraph would
    // never advance.
    const size_t columns = static_cast<size_t>(std::max(1, style.boxWidth / kCell));
    std::vector<Line> lines;
    if (chars.empty()) return lines;  // no text, no lines; "\n" alone still makes two
    size_t begin = 0;
    while (true) {
        size_t end = begin;
        while (end < chars.size() && chars[end].ch != U'\n') ++end;
        if (wrap) {
            WrapParagraph(chars, begin, end, columns, &lines);
        } else {
            lines.push_back({begin, end});
        }
        if (end == chars.size()) return lines;
        // Steps over the line break; one at the very end leaves an empty last line.
        begin = end + 1;
    }
}

// Rounds down below zero too: -3 gives -2, where plain division would give -1.
int FloorHalf(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// Negative when the content is larger than its room: 16 pixels centred in 10 start at -3.
int Offset(int room, int used, bool centre, bool end) {
    if (centre) return FloorHalf(room - used);
    return end ? room - used : 0;
}

int LinesThatFit(int total, const TextStyle& style) {
    if (style.boxHeight <= 0) return total;
    // Spacing counts only between lines: with cells of 8, spacing 2 and a height of 20, two lines
    // take 18 and fit, three would take 28.
    int n = 0;
    while (n < total && (n + 1) * kCell + n * style.lineSpacing <= style.boxHeight) ++n;
    return n;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextStyle& style) {
    const std::vector<RichChar> chars = ParseRichText(utf8, style.color, style.richText);
    const std::vector<Line> lines = BreakLines(chars, style);
    TextLayout layout;
    layout.lineCount_ = LinesThatFit(static_cast<int>(lines.size()), style);
    layout.overflowLines_ = static_cast<int>(lines.size()) - layout.lineCount_;
    for (int i = 0; i < layout.lineCount_; ++i)
        layout.width_ = std::max(layout.width_, lines[i].Length() * kCell);
    const int pitch = kCell + style.lineSpacing;
    layout.height_ = layout.lineCount_ > 0 ? layout.lineCount_ * pitch - style.lineSpacing : 0;

    // Without a box, the widest visible line is the room that the others are aligned in.
    const int roomX = style.boxWidth > 0 ? style.boxWidth : layout.width_;
    const int roomY = style.boxHeight > 0 ? style.boxHeight : layout.height_;
    const int top =
        Offset(roomY, layout.height_, style.vAlign == VAlign::kMiddle, style.vAlign == VAlign::kBottom);
    layout.glyphs_.reserve(chars.size());
    for (int i = 0; i < layout.lineCount_; ++i) {
        const Line& line = lines[i];
        const int left = Offset(roomX, line.Length() * kCell, style.hAlign == HAlign::kCenter,
                                style.hAlign == HAlign::kRight);
        for (size_t k = line.begin; k < line.end; ++k) {
            const RichChar& c = chars[k];
            if (IsSpace(c)) continue;
            // Counted from the line's start, so skipped spaces still leave their gap.
            const int x = left + static_cast<int>(k - line.begin) * kCell;
            layout.glyphs_.push_back({c.ch, x, top + i * pitch, c.color, c.bold});
        }
    }
    return layout;
}

}  // namespace rt
