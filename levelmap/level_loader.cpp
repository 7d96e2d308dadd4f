/*
 * Brings a level on screen from the nearest source: a scene still unpacked in Main_gamearr_, a
 * movie file kept in files_, or else a fresh load. loadHandler picks the source, unpack makes the
 * scene and its controller, and initLevel lays the scene over the map. removeLevel takes it off
 * again but leaves it in the list for the next visit. onScreen_ points into that list, so it must
 * be cleared before its entry is destroyed.
 */
#include "levelmap/level_loader.h"

#include <algorithm>

#include "controller/languages.h"
#include "platform/timeline/movie_file.h"

namespace lumora {
namespace {

constexpr int PACKAGED_LEVEL = 1;
constexpr std::size_t UNPACKED_LEVELS = 3;
constexpr const char* SCENE = "gamecontainer.gameMc";
constexpr Point POPUP_POSITION{395.35F, 246.85F};

}  // namespace

LevelLoader::LevelLoader(const Clip& map, const MapHost& host, MapForLevel& mapForLevel,
                         Script loadedFresh, Script gaveUp)
    : map_(map),
      host_(host),
      levelHost_{host.stage, host.services, host.settings, host.skins, host.shell, mapForLevel},
      loadedFresh_(std::move(loadedFresh)),
      screen_(
          host.mcLoadMC, host.services.device,
          [this, gaveUp = std::move(gaveUp)] {
              // This shows both page arrows, whatever the page, so gaveUp has to run after it to
              // set them right.
              mchomefun();
              gaveUp();
          },
          [this] { loadHandler(); }) {}

void LevelLoader::reset() {
    onScreen_ = nullptr;
    Main_gamearr_.clear();
    files_.clear();
    selectedLevel_ = 1;
    mchomefun();
}

void LevelLoader::loadGame(int level) {
    map_["mcHider"].show();
    selectedLevel_ = level;
    loadHandler();
}

void LevelLoader::loadHandler() {
    const auto cached = std::ranges::find(Main_gamearr_, selectedLevel_, &LoadedLevel::number);
    if (cached != Main_gamearr_.end()) {
        // Splicing moves the node without copying it, so the iterator stays valid. The front is
        // the level played last, and the back is the next to be dropped.
        Main_gamearr_.splice(Main_gamearr_.begin(), Main_gamearr_, cached);
        initLevel(*cached);
        // The start screen was prepared when the player left, and the balance may have changed.
        cached->gameMc["txtCoins"].setText(std::to_string(host_.shell.totalCoins()));
        return;
    }
    if (const auto file = files_.find(selectedLevel_); file != files_.end()) {
        const auto movie = std::get<0>(readMovie(file->second));
        // The created root is a temporary that lasts until unpack returns; by then the level holds
        // its own OwnedClip of the scene.
        return unpack(host_.stage.create(movie, movie->root).find(SCENE));
    }

    const bool download = selectedLevel_ != PACKAGED_LEVEL;
    // Level 1 comes with the app as "Asset/orrin1" plus the extension; level 7 is fetched from the
    // level server as "Android/Ravelle/new/orrin7" plus the extension.
    const std::string folder =
        download ? host_.settings.levelServer + "Android/Ravelle/new/" : "Asset/";
    map_["loadimg"].show();
    screen_.begin(download);
    showLanguage(host_.mcLoadMC, host_.shell.languge());
    loader_ = host_.movies.load(
        folder + "orrin" + std::to_string(selectedLevel_) + std::string(MOVIE_EXTENSION),
        {.progress = [this](auto loaded, auto total) { screen_.loaderOnProgress(loaded, total); },
         .complete = [this](const auto& movie) { graphicsLoaded(movie); },
         .failed = [this](int error) { screen_.ErrorOnLoading(error); },
         .arrived = [this](const Bytes& file) { files_[selectedLevel_] = file; }});
}

void LevelLoader::graphicsLoaded(const std::shared_ptr<const Movie>& movie) {
    const OwnedClip root = host_.stage.create(movie, movie->root);
    const Clip gameMc = root.find(SCENE);
    if (!gameMc) {
        // The file must go as well, or a retry would find it in files_ and unpack a movie that
        // lacks the scene.
        files_.erase(selectedLevel_);
        screen_.ErrorOnLoading(static_cast<int>(MovieError::Damaged));
        return;
    }
    screen_.hide();
    loadedFresh_();
    unpack(gameMc);
}

void LevelLoader::unpack(const Clip& gameMc) {
    // Room is made before the new scene is built. With 5, 4 and 2 unpacked, loading 7 drops 2 and
    // leaves 7, 5 and 4.
    if (Main_gamearr_.size() == UNPACKED_LEVELS) Main_gamearr_.pop_back();
    LoadedLevel& level = Main_gamearr_.emplace_front();
    level.number = selectedLevel_;
    level.gameMc = OwnedClip(gameMc);
    level.classInstance = host_.controllers(selectedLevel_, levelHost_);
    level.classInstance->init(gameMc);
    initLevel(level);
}

void LevelLoader::initLevel(const LoadedLevel& level) {
    onScreen_ = &level;
    map_.addChild(level.gameMc);
    level.classInstance->pausevar = false;
    showChrome(false);
    // "add" leads a new scene on to "start", where a cached one stands already.
    if (level.gameMc.currentLabel() != "start") level.gameMc.gotoAndStop("add");
    // Added after the scene, so that popups lie over the level.
    map_.addChild(host_.popupmc);
    host_.popupmc.setPosition(POPUP_POSITION);
}

void LevelLoader::removeLevel() {
    if (!onScreen_) return;
    // The controller leaves while its scene is still on the map, and onScreen_ is cleared once its
    // last use is past.
    onScreen_->classInstance->leave();
    host_.services.audio.stopAll();
    onScreen_->gameMc.remove();
    onScreen_ = nullptr;
    host_.popupmc.remove();
    mchomefun();
}

void LevelLoader::mchomefun() {
    loader_.reset();
    screen_.hide();
    // busy() reads this clip, so hiding it also marks the loader as idle.
    map_["mcHider"].hide();
    showChrome(true);
}

void LevelLoader::showChrome(bool shown) {
    map_["loadimg"].hide();
    for (const char* name :
         {"bpanel", "icon_clip2", "icon_clip1", "Homebtn", "L1", "L2", "earnbtn", "baseeMc"}) {
        map_[name].setVisible(shown);
    }
}

}  // namespace lumora
