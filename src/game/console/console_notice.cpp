// SPDX-License-Identifier: MIT
#include "game/console/console_notice.h"

#include "runtime/input/input.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

// Puts a short titled message on a panel and takes it away again by timer or by key. The static
// Show reaches the one registered component through `instance`, fills its labels, loads the
// countdown and activates the panel; Update then drains `left_` until Hide runs. Whether a notice
// is up is read from the panel itself, not from a flag of its own.
void ConsoleNotice::Describe(rt::FieldSet<ConsoleNotice>& fields) {
    fields.Add("panel", &ConsoleNotice::panel)
        .Add("title", &ConsoleNotice::title)
        .Add("text", &ConsoleNotice::text)
        .Add("seconds", &ConsoleNotice::seconds);
}

void ConsoleNotice::Created() { instance = this; }

// A scene without a notice, made after this one, finds none.
ConsoleNotice::~ConsoleNotice() {
    if (instance == this) instance = nullptr;
}

void ConsoleNotice::Started() { Hide(); }

void ConsoleNotice::Hide() {
    left_ = 0;
    if (panel) panel->SetActive(false);
}

bool ConsoleNotice::Showing() const { return panel && panel->ActiveSelf(); }

void ConsoleNotice::Update(float deltaSeconds) {
    if (!Showing()) return;
    // The next screenshot is of the game, not of the last one's message.
    left_ -= deltaSeconds;
    if (left_ <= 0 || GetScene().GetInput().GetKeyDown(rt::Key::F12)) Hide();
}

void ConsoleNotice::Show(const std::string& titleText, const std::string& message) {
    ConsoleNotice* notice = instance;
    if (!notice || !notice->panel) return;
    if (notice->title) notice->title->text = titleText;
    if (notice->text) notice->text->text = message;
    // The countdown starts afresh, so a message that comes while another is up replaces it and
    // gets its full time.
    notice->left_ = notice->seconds;
    notice->panel->SetActive(true);
}

std::string ConsoleNotice::FoldPath(const std::string& path, int columns) {
    std::string folded;
    size_t lineStart = 0;  // where the line being filled begins in `folded`
    size_t from = 0;
    while (from < path.size()) {
        const size_t slash = path.find('/', from);
        const size_t end = slash == std::string::npos ? path.size() : slash + 1;
        const std::string part = path.substr(from, end - from);
        // The first test keeps a part longer than a whole line from leaving an empty line before
        // it. With 8 columns, "ab/cdef/gh" gives "ab/cdef/" (3 + 5 = 8 still fits) and then "gh"
        // (8 + 2 = 10 does not).
        if (folded.size() > lineStart &&
            folded.size() - lineStart + part.size() > static_cast<size_t>(columns)) {
            folded += '\n';
            lineStart = folded.size();
        }
        folded += part;
        from = end;
    }
    return folded;
}
