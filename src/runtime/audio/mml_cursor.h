// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// What the notation readers throw; caught at the edge of the parser and turned into an AudioError.
struct MmlFailure {
    int line;
    int column;
    std::string message;
};

// Reads notation text one character at a time, keeping the line and column for messages.
class MmlCursor {
public:
    struct Mark {
        size_t pos = 0;
        int line = 1;
        int column = 1;
    };

    explicit MmlCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return mark_.pos >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[mark_.pos]; }
    char Get();
    bool Accept(char c);
    Mark Where() const { return mark_; }
    void Jump(const Mark& mark) { mark_ = mark; }

    // Skips blanks, line ends and ';' comments.
    void SkipBlank();
    // Skips spaces and tabs only.
    void SkipSpaces();
    // True at a '#' that opens a line: the start of the next section.
    bool AtSectionStart() const { return mark_.column == 1 && Peek() == '#'; }

    std::optional<int> ReadInt();
    // A word of letters, digits, '_' and '-' (instrument names, settings).
    std::string_view ReadWord();
    // A run of characters up to the next blank or ';' (setting values).
    std::string_view ReadToken();
    // The rest of the line, without its comment and trailing blanks.
    std::string_view ReadLine();

    [[noreturn]] void Fail(const std::string& message) const { Fail(mark_, message); }
    [[noreturn]] static void Fail(const Mark& at, const std::string& message) {
        throw MmlFailure{at.line, at.column, message};
    }

private:
    std::string_view text_;
    Mark mark_;
};

}  // namespace rt
