// SPDX-License-Identifier: MIT
#include "app/game_app.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/data_folder.h"
#include "app/palette_file.h"
#include "app/screen_dump.h"
#include "app/world_check.h"
#include "game/console/console_notice.h"
#include "game/game_components.h"
#include "game/world/world_loading.h"
#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/graphics/png_io.h"
#include "runtime/platform/platform.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene_loader.h"

namespace {
// Art is 16 pixels a unit drawn 4x, the 8x8 font 2x: fine enough for one-pixel scanlines between text rows.
constexpr float kBasePixelsPerUnit = 64;
// Relative to the data folder, and also the name put in front of the missing camera problem.
const char* const kManifest = "scene.json";
constexpr int kNoticeColumns = 32;  // characters on a line of the console's notice

// A file in the player's home folder as a shell would write it short.
std::string HomeAsTilde(const std::string& file) {
    // With HOME unset or empty the path is returned unchanged.
    const char* home = std::getenv("HOME");
    if (!home || !*home) return file;
    std::string prefix(home);
    // The closing slash makes the match end at a folder name. With HOME as /home/ann,
    // /home/ann/a.png becomes ~/a.png, while /home/anna/a.png stays as it is.
    if (prefix.back() != '/') prefix += '/';
    return file.compare(0, prefix.size(), prefix) == 0 ? "~/" + file.substr(prefix.size()) : file;
}
}  // namespace

// Fills in the folders left empty in the options, then builds what does not depend on the content.
// The user folder has to be settled before files_ is made from it, and files_ before preferences_,
// which keeps a pointer to it. Both registrations have to precede Load, which passes the registry
// to the scene loader.
GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty())
        options_.dataDir = FindDataFolder(ProgramFolder(), nullptr).value_or(SourceDataFolder());
    if (options_.userDir.empty()) options_.userDir = rt::PersistentFiles::DefaultFolder("quorvik");
    // Set before Load, so that random draws made while the scene is built and started follow the
    // seed too.
    if (options_.seed) rt::Random::SetSource(std::make_shared<rt::SeededRandom>(*options_.seed));
    files_ = std::make_unique<rt::PersistentFiles>(options_.userDir);
    preferences_ = std::make_unique<rt::Preferences>(files_.get());
    rt::RegisterRuntimeComponents(registry_);
    RegisterGameComponents(registry_);
}

// Members are destroyed in reverse order of declaration, so the scene goes first, before the
// tiles, registry, audio, assets, preferences and files it was given pointers to.
GameApp::~GameApp() = default;

// Palette, audio and tileset problems are gathered together, so one run reports them all. The
// later steps build on one another, and each is tried only if everything before it succeeded.
std::vector<std::string> GameApp::Load() {
    std::vector<std::string> problems;
    auto palette = LoadPaletteFile(options_.dataDir + "/palette.json", &problems);
    assets_ = std::make_unique<rt::Assets>(options_.dataDir, palette);
    if (!audio_.Library().Load(options_.dataDir + "/audio"))
        problems.insert(problems.end(), audio_.Library().Errors().begin(), audio_.Library().Errors().end());
    const auto tilesetProblems = LoadWorldTilesets(tiles_, *assets_);
    problems.insert(problems.end(), tilesetProblems.begin(), tilesetProblems.end());
    rt::SceneServices services{assets_.get(), preferences_.get(), files_.get(), &registry_, &audio_, &tiles_};
    // Made even when problems were found, so GetScene has an object to refer to after a failed
    // load.
    scene_ = std::make_unique<rt::Scene>(services);
    if (!problems.empty()) return problems;

    rt::SceneLoader loader(registry_, assets_.get(), &audio_.Library(), &tiles_);
    // Plain assignment loses nothing here, since the list was just found to be empty.
    problems = loader.LoadManifest(*scene_, options_.dataDir, kManifest);
    if (problems.empty()) problems = BuildWorldMaps(*scene_, registry_, tiles_, *assets_, loader);
    if (!problems.empty()) return problems;
    // Components may reject their settings only once they wake or start. Such an AuthoringError
    // becomes one more reported problem; other exceptions pass through.
    try {
        scene_->Activate(scene_->Root());
        scene_->Start();
    } catch (const rt::AuthoringError& error) {
        problems.push_back(error.what());
    }
    // The camera lives as long as the scene: found once here rather than searched for every frame.
    camera_ = problems.empty() ? scene_->Root().GetComponentInChildren<rt::Camera>(false) : nullptr;
    if (problems.empty() && !camera_)
        problems.push_back(std::string(kManifest) + ": the scene has no camera");
    return problems;
}

// The leading :: selects the free function; without it the name would find this method, which
// takes no arguments.
std::vector<std::string> GameApp::CheckWorld() { return ::CheckWorld(*scene_, options_.dataDir, kManifest); }

std::vector<std::string> GameApp::CheckOtherPictures() {
    std::vector<std::string> pictures;
    std::error_code error;
    const std::filesystem::path root(options_.dataDir);
    // With an error code the walk does not throw: a folder that cannot be opened ends it, and the
    // pictures found so far are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".png")
            pictures.push_back(it->path().lexically_relative(root).generic_string());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    std::vector<std::string> problems;
    for (const std::string& file : pictures) {
        std::string problem;
        // Pictures that loading already tried are skipped, so a bad one is not reported a second
        // time.
        if (!assets_->Tried(file) && !assets_->LoadImage(file, &problem)) problems.push_back(problem);
    }
    return problems;
}

// Both sources feed the same script, and an empty argument is passed over. An empty result means
// success; otherwise it is the message to show.
std::optional<std::string> GameApp::AddScript(const std::string& pressList, const std::string& scriptFile) {
    if (!pressList.empty())
        if (auto error = script_.AddPressList(pressList)) return "--press: " + *error;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile);
        if (!in) return "cannot read script " + scriptFile;
        std::stringstream text;
        text << in.rdbuf();
        if (auto error = script_.AddScript(text.str(), scriptFile)) return *error;
    }
    return std::nullopt;
}

// Called after the platform's events and before the scene's tick, so scripted input is acted on in
// the same frame, as a player's would be.
void GameApp::RunScript(int frame, rt::FrameMapping& mapping, rt::Platform& platform) {
    const auto* actions = script_.At(frame);
    if (!actions) return;
    // Buttons count from the top left, row by row, as on a keypad: button 0 is Keypad7 and button
    // 8 is Keypad3. The index is used unchecked, so it has to be 0 to 8.
    static constexpr rt::Key kButtonKeys[9] = {rt::Key::Keypad7, rt::Key::Keypad8, rt::Key::Keypad9,
                                               rt::Key::Keypad4, rt::Key::Keypad5, rt::Key::Keypad6,
                                               rt::Key::Keypad1, rt::Key::Keypad2, rt::Key::Keypad3};
    rt::Input& input = scene_->GetInput();
    for (const ScriptAction& action : *actions) {
        switch (action.kind) {
            case ScriptAction::Kind::PressButton:
                // Pressed and released within one frame, so no scripted key stays held into the
                // next.
                input.PressKey(kButtonKeys[action.button]);
                input.ReleaseKey(kButtonKeys[action.button]);
                break;
            case ScriptAction::Kind::Key:
                input.PressKey(action.key);
                input.ReleaseKey(action.key);
                break;
            case ScriptAction::Kind::Click: {
                // Converted with the mapping of the frame last shown, because Frame works out the
                // new one only after the tick.
                const rt::Vec2 world = mapping.ToWorld(action.point.x, action.point.y);
                pointer_.Press(*scene_, world);
                pointer_.Release(*scene_, world);
                break;
            }
            case ScriptAction::Kind::Window:
                // For this action the point holds a width and a height. Frame has already read the
                // aspect, so the camera gets the new shape in the next frame.
                platform.ResizeWindow(static_cast<int>(action.point.x), static_cast<int>(action.point.y));
                break;
            case ScriptAction::Kind::Fullscreen:
                platform.ToggleFullscreen();
                break;
            // Screenshots and dumps end up here, since they have to wait for the picture;
            // RunAfterRender handles them.
            default:
                break;
        }
    }
}

void GameApp::RunAfterRender(int frame) {
    const auto* actions = script_.At(frame);
    if (!actions) return;
    for (const ScriptAction& action : *actions) {
        std::string error;
        // A failed write is printed and the game goes on, so the frame's other actions still run.
        if (action.kind == ScriptAction::Kind::Screenshot && !WriteScreenshot(action.file, &error))
            std::cerr << error << '\n';
        if (action.kind == ScriptAction::Kind::Dump && !WriteDump(action.file, &error))
            std::cerr << error << '\n';
    }
}

// Works in two passes: the frame size at 64 pixels a unit tells the platform how large the picture
// is, and its answer scales the resolution. A density of 2 gives 128 pixels a unit, and the size
// is then computed again from that.
rt::FrameMapping GameApp::CurrentMapping(rt::Platform& platform, const rt::Camera& camera) const {
    int baseWidth = 0, baseHeight = 0;
    rt::Renderer::FrameSize(camera, kBasePixelsPerUnit, &baseWidth, &baseHeight);
    const float pixelsPerUnit = kBasePixelsPerUnit * platform.PixelDensity(baseWidth, baseHeight);
    int width = 0, height = 0;
    rt::Renderer::FrameSize(camera, pixelsPerUnit, &width, &height);
    return rt::Renderer::Mapping(camera, pixelsPerUnit, width, height);
}

bool GameApp::Frame(rt::Platform& platform, bool render) {
    ++frameNumber_;
    rt::Camera* camera = camera_;
    // Comes before any mapping is computed, since the frame size is derived from the camera.
    camera->aspect = platform.Aspect();
    // Before the first frame is shown, pointer positions refer to the frame about to be drawn.
    if (mapping_.width == 0) mapping_ = CurrentMapping(platform, *camera);
    // Has to precede the events and the script, whose input belongs to the frame begun here.
    scene_->GetInput().BeginFrame();
    rt::FrameInput input{*scene_, pointer_, mapping_};
    // On closing, nothing more is updated or drawn, so frame_ still holds the last picture for
    // Finish to write.
    if (!platform.PollEvents(input)) return false;
    RunScript(frameNumber_, mapping_, platform);
    scene_->Tick(platform.FrameSeconds());

    // Computed again because events, the script or the tick may have changed the window or the
    // camera. Drawing, dumps and the next frame's pointer positions all use this result.
    mapping_ = CurrentMapping(platform, *camera);
    if (render) {
        // The image is kept between frames and replaced only when its size changes.
        if (frame_.Width() != mapping_.width || frame_.Height() != mapping_.height)
            frame_ = rt::Image(mapping_.width, mapping_.height);
        renderer_.Render(*scene_, *camera, mapping_.pixelsPerUnit, frame_);
        platform.Present(frame_);
        if (scene_->GetInput().GetKeyDown(rt::Key::F12)) ReportScreenshot(platform);
    }
    // Runs without rendering too; a screenshot then saves the last picture drawn, which may be
    // from an earlier frame.
    RunAfterRender(frameNumber_);
    return !scene_->QuitRequested();
}

int GameApp::Run(rt::Platform& platform, std::optional<int> frameLimit) {
    platform.AttachAudio(audio_.GetMixer());
    // The limit is compared with the count of all frames played by this object, including any
    // before Run. From a fresh start, a limit of 3 plays frames 1, 2 and 3, and a limit of 0 goes
    // straight to Finish.
    while (!frameLimit || frameNumber_ < *frameLimit) {
        if (!Frame(platform)) break;
    }
    return Finish();
}

int GameApp::Finish() {
    std::string error;
    // A screenshot that fails ends the method with code 1, and the dump is then not attempted.
    if (!options_.screenshotFile.empty() && !WriteScreenshot(options_.screenshotFile, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    if (!options_.dumpFile.empty() && !WriteDump(options_.dumpFile, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}

// Into the screenshots folder beside the saves, named by the time, never over an earlier one.
std::optional<std::string> GameApp::KeepScreenshot(std::string* error) const {
    const std::filesystem::path folder = std::filesystem::path(options_.userDir) / "screenshots";
    std::error_code ignored;
    // A failure here is not reported by itself; it shows when the PNG cannot be written into the
    // folder.
    std::filesystem::create_directories(folder, ignored);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "quorvik-%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = folder / (std::string(stamp) + ".png");
    // The stamp is only exact to the second, so further pictures within that second get -2, -3 and
    // so on.
    for (int n = 2; std::filesystem::exists(file, ignored); ++n)
        file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    if (!WriteScreenshot(file.string(), error)) return std::nullopt;
    return file.string();
}

void GameApp::ReportScreenshot(rt::Platform& platform) const {
    std::string error;
    // The frame was drawn before this call, so the notice shown below is not in the saved picture.
    const std::optional<std::string> file = KeepScreenshot(&error);
    if (!file) {
        platform.Notify("Screenshot not saved: " + error);
        ConsoleNotice::Show("SCREENSHOT NOT SAVED", error);
        return;
    }
    platform.Notify("Screenshot saved to " + *file);
    // The platform gets the full path, while the console gets the short form folded to its narrow
    // lines.
    ConsoleNotice::Show("SCREENSHOT SAVED TO", ConsoleNotice::FoldPath(HomeAsTilde(*file), kNoticeColumns));
}

bool GameApp::WriteScreenshot(const std::string& file, std::string* error) const {
    return rt::SavePng(frame_, file, error);
}

bool GameApp::WriteDump(const std::string& file, std::string* error) const {
    // Uses the mapping kept from the last frame, so the positions in the dump agree with the
    // picture drawn then.
    const std::string text = DumpScreen(*scene_, mapping_).dump(2) + "\n";
    if (rt::PersistentFiles::WriteAtomically(file, std::vector<uint8_t>(text.begin(), text.end()), error))
        return true;
    return false;
}
