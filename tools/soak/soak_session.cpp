// SPDX-License-Identifier: MIT
#include "soak_session.h"

#include <unistd.h>

#include "app/game_app.h"
#include "app/screen_dump.h"
#include "game/console/quorvik_engine.h"

namespace {
// The keypad digits of the nine buttons, top row first, as a player's numeric keypad has them.
constexpr rt::Key kButtonKeys[9] = {rt::Key::Keypad7, rt::Key::Keypad8, rt::Key::Keypad9,
                                    rt::Key::Keypad4, rt::Key::Keypad5, rt::Key::Keypad6,
                                    rt::Key::Keypad1, rt::Key::Keypad2, rt::Key::Keypad3};
constexpr int kProbeFrames = 30;      // after each press of the stuck check: half a second
constexpr int kPatienceFrames = 600;  // before the stuck check's second round: ten seconds

std::string ScriptLine(rt::Key key) {
    for (int button = 0; button < 9; ++button)
        if (kButtonKeys[button] == key) return "press " + std::to_string(button);
    return "key escape";
}
}  // namespace

SoakSession::SoakSession(GameApp& app, const SoakOptions& options, SessionPlan plan)
    : app_(app), options_(options), plan_(std::move(plan)), platform_(288, 512), choices_(plan_.choiceSeed) {
    script_.open(plan_.scriptFile);
    script_ << "# soak session " << plan_.index
            << (plan_.quickStart ? " from the quick start" : " from the title") << ", seed " << options_.seed
            << "\n";
}

SessionReport SoakSession::Run() {
    while (report_.presses < plan_.presses && report_.failure.empty() && !report_.quit) RandomStep();
    if (report_.failure.empty() && options_.keep) std::ofstream(plan_.dumpFile) << Dump().dump(2) << "\n";
    return report_;
}

bool SoakSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Only the last frame of a stretch is drawn: every screen the soak reaches is rendered at
        // least once, at a fraction of the cost of drawing each frame.
        if (!app_.Frame(platform_, i == count - 1)) {
            report_.quit = true;
            return false;
        }
        ++report_.frames;
    }
    return true;
}

bool SoakSession::Type(rt::Key key, int frames) {
    // A press or wait that takes this long is a hang: the alarm ends the process and the soak says so.
    ::alarm(static_cast<unsigned>(options_.hangSeconds));
    const int frame = app_.FrameNumber() + 1;
    if (frame > scriptCursor_) script_ << "wait " << frame - scriptCursor_ << "\n";
    script_ << ScriptLine(key) << std::endl;  // flushed: a crash must not lose the line that caused it
    scriptCursor_ = frame + 1;
    platform_.Queue(key);
    ++report_.presses;
    return Frames(1 + frames);
}

bool SoakSession::Press(rt::Key key, int frames) {
    if (!Type(key, frames)) return false;
    return report_.presses % options_.dumpEvery != 0 || CheckScreen();
}

int SoakSession::RandomButton() {
    std::vector<int> active;
    for (int button = 0; button < 9; ++button) {
        const SpriteButton* sprite = QuorvikEngine::buttonsStatic[button];
        if (sprite && sprite->active) active.push_back(button);
    }
    // Mostly buttons that have a label, sometimes any: a blank button must do nothing harmful either.
    if (active.empty() || choices_() % 5 == 0) return static_cast<int>(choices_() % 9);
    return active[choices_() % active.size()];
}

void SoakSession::RandomStep() {
    const uint64_t roll = choices_() % 100;
    const rt::Key key = roll < 4 ? rt::Key::Escape : kButtonKeys[RandomButton()];
    int frames = static_cast<int>(choices_() % 3);
    // Now and then a longer wait, so timed routines, animations and the monsters' turns play out.
    if (roll >= 96) frames += 20 + static_cast<int>(choices_() % 180);
    Press(key, frames);
}

nlohmann::json SoakSession::Dump() { return DumpScreen(app_.GetScene(), app_.Mapping()); }

void SoakSession::Fail(const std::string& why, const nlohmann::json& dump) {
    report_.failure = why;
    std::ofstream(plan_.dumpFile) << dump.dump(2) << "\n";
}

bool SoakSession::CheckScreen() {
    ++report_.dumps;
    const nlohmann::json dump = Dump();
    if (dump["view"].is_string()) report_.views.insert(dump["view"].get<std::string>());
    if (auto problem = invariants_.Check()) {
        Fail(*problem, dump);
        return false;
    }
    nlohmann::json compared = WithoutExitOverlay(dump);
    sameDumps_ = compared == lastDump_ ? sameDumps_ + 1 : 0;
    lastDump_ = std::move(compared);
    if (sameDumps_ < options_.stuckDumps) return true;
    sameDumps_ = 0;
    if (!IsStuck()) return report_.failure.empty();
    Fail("stuck: none of the nine buttons nor Escape changes the screen, even after waiting", Dump());
    return false;
}

bool SoakSession::IsStuck() {
    ++report_.probes;
    for (int round = 0; round < 2; ++round) {
        if (!Frames(round == 0 ? kProbeFrames : kPatienceFrames)) return false;
        const nlohmann::json before = WithoutExitOverlay(Dump());
        // No checks inside a round: each press is compared with the screen before the round.
        for (int button = 0; button <= 9; ++button) {
            if (!Type(button < 9 ? kButtonKeys[button] : rt::Key::Escape, kProbeFrames)) return false;
            if (WithoutExitOverlay(Dump()) != before) return false;
        }
        const rt::SceneObject* overlay = QuorvikEngine::exitObjectStatic;
        if (overlay && overlay->ActiveSelf() && !Type(rt::Key::Escape, 1)) return false;
    }
    return true;
}
