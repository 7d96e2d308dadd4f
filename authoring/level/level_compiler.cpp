/*
 * Turns a sheet and a scene into one movie whose screens are frames of a single symbol.
 * `compileLevel` casts the scene, then `buildScene` labels the frames in order: rooms, views,
 * mini-puzzles, with the ending on the last. All the symbols go into one `MovieBuilder`, and a
 * child is added before its parent, which needs the child's id. `checkMovie` walks the finished
 * movie before it is returned, so a level that fails throws instead.
 */
#include "authoring/level/level_compiler.h"

#include <algorithm>

#include "authoring/level/casting.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/room_set.h"
#include "authoring/level/stand_ins.h"
#include "authoring/skins/level_chrome.h"
#include "levels/levels.h"

namespace lumora {
namespace {

/// Frame k shows item k.
SymbolId itemsSymbol(const Production& production) {
    // The map is ordered, so its last key is the highest item number. With looks for items 2 and 7
    // and an `itemCount()` of 5 there are 7 frames, and those without a look stay blank, which
    // keeps frame and item numbers equal.
    const int highest = production.items.empty() ? 1 : production.items.rbegin()->first;
    SymbolBuilder items(std::max(highest, production.sheet.itemCount()));
    for (const auto& [item, look] : production.items)
        items.add(production.itemPicture(item)).on(item);
    return production.studio.movie.add(items);
}

void addInnerView(SymbolBuilder& scene, int frame, const Production& production, const View& view) {
    const Prop prop = propOf(production, view);
    const Framing framing = frameView(production, view, prop, std::nullopt);
    addExhibit(scene, frame, view, buildExhibit(production, view, prop, framing), framing.camera);
}

/// `gameMc`, with a frame for each label.
SymbolId buildScene(const Production& production) {
    const Sheet& sheet = production.sheet;
    const std::vector<View> views = shownViews(sheet);
    // A view that shares its label with a mini-puzzle gets its frame from the puzzle loop below.
    // Counting or labelling it here too would put the same label on two frames.
    const auto hasOwnFrame = [&](const View& view) { return !sheet.findPuzzle(view.label()); };
    const auto screens =
        sheet.rooms + std::ranges::count_if(views, hasOwnFrame) + std::ssize(sheet.puzzles);
    // One frame more than the first play frame and the screens after it need: with 11 screens,
    // they take `FIRST_PLAY_FRAME` to `FIRST_PLAY_FRAME + 10`, and `FIRST_PLAY_FRAME + 11` is left
    // for the ending.
    SymbolBuilder scene(LevelChrome::FIRST_PLAY_FRAME + static_cast<int>(screens));
    LevelChrome chrome(production.studio, sheet, scene);
    // One short, since each screen raises it before use.
    int frame = LevelChrome::FIRST_PLAY_FRAME - 1;

    // All rooms are built before any frame is filled: the opening draws on the first, and views
    // and puzzles reuse them by number less one. The sheet needs at least one room, or `front()`
    // has nothing to return.
    std::vector<RoomSet> rooms;
    for (int room = 1; room <= sheet.rooms; ++room) rooms.emplace_back(production, room, views);
    chrome.addOpening(rooms.front().emptyPicture(), rooms.front().shadedPicture());
    const SymbolId marker = chrome.hintMarker();
    for (int room = 1; room <= sheet.rooms; ++room) {
        scene.label(roomLabel(room), ++frame);
        rooms[room - 1].addRoom(scene, frame, marker);
        chrome.addRoomControls(frame, room);
    }
    for (const View& view : views) {
        if (!hasOwnFrame(view)) continue;
        scene.label(view.label(), ++frame);
        if (view.inner) {
            addInnerBackdrop(scene, frame, production.studio);
            blaming(view.label(), [&] { addInnerView(scene, frame, production, view); });
            chrome.addInnerControls(frame);
        } else {
            rooms[view.room - 1].addZoom(scene, frame, view);
            chrome.addViewControls(
                frame, view.hint ? std::optional(production.drawHint(view)) : std::nullopt);
        }
    }
    for (const MiniPuzzle& puzzle : sheet.puzzles) {
        const Board& board = production.boards.at(zoomLabel(puzzle.number));
        scene.label(zoomLabel(puzzle.number), ++frame);
        // A `backRoom` outside the sheet's rooms falls to the nearest one, so 0 gives room 1.
        rooms[std::clamp(puzzle.backRoom, 1, sheet.rooms) - 1].addDimmed(scene, frame);
        scene.add(board.clip, "puzz" + std::to_string(puzzle.number)).on(frame);
        chrome.addPuzzleControls(frame, board.solved);
    }
    // The ending stands over the room that the way out is in, as the player leaves it.
    const auto exit = std::ranges::find_if(
        sheet.views, [](const View& view) { return view.exit != Exit::None && !view.inner; });
    // Without such a view, the ending stands over room 1.
    const int exitRoom = exit == sheet.views.end() ? 1 : exit->room;
    rooms[std::clamp(exitRoom, 1, sheet.rooms) - 1].addFinished(scene, scene.frameCount());
    chrome.addGameScreen(itemsSymbol(production));
    return production.studio.movie.add(scene);
}

// A symbol whose one child has this name. `LevelOnStage` finds the scene by the path of these
// names, so they must change together.
SymbolId holding(MovieBuilder& movie, SymbolId child, std::string name) {
    SymbolBuilder parent;
    parent.add(child, std::move(name));
    return movie.add(parent);
}

}  // namespace

Movie compileLevel(const ArtLibrary& art, const Sheet& sheet, const Scene& scene) {
    return blaming("level " + std::to_string(sheet.number), [&] {
        const Catalogue catalogue(art, scene.theme);
        const Theme theme = Theme::load(art, scene.theme);
        const Scene cast = castScene(art, catalogue, theme, sheet, scene);
        MovieBuilder builder;
        const Studio studio{builder, art, theme};
        const SymbolId gameMc = buildScene(Production(studio, catalogue, sheet, cast));
        const SymbolId root = holding(builder, holding(builder, gameMc, "gameMc"), "gamecontainer");
        Movie movie = std::move(builder).finish(root);
        checkMovie(movie, sheet);
        return movie;
    });
}

Movie compileLevel(const ArtLibrary& art, int level) {
    return compileLevel(art, sheetOf(level), Scene::load(art, level));
}

std::string themeOf(const ArtLibrary& art, int level) {
    return Scene::load(art, level).theme;
}

}  // namespace lumora
