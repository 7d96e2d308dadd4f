/*
 * Runs every rule for pictures over a built level and gathers what they find into one list, which
 * `describe` turns into lines of text one breach at a time. Two helpers serve code that needs the
 * level's parts: one walks from the movie's root down to the game's timeline, the other loads the
 * scene's rooms. Nothing is kept between calls.
 */
#include "authoring/look/look_check.h"

#include <fmt/core.h>

#include <initializer_list>

#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

using Rule = Breaches (*)(const BuiltLevel&);

// Breaches are reported in this order, since the rules run from first to last.
constexpr std::initializer_list<Rule> RULES{
    checkBounds,         checkLocks,          checkLids,          checkPlace,
    checkControls,       checkBeside,         checkNeighbours,    checkSurroundings,
    checkFittedParts,    checkBadges,         checkHolders,       checkBoardLengths,
    checkSigns,          checkParts,          checkInnerLooks,    checkTopBar,
    checkOverlaps,       checkRods,           checkMedallions,    checkCoveredTags,
    checkStandsOn,       checkNeighbourParts, checkLyingOn,       checkSolid,
    checkBackdropStates, checkBackdropParts,  checkBackdropEdges, checkBackdropBlocks};

// The first match wins, and the pointer is into `symbol`, so it must not outlive it.
const Placement* childNamed(const Symbol& symbol, std::string_view name) {
    for (const Placement& placement : symbol.children)
        if (placement.name == name) return &placement;
    return nullptr;
}

}  // namespace

const Symbol& sceneOf(const Movie& movie) {
    const Symbol& root = movie[movie.root];
    const Placement* container = childNamed(root, "gamecontainer");
    const Placement* scene =
        container ? childNamed(movie[std::get<SymbolId>(container->content)], "gameMc") : nullptr;
    // Reached when either name is missing; content that is not a symbol makes `std::get` throw
    // instead.
    if (!scene) throw AuthoringError("the movie has no gamecontainer.gameMc");
    return movie[std::get<SymbolId>(scene->content)];
}

std::vector<LevelRoom> roomsOf(const BuiltLevel& level) {
    std::vector<LevelRoom> rooms;
    for (const Scene::Room& choice : level.scene.rooms) {
        RoomArt art = RoomArt::load(level.art, level.scene.theme, choice.name);
        // The size is read before the push, so the first room becomes "main1".
        rooms.push_back({choice.mirrored ? art.mirrored() : std::move(art),
                         fmt::format("main{}", rooms.size() + 1)});
    }
    return rooms;
}

Breaches checkLook(const BuiltLevel& level) {
    Breaches found;
    for (const Rule rule : RULES) {
        // A rule that throws ends the check, and the breaches found so far are lost.
        Breaches more = rule(level);
        found.insert(found.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return found;
}

// Level 3, "zoom12", clip "door", frame 5 gives "level 3 zoom12 door frame 5: " and then what is
// wrong.
std::string describe(int level, const Breach& breach) {
    std::string line = fmt::format("level {} {}", level, breach.label);
    if (!breach.clip.empty()) line += " " + breach.clip;
    if (breach.frame > 0) line += fmt::format(" frame {}", breach.frame);
    return line + ": " + breach.what;
}

}  // namespace lumora
