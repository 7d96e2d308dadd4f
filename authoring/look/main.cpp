// lumora-look: a level's screens as contact sheets, straight from its movie. No script runs but
// the mini-puzzles' set-ups, so that boards show the start that a player finds.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <fstream>
#include <functional>
#include <set>

#include "authoring/boards/first_look.h"
#include "authoring/level/casting.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/level_compiler.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_check.h"
#include "authoring/publisher.h"
#include "authoring/side_by_side.h"
#include "authoring/skins/skin_symbols.h"
#include "controller/level_links.h"
#include "levels/levels.h"
#include "platform/raster/camera.h"
#include "platform/raster/contact_sheet.h"
#include "platform/timeline/movie_file.h"

namespace lumora {
namespace {

/// Shoots screens, and writes a sheet whenever one is full.
class Album {
public:
    Album(Stage& stage, std::string stem, int columns, int rows)
        : stage_(stage),
          stem_(std::move(stem)),
          columns_(columns),
          capacity_(columns * rows),
          camera_({1400 / columns, 840 / columns}) {}

    void shoot(const std::string& caption) {
        shots_.push_back({caption, camera_.shoot(stage_)});
        if (shots_.size() == capacity_) flush();
    }

    Stage& stage() const { return stage_; }

    void flush() {
        if (shots_.empty()) return;
        const std::string file = fmt::format("{}{}.png", stem_, ++page_);
        contactSheet(std::exchange(shots_, {}), columns_).savePng(file);
        fmt::print("{}\n", file);
    }

private:
    Stage& stage_;
    std::string stem_;
    int columns_;
    std::size_t capacity_;
    Camera camera_;
    std::vector<Shot> shots_;
    int page_ = 0;
};

/// The inventory holds what the view is opened with, takes and gives, so that a sheet shows each
/// item's slot beside the view.
void fillSlots(const Clip& scene, const View* view) {
    std::vector<int> items;
    if (view) {
        items = view->openers;
        for (const auto& stage : wantedItems(*view))
            items.insert(items.end(), stage.begin(), stage.end());
        for (const Object& object : view->objects) items.push_back(object.item);
    }
    const Clip slots = scene["mcContent"]["mcContainer"];
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const Clip clip = slots["i" + std::to_string(slot)];
        if (slot > std::ssize(items)) {
            clip.hide();
            continue;
        }
        clip.gotoAndStop(items[slot - 1]);
        clip.show();
    }
}

void shootScreen(Album& album, ManualClock& clock, const Clip& scene, const Sheet& sheet,
                 const std::function<void()>& dress, const std::string& label, bool everyStep) {
    if (!scene.gotoAndStop(label))
        throw AuthoringError(fmt::format("level {} has no screen {}", sheet.number, label));
    dress();
    fillSlots(scene, sheet.findView(label));
    for (const Clip& child : scene.children()) {
        if (child.name().starts_with("hzoom") || child.name() == "vhelp") child.hide();
    }
    const MiniPuzzle* puzzle = sheet.findPuzzle(label);
    if (puzzle) setUpAsFirstSeen(album.stage(), clock, scene, *puzzle);
    album.shoot(label);
    const View* view = sheet.findView(label);
    // A hint is wanted while the thing is still shut, so it is shown over the shut view.
    if ((view && view->hint) || puzzle) {
        scene["hint_btn"].gotoAndStop(2);
        album.shoot(label + " hint");
        scene["hint_btn"].gotoAndStop(1);
    }
    if (view && view->hasMechanism()) {
        const Clip clip = scene[view->clip];
        // As the game shows them once the mechanism is open.
        if (!sheet.options.openedLockShowsShut) scene["lock1"].gotoAndStop(2);
        scene["loadMc1"].gotoAndStop(scene["loadMc1"].totalFrames());
        for (int frame = 3; everyStep && frame < clip.totalFrames(); frame += 12) {
            clip.gotoAndStop(frame);
            album.shoot(fmt::format("{} frame {}", label, frame));
        }
        clip.gotoAndStop(clip.totalFrames());
        album.shoot(label + " open");
    }
    if (label.starts_with("main")) {
        // Every spot is still open here, so the room hint marks them all; halfway through a pulse.
        for (const Clip& marker : scene.children()) {
            if (!marker.name().starts_with("hzoom")) continue;
            marker.show();
            marker["mc"].show();
            marker["mc"].gotoAndStop(marker["mc"].totalFrames() / 2);
        }
        album.shoot(label + " hint");
    }
}

/// The screens that a player can come to: the rooms, the inner views of items, and whatever a
/// hotspot, a link or a gate leads to. The others, such as the second skin's empty second
/// mini-puzzle, would pass for faults on a sheet.
std::set<std::string, std::less<>> reachableLabels(const Clip& scene, const Sheet& sheet) {
    std::set<std::string, std::less<>> labels;
    for (const Label& label : scene.labels()) labels.insert(label.name);
    std::set<std::string, std::less<>> reached;
    for (const Label& label : scene.labels()) {
        if (label.name.starts_with("main")) reached.insert(label.name);
        scene.gotoAndStop(label.name);
        for (const Clip& child : scene.children()) {
            if (child.name() != label.name && labels.contains(child.name()))
                reached.insert(child.name());
        }
    }
    for (const View& view : sheet.views) {
        if (view.inner && !view.openers.empty()) reached.insert(view.label());
        if (view.gate) reached.insert(zoomLabel(view.gate->puzzle));
    }
    return reached;
}

/// The skins' clips that the game adds to a level's screens: the HUD and the zoom overlay.
std::shared_ptr<const Movie> skinMovie(const ArtLibrary& art) {
    MovieBuilder movie;
    const Texts texts(art);
    addSkinSymbols(movie, art, texts);
    const SymbolId root = movie.add(SymbolBuilder());
    return std::make_shared<const Movie>(std::move(movie).finish(root));
}

/// The skin's HUD and zoom overlay, put where the game puts them, so that a sheet shows what lies
/// under the HUD's links and buttons.
class SkinChrome {
public:
    SkinChrome(Stage& stage, const std::shared_ptr<const Movie>& skins, const Sheet& sheet)
        : hud_(stage.create(skins, skinned("hGamePlayUI", sheet))),
          overlay_(stage.create(skins, skinned("hgameZoom", sheet))) {
        hud_.setPosition({318.25F, 136});
        overlay_.setPosition({434.75F, 249.4F});
        // The HUD is the same for every level; the level's options hide some of its links.
        showLinks(hud_, sheet.options, LinkScreen::Game);
    }

    /// Its holders are made anew whenever the scene comes back to the frames of play.
    void over(const Clip& scene) const {
        for (const auto& [clip, holder] :
             {std::pair{&hud_, "mcGamePlayUiContainer"}, std::pair{&overlay_, "zoomUI"}}) {
            const Clip parent = scene[holder];
            if (parent && *clip && clip->parent() != parent) parent.addChild(*clip);
        }
    }

private:
    static std::string skinned(const std::string& name, const Sheet& sheet) {
        return sheet.secondSkin() ? name + "_1" : name;
    }

    OwnedClip hud_;
    OwnedClip overlay_;
};

void shootLevel(const std::shared_ptr<const Movie>& movie,
                const std::shared_ptr<const Movie>& skins, const Sheet& sheet,
                const std::string& stem, const Names& only) {
    LevelOnStage shown(movie);
    ManualClock& clock = shown.clock;
    Stage& stage = shown.stage;
    const Clip& scene = shown.scene;
    const SkinChrome chrome(stage, skins, sheet);
    const auto dress = [&] { chrome.over(scene); };

    Album large(stage, stem + (only.empty() ? "-rooms" : "-only"), 2, 3);
    Album small(stage, stem + "-views", 4, 6);
    for (const std::string& label : only)
        shootScreen(large, clock, scene, sheet, dress, label, true);
    const auto reached = reachableLabels(scene, sheet);
    for (const Label& label : scene.labels()) {
        const bool isRoom = label.name.starts_with("main");
        const bool shown = sheet.findView(label.name) || sheet.findPuzzle(label.name);
        if (!only.empty() || !(isRoom || shown)) continue;
        if (!reached.contains(label.name)) {
            fmt::print("{}: nothing leads there, so it is left out\n", label.name);
            continue;
        }
        shootScreen(isRoom ? large : small, clock, scene, sheet, dress, label.name, false);
    }
    large.flush();
    small.flush();
}

Scene castSceneOf(const ArtLibrary& art, const Sheet& sheet, const Scene& scene) {
    return castScene(art, Catalogue(art, scene.theme), Theme::load(art, scene.theme), sheet, scene);
}

std::shared_ptr<const Movie> builtMovie(int level) {
    const auto file = Publisher(LUMORA_BUILD_DIR).levelFile(level);
    std::ifstream in(file, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    auto movie = readMovie(bytes);
    if (auto* read = std::get_if<std::shared_ptr<const Movie>>(&movie)) return *read;
    throw AuthoringError(fmt::format("{} cannot be read; build the movies first", file.string()));
}

/// The lines that tell of a level's breaches of the rules for pictures.
std::vector<std::string> breachesOf(const ArtLibrary& art, int level, bool fresh) {
    const Sheet& sheet = sheetOf(level);
    const Scene scene = Scene::load(art, level);
    const auto movie =
        fresh ? std::make_shared<const Movie>(compileLevel(art, sheet, scene)) : builtMovie(level);
    const Scene cast = castSceneOf(art, sheet, scene);
    std::vector<std::string> lines;
    for (const Breach& breach : checkLook({*movie, sheet, cast, art}))
        lines.push_back(describe(level, breach));
    return lines;
}

/// Lists every breach of the rules for pictures, level by level, and returns how many there were.
/// The levels are checked side by side, each on its own stage.
int checkLevels(const ArtLibrary& art, std::vector<int> levels, bool fresh) {
    if (levels.empty()) levels = levelNumbers();
    std::vector<std::vector<std::string>> found(levels.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < levels.size(); ++i)
        jobs.emplace_back([&, i] { found[i] = breachesOf(art, levels[i], fresh); });
    // A level that cannot be checked counts as a problem, and the others are checked all the same.
    int problems = runSideBySide(jobs) ? 0 : 1;
    for (const auto& lines : found) {
        for (const std::string& line : lines) fmt::print("{}\n", line);
        problems += static_cast<int>(lines.size());
    }
    fmt::print("{} problems in {} levels\n", problems, levels.size());
    return problems;
}

}  // namespace
}  // namespace lumora

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is declared wrongly.
int main(int argc, char** argv) {
    using namespace lumora;
    int level = 0;
    std::string folder = ".";
    std::string theme;
    Names only;
    bool draft = false;
    bool check = false;
    bool fresh = false;
    std::vector<int> checked;
    CLI::App app("Draws a level's screens, shut, open and with their hints, on contact sheets.");
    app.add_option("level", level)->check(CLI::IsMember(levelNumbers()));
    app.add_option("labels", only, "Only these screens, larger and step by step");
    app.add_option("-o,--output", folder, "The folder for the pictures");
    app.add_option("--theme", theme, "Start afresh in this theme, keeping only the scene's items");
    app.add_flag("--draft", draft, "Print the scene with every choice filled in, and draw nothing");
    app.add_flag("--check", check,
                 "List what spills, floats or stands twice in the built movies, and draw nothing");
    app.add_option("--levels", checked, "With --check: only these levels")
        ->check(CLI::IsMember(levelNumbers()));
    app.add_flag("--fresh", fresh, "With --check: compile the levels from their sources");
    CLI11_PARSE(app, argc, argv);

    try {
        const ArtLibrary art(LUMORA_SOURCE_DIR);
        if (check) return checkLevels(art, checked, fresh) == 0 ? 0 : 1;
        if (level == 0) throw AuthoringError("name a level, or --check");
        const Sheet& sheet = sheetOf(level);
        Scene scene = Scene::load(art, level);
        if (!theme.empty()) scene = {.theme = theme, .items = scene.items};
        if (draft) {
            scene = castSceneOf(art, sheet, scene);
            // Left open, decor fills whatever spots the tuning leaves free.
            for (Scene::Room& room : scene.rooms) room.decor.clear();
            fmt::print("{}", scene.toToml());
            return 0;
        }
        const auto movie = std::make_shared<const Movie>(compileLevel(art, sheet, scene));
        fmt::print("level {}: {} KB\n", level, writeMovie(*movie).size() / 1024);
        std::filesystem::create_directories(folder);
        shootLevel(movie, skinMovie(art), sheet, fmt::format("{}/level{}", folder, level), only);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
