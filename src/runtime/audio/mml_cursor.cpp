// SPDX-License-Identifier: MIT
#include "runtime/audio/mml_cursor.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {
// Moves through notation text without copying it: the words, tokens and lines handed out are views
// into the caller's text, which has to stay alive while they are in use. The reading methods here
// advance through Get, so line and column stay in step with the position.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
}  // namespace

char MmlCursor::Get() {
    if (AtEnd()) return '\0';
    const char c = text_[mark_.pos++];
    // The mark describes the next character to read, so a line end puts it at column 1, which
    // AtSectionStart depends on.
    if (c == '\n') {
        ++mark_.line;
        mark_.column = 1;
    } else {
        ++mark_.column;
    }
    return c;
}

bool MmlCursor::Accept(char c) {
    // Peek also gives '\0' at the end of the text; the AtEnd test keeps that from counting as a
    // match.
    if (Peek() != c || AtEnd()) return false;
    Get();
    return true;
}

void MmlCursor::SkipSpaces() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r') Get();
}

void MmlCursor::SkipBlank() {
    while (!AtEnd()) {
        const char c = Peek();
        if (c == ';') {
            while (!AtEnd() && Peek() != '\n') Get();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Get();
        } else {
            return;
        }
    }
}

std::optional<int> MmlCursor::ReadInt() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
        // Clamp rather than overflow; every caller range-checks the result.
        value = std::min(value * 10 + (Get() - '0'), 1'000'000'000L);
    }
    return static_cast<int>(value);
}

std::string_view MmlCursor::ReadWord() {
    const size_t start = mark_.pos;
    while (IsWordChar(Peek())) Get();
    return text_.substr(start, mark_.pos - start);
}

std::string_view MmlCursor::ReadToken() {
    const size_t start = mark_.pos;
    while (!AtEnd() && !std::isspace(static_cast<unsigned char>(Peek())) && Peek() != ';') Get();
    return text_.substr(start, mark_.pos - start);
}

std::string_view MmlCursor::ReadLine() {
    const size_t start = mark_.pos;
    while (!AtEnd() && Peek() != '\n' && Peek() != ';') Get();
    // The view stops before a ';', while the cursor then runs on through the comment to the line
    // end.
    std::string_view line = text_.substr(start, mark_.pos - start);
    while (!AtEnd() && Peek() != '\n') Get();
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    return line;
}

}  // namespace rt
