#pragma once

#include <list>
#include <map>

#include "levelmap/load_screen.h"
#include "levelmap/map_host.h"

namespace lumora {

/// A level's scene with the controller that drives it.
struct LoadedLevel {
    int number = 0;
    OwnedClip gameMc;
    std::unique_ptr<LevelController> classInstance;
};

/// Brings levels on screen over the map and takes them off again, keeping those it has loaded.
class LevelLoader {
public:
    /// `loadedFresh` runs when a level's movie has arrived, before the level is shown, and `gaveUp`
    /// when the player has left the load screen for the map.
    LevelLoader(const Clip& map, const MapHost& host, MapForLevel& mapForLevel, Script loadedFresh,
                Script gaveUp);

    /// Forgets every loaded level, and uncovers the map.
    void reset();
    void loadGame(int level);
    void removeLevel();

    /// The level being loaded or played, or else the last one that was.
    int selectedLevel() const { return selectedLevel_; }
    /// Whether a level is on screen or on its way there.
    bool busy() const { return map_["mcHider"].visible(); }
    const LoadedLevel* onScreen() const { return onScreen_; }

private:
    void loadHandler();
    void graphicsLoaded(const std::shared_ptr<const Movie>& movie);
    /// Makes the selected level's scene and controller, in place of the least recently played.
    void unpack(const Clip& gameMc);
    void initLevel(const LoadedLevel& level);
    void mchomefun();
    /// The map's own controls, which make way for a level.
    void showChrome(bool shown);

    Clip map_;
    const MapHost& host_;
    LevelHost levelHost_;
    Script loadedFresh_;
    LoadScreen screen_;
    /// The levels last played, the latest first. An unpacked movie takes twenty times the memory of
    /// its file, so of the others only the files are kept.
    std::list<LoadedLevel> Main_gamearr_;
    std::map<int, Bytes> files_;
    const LoadedLevel* onScreen_ = nullptr;
    int selectedLevel_ = 1;
    MovieLoader::Load loader_;
};

}  // namespace lumora
