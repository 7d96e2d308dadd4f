#pragma once

#include "levelmap/level_states.h"
#include "levelmap/map_host.h"

namespace lumora {

/// The paged sheet of small icons, and the big icon of the picked level.
class LevelIcons {
public:
    /// `chosen` gets the level of a pressed icon, small or big.
    LevelIcons(const Clip& map, const LevelStates& states, ShellForMap& shell,
               std::function<void(int level)> chosen);

    /// Shows the first page, with level 1 picked.
    void setUp();
    /// Brings the page on show up to date, with its arrows.
    void refresh() { funNavigate(0); }
    /// Brings the locks of the page and of the big icon up to date.
    void initGameSelectionMenu() const;
    /// Brings the pictures of the page up to date.
    void checkstatus() const;

private:
    void funNavigate(int step);
    void selectGame();
    void pick(int level);
    void checkLevelStatus() const;
    void forEachIcon(const std::function<void(const Clip& icon, int id)>& act) const;

    Clip map_;
    const LevelStates& states_;
    ShellForMap& shell_;
    std::function<void(int)> chosen_;
    int gameno_ = 1;
};

}  // namespace lumora
