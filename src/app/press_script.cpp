// SPDX-License-Identifier: MIT
#include "app/press_script.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace {
// Turns press lists and script text into actions filed by frame number, which At hands out one
// frame at a time. Both parsers share cursor_, the next frame to fill, so a script added after a
// press list carries on where the list ended. Input commands take a frame for each press, key or
// click, wait only moves the cursor, and screenshots and dumps go to the frame before it. An error
// returns a message at once; actions already added stay.
bool ToInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12x" stops at the 'x' and fails, and so do an empty
    // text, a leading '+' or space, and a value too large for int.
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<rt::Key> KeyNamed(const std::string& name) {
    if (name == "escape") return rt::Key::Escape;
    if (name == "enter") return rt::Key::Enter;
    if (name == "f1") return rt::Key::F1;
    if (name == "f11") return rt::Key::F11;
    if (name == "f12") return rt::Key::F12;
    if (name == "space") return rt::Key::Space;
    if (name == "backspace") return rt::Key::Backspace;
    if (name == "minus") return rt::Key::Minus;
    if (name == "apostrophe") return rt::Key::Apostrophe;
    // The cast is needed because isalpha is undefined for a negative char.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) return rt::KeyTyping(name[0]);
    // "kp7" becomes Keypad0 + 7, which relies on the ten keypad keys standing in order in rt::Key.
    if (name.size() == 3 && name.rfind("kp", 0) == 0 && name[2] >= '0' && name[2] <= '9')
        return static_cast<rt::Key>(static_cast<int>(rt::Key::Keypad0) + (name[2] - '0'));
    return std::nullopt;
}
}  // namespace

namespace {
ScriptAction Action(ScriptAction::Kind kind) {
    ScriptAction action;
    action.kind = kind;
    return action;
}
ScriptAction KeyPress(rt::Key key) {
    ScriptAction action = Action(ScriptAction::Kind::Key);
    action.key = key;
    return action;
}
ScriptAction ButtonPress(int button) {
    ScriptAction action = Action(ScriptAction::Kind::PressButton);
    action.button = button;
    return action;
}
}  // namespace

// Actions on the same frame keep the order in which they were added.
void PressScript::Add(int frame, ScriptAction action) { actions_[frame].push_back(std::move(action)); }

std::optional<std::string> PressScript::AddPressList(const std::string& list) {
    std::stringstream items(list);
    std::string item;
    int frame = cursor_;
    while (std::getline(items, item, ',')) {
        int button = 0;
        const size_t at = item.find('@');
        if (at != std::string::npos) {
            // The given frame also moves the items after it: "4@10,0" presses 4 at frame 10 and 0
            // at frame 11.
            if (!ToInt(item.substr(at + 1), frame) || frame < 0) return "bad frame number in '" + item + "'";
            item = item.substr(0, at);
        }
        if (!ToInt(item, button) || button < 0 || button > 8)
            return "a button is a number 0 to 8, not '" + item + "'";
        Add(frame, ButtonPress(button));
        ++frame;
    }
    // Reached only when the whole list was good: "4,0,8" on a fresh script fills frames 1 to 3 and
    // leaves the cursor at 4.
    cursor_ = frame;
    return std::nullopt;
}

std::optional<std::string> PressScript::AddScript(const std::string& text, const std::string& fileName) {
    std::stringstream lines(text);
    std::string line;
    // Blank lines and notes are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::stringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#') continue;
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        std::string word;
        if (command == "press") {
            bool any = false;
            while (words >> word) {
                int button = 0;
                if (!ToInt(word, button) || button < 0 || button > 8)
                    return where + "a button is a number 0 to 8";
                Add(cursor_++, ButtonPress(button));
                any = true;
            }
            if (!any) return where + "press needs buttons";
        } else if (command == "wait") {
            int frames = 0;
            if (!(words >> word) || !ToInt(word, frames) || frames < 0)
                return where + "wait needs a number of frames";
            // No action is stored, so At returns null for the frames passed over. On a fresh
            // script "press 4" and then "wait 30" leave the cursor at 32.
            cursor_ += frames;
        } else if (command == "key") {
            auto key = (words >> word) ? KeyNamed(word) : std::nullopt;
            if (!key)
                return where +
                       "unknown key (escape, enter, space, backspace, minus, apostrophe, a..z, f1, f11, f12, "
                       "kp0..9)";
            Add(cursor_++, KeyPress(*key));
        } else if (command == "type") {
            if (!(words >> word)) return where + "type needs a word";
            // "type Mira" fills four frames, one for each letter.
            for (char c : word) {
                auto key = rt::KeyTyping(c);
                if (!key) return where + "type knows letters, '-' and '\'', not '" + std::string(1, c) + "'";
                Add(cursor_++, KeyPress(*key));
            }
        } else if (command == "click") {
            int x = 0, y = 0;
            std::string xs, ys;
            if (!(words >> xs >> ys) || !ToInt(xs, x) || !ToInt(ys, y)) return where + "click needs X Y";
            ScriptAction action = Action(ScriptAction::Kind::Click);
            action.point = {static_cast<float>(x), static_cast<float>(y)};
            Add(cursor_++, action);
        } else if (command == "window") {
            int width = 0, height = 0;
            // A missing word is treated like one without an 'x', so both end in the same message.
            const auto x = (words >> word) ? word.find('x') : std::string::npos;
            if (x == std::string::npos || !ToInt(word.substr(0, x), width) ||
                !ToInt(word.substr(x + 1), height) || width <= 0 || height <= 0)
                return where + "window needs WIDTHxHEIGHT";
            ScriptAction action = Action(ScriptAction::Kind::Window);
            action.point = {static_cast<float>(width), static_cast<float>(height)};
            Add(cursor_++, action);
        } else if (command == "fullscreen") {
            Add(cursor_++, Action(ScriptAction::Kind::Fullscreen));
        } else if (command == "screenshot" || command == "dump") {
            if (!(words >> word)) return where + command + " needs a file";
            auto kind = command == "dump" ? ScriptAction::Kind::Dump : ScriptAction::Kind::Screenshot;
            ScriptAction action = Action(kind);
            action.file = word;
            // The picture is taken once the frame before is drawn: it shows the game as the lines above
            // leave it, before the input of the lines below. At the very start that is frame 1 itself.
            if (cursor_ == 1) ++cursor_;
            // The cursor stays where it is, so several screenshots and dumps in a row share one
            // frame. After "press 4" at frame 1 the cursor is 2: the picture is filed under frame
            // 1 and the next press under frame 2.
            Add(cursor_ - 1, action);
        } else {
            return where + "unknown command '" + command + "'";
        }
    }
    return std::nullopt;
}

// The pointer stays good while further actions are added, since std::map does not move its
// entries; pointers to single actions in the list may not.
const std::vector<ScriptAction>* PressScript::At(int frame) const {
    auto it = actions_.find(frame);
    return it == actions_.end() ? nullptr : &it->second;
}
