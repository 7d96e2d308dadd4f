/*
 * Assembles whole movies: the screen builders add their symbols to one MovieBuilder, which is then
 * finished with a root symbol. The app's root is a timeline of four frames with the intro, the
 * menu and the title, and the map and the panels share the menu's frame. Symbols that code makes
 * by class name are added outside that timeline. The promotion gets a builder of its own, so it
 * stands alone as a download.
 */
#include "authoring/screens/app_movie.h"

#include <fmt/core.h>

#include "authoring/screens/adverts.h"
#include "authoring/screens/dialogs.h"
#include "authoring/screens/earn_panel.h"
#include "authoring/screens/gift.h"
#include "authoring/screens/map_screen.h"
#include "authoring/screens/menu.h"
#include "authoring/screens/scenery.h"
#include "authoring/screens/title.h"
#include "authoring/screens/unlock_panels.h"
#include "authoring/screens/waiting.h"
#include "authoring/skins/skin_symbols.h"
#include "authoring/sound/sounds.h"
#include "controller/level_controller.h"

namespace lumora {
namespace {

using namespace screens;

// Frame 2 gets no screen of its own.
constexpr int INTRO_FRAME = 1;
constexpr int MENU_FRAME = 3;
constexpr int TITLE_FRAME = 4;

/// A level without a theme shows the title's manor.
std::vector<PictureId> coversOf(const Widgets& ui, const std::map<int, std::string>& themes) {
    std::vector<PictureId> covers(LEVEL_COUNT, ui.picture(drawing(ui, "night"), COVER, true));
    std::map<std::string, PictureId> byTheme;
    for (const auto& [level, name] : themes) {
        // Levels may share a theme; its cover is then drawn once and its id reused.
        if (!byTheme.contains(name)) {
            const Theme theme = Theme::load(ui.art, name);
            byTheme[name] = Studio{ui.movie, ui.art, theme}.picture(theme.cover, COVER);
        }
        // Levels count from 1, so level 12 fills place 11. A number outside 1 to LEVEL_COUNT
        // throws here.
        covers.at(level - 1) = byTheme[name];
    }
    return covers;
}

SymbolId shellTimeline(const Widgets& ui, const std::map<int, std::string>& themes) {
    SymbolBuilder shell(4);
    shell.label("Levels", MENU_FRAME);
    shell.add(intro(ui), "intro").on(INTRO_FRAME);
    addTitle(ui, shell, TITLE_FRAME);
    addMenu(ui, shell, MENU_FRAME);

    shell.add(levelMap(ui, coversOf(ui, themes)), "game1").on(MENU_FRAME);
    for (int series = 2; series <= SERIES_COUNT; ++series)
        shell.add(emptySeries(ui, series), fmt::format("game{}", series)).on(MENU_FRAME);

    // The list's type is deduced from its first entry, so only that one spells out `std::pair`.
    // The panels start hidden and are told apart by these names.
    for (const auto& [name, panel] : {std::pair{"mcLoadMC", loadScreen(ui)},
                                      {"mcGameSelectionContainer", seriesUnlockContainer(ui)},
                                      {"mcLevelSectionContainer", levelUnlockContainer(ui)},
                                      {"mcEarnCoinsContainer", earnCoinsContainer(ui)},
                                      {"gift_Mc", giftPopup(ui)},
                                      {"Emc", moreGamesPopup(ui)}}) {
        shell.add(panel, name).on(MENU_FRAME).hidden();
    }
    shell.add(offlineNotice(ui), "Internet").on(MENU_FRAME).hidden().inert();
    // Without `on`, the spinner and the exit dialog last for the whole timeline. Added last, they
    // lie over the screens.
    shell.add(spinner(ui), "LoaderAnim").at(STAGE.centre()).hidden().inert();
    shell.add(exitDialog(ui), "exit_Mc").hidden();
    return ui.movie.add(shell);
}

}  // namespace

Movie compileAppMovie(const ArtLibrary& art, const std::map<int, std::string>& themes) {
    MovieBuilder movie;
    const Texts texts(art);
    // Refers to `movie` rather than copying it: what is built through `ui` lands in the builder
    // that is finished below.
    const Widgets ui{movie, art, texts, GOLD_LOOK};
    addMusic(movie);
    addSkinSymbols(movie, art, texts);
    // Code makes these by their class names.
    pausePopup(ui);
    houseVideo(ui);
    shareDialog(ui);
    const SymbolId root = shellTimeline(ui, themes);
    // `finish` uses the builder up, so it has to follow the last addition.
    return std::move(movie).finish(root);
}

Movie compilePromotion(const ArtLibrary& art) {
    MovieBuilder movie;
    const Texts texts(art);
    const SymbolId root = promotionBanner({movie, art, texts, GOLD_LOOK});
    return std::move(movie).finish(root);
}

}  // namespace lumora
