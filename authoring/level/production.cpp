#include "authoring/level/production.h"

#include <limits>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "authoring/level/casting.h"
#include "authoring/level/clue_pictures.h"
#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"
#include "authoring/level/plate.h"
#include "authoring/level/stand_ins.h"
#include "authoring/level/subjects.h"
#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float READABLE_BOARD_WIDTH = 340;

/// A solved board, or one upright strip of it.
SymbolId boardClue(MovieBuilder& movie, const Board& board, const Clue& clue) {
    SymbolBuilder strip;
    strip.mask(gridCells(BOARD_AREA, clue.parts, clue.parts)[clue.part]).add(board.solved);
    return movie.add(strip);
}

/// What a plate may reach past the part it is mounted on, as a share of that part's width, before
/// it reads as hanging on the wall.
constexpr float PLATE_OVERHANG = 0.16f;

/// The width and height of the part of the prop that the face lies on, in the prop's units: the
/// smallest part that holds the face, or the whole prop.
Rect mountOf(const Studio& studio, const Prop& prop) {
    Rect mount = prop.box;
    for (const Prop::Part& part : prop.parts) {
        const Rect ink = inkOf(studio, prop.defs + part.markup);
        if (ink.contains({prop.face->box.x, prop.face->box.y}) &&
            ink.contains({prop.face->box.right(), prop.face->box.bottom()}) &&
            ink.width * ink.height < mount.width * mount.height)
            mount = ink;
    }
    return mount;
}

/// A long row of wheels or keys would stand out past a narrow prop, such as a wardrobe's door, so
/// it goes on two rows where one would not fit the face. Where even that stands out past the door
/// or panel the face is on, the plate takes more rows or puts its badge and bay underneath, as
/// long as a finger can still turn the wheels.
void fitRowsToFace(Code& code, const Studio& studio, const Catalogue& catalogue,
                   const std::string& propName) {
    if (propName == Scene::NONE || propName.empty()) return;
    const Prop& prop = catalogue.prop(propName);
    if (!prop.face) return;
    const Matrix camera = fitted(prop.box, CLOSE_UP).matrix();
    const Rect face = camera.apply(prop.face->box);
    const auto least = [](const Code& code) {
        return scaled(Plate(code).box(), Plate::LEAST_SCALE);
    };
    if (code.columns >= 3 && rowsFor(code.controls(), code.columns) == 1 &&
        least(code).width > face.width)
        code.columns = (code.controls() + 1) / 2;

    const Rect mount = camera.apply(mountOf(studio, prop));
    if (least(code).width <= mount.width) return;
    // The first that fits the door whole, or else the one that fits its width and stands out least
    // above and below it. Only where none keeps within the door may the plate reach a little
    // past its sides, as a rim over its moulding: further, it stands out past a narrow prop.
    std::optional<Code> best;
    float overflow = 0;
    for (const float reach : {1.f, 1 + PLATE_OVERHANG / 2}) {
        for (const bool underneath : {false, true}) {
            for (int columns = code.columns; columns >= 2; --columns) {
                Code tried = code;
                tried.columns = columns;
                tried.underneath = underneath;
                const Rect plate = least(tried);
                if (plate.width > mount.width * reach) continue;
                const float over = std::max(0.f, plate.height - mount.height);
                if (!best || over < overflow) {
                    best = tried;
                    overflow = over;
                }
                if (over == 0) break;
            }
            if (best && overflow == 0) break;
        }
        if (best) break;
    }
    if (best) code = *best;
}
}  // namespace

Production::Production(const Studio& studio, const Catalogue& catalogue, const Sheet& sheet,
                       const Scene& scene)
    : studio(studio),
      catalogue(catalogue),
      sheet(sheet),
      scene(scene),
      items(chooseItemLooks(studio.art, catalogue, sheet, scene)),
      trail(traceClues(sheet, scene)) {
    Random random(sheet.number);
    int ordinal = random.between(0, 99);
    // What a lock's signs must not look like: the items, whole or in parts.
    Names shunned;
    for (const auto& [item, look] : items)
        for (std::string& subject :
             subjectsOf(look.kind, sheet.strInventoryObject.at(item), catalogue))
            shunned.push_back(std::move(subject));
    for (const View& view : sheet.views) {
        blaming(view.label(), [&] {
            auto code = Code::of(view);
            if (!code) return;
            const auto& look = scene.views.at(view.label());
            code->dress(look.style, studio.theme, random, shunned);
            if (!view.inner) fitRowsToFace(*code, studio, catalogue, look.prop);
            codes[view.label()] = *code;
        });
    }
    // Nor a medallion like a sign of the theme or a shape that a lock's wheels show.
    for (const std::string& symbol : studio.theme.symbols) shunned.push_back(subjectOf(symbol));
    for (const auto& [label, code] : codes)
        for (std::string& shape : code.shownShapes()) shunned.push_back(std::move(shape));
    for (const View& view : sheet.views)
        if (const auto code = codes.find(view.label()); code != codes.end())
            code->second.wear(ordinal++, shunned);
    // Each board restores a picture of its own, so that two boards of a level never show one,
    // and its tokens bear symbols of their own, or two boards of tokens look like one.
    for (std::size_t index = 0; index < sheet.puzzles.size(); ++index) {
        const MiniPuzzle& puzzle = sheet.puzzles[index];
        const std::string label = zoomLabel(puzzle.number);
        Theme pictured = studio.theme;
        pictured.cover = studio.theme.pictures.at(index % studio.theme.pictures.size());
        std::ranges::rotate(
            pictured.symbols,
            pictured.symbols.begin() + static_cast<std::ptrdiff_t>(index * pictured.symbols.size() /
                                                                   sheet.puzzles.size()));
        const Studio board{studio.movie, studio.art, pictured};
        boards[label] = blaming(label, [&] { return drawBoard(board, sheet.number, puzzle); });
    }
    // The sheet of a clue in pieces is torn so that each piece carries some of the clue.
    for (const View& view : sheet.views) {
        if (view.cluePieces.empty()) continue;
        const std::vector<LaidClue> laid = laidClues(cluesIn(view), TORN_SHEET.grown(-8));
        tearings[view.label()] = tearingFor(static_cast<int>(view.cluePieces.size()), laid);
    }
    // Each piece of a torn sheet shows its share of what the sheet shows, so that the pieces
    // found are plainly the sheet that they make, whatever they are: a leaf or a coin carries its
    // strip with its own picture at the foot.
    for (const View& view : sheet.views) {
        if (!piecesCarryStrips(view)) continue;
        const Rect inside = TORN_SHEET.grown(-8);
        const std::vector<Clue> clues = cluesIn(view);
        const std::string writing =
            clues.empty() ? flourish(inside, studio.theme.ink) : clueMarkup(clues, inside);
        const Tearing& tearing = tearingOf(view);
        const int count = static_cast<int>(view.cluePieces.size());
        for (int index = 0; index < count; ++index) {
            ItemLook& look = items.at(view.openers[index]);
            if (!look.strip.empty()) continue;
            if (look.isPaper()) {
                const std::string seal = look.seal(sealCorner(index, tearing), STRIP_SEAL_SCALE);
                look.strip = tornStrip(index, tearing, writing, seal);
                look.stripBox = stripBox(index, tearing, !seal.empty());
                continue;
            }
            const Rect tag = stripTag(index, tearing);
            look.strip =
                tornStrip(index, tearing, writing, "") +
                svg::placed(look.picture(studio.art), tag.centre(), tag.width / ITEM_BOX.width);
            look.stripBox = stripBox(index, tearing, false).united(tag);
        }
    }
}

PictureId Production::itemPicture(int item) const {
    return studio.picture(items.at(item).picture(studio.art), ITEM_BOX);
}

const Code* Production::codeOf(const View& view) const {
    const auto code = codes.find(view.label());
    return code == codes.end() ? nullptr : &code->second;
}

std::vector<Clue> Production::cluesIn(const View& view) const {
    const auto clues = trail.find(view.label());
    return clues == trail.end() ? std::vector<Clue>{} : clues->second;
}

float Production::widthFor(const std::vector<Clue>& clues) const {
    float width = 0;
    for (const Clue& clue : clues)
        width = std::max(width, codes.contains(clue.lock) ? readableWidth(codes.at(clue.lock))
                                                          : READABLE_BOARD_WIDTH);
    return width * std::sqrt(static_cast<float>(clues.size()));
}

SymbolId Production::drawClues(const std::vector<Clue>& clues, const Rect& box) const {
    SymbolBuilder symbol;
    const int count = static_cast<int>(clues.size());
    auto clue = clues.begin();
    for (const Rect& cell : gridCells(box, count, bestColumns(box, count, 1.3f))) {
        if (codes.contains(clue->lock)) {
            symbol.add(studio.picture(cluePicture(codes.at(clue->lock), *clue, scaled(cell, 0.97f)),
                                      cell));
        } else {
            symbol.add(boardClue(studio.movie, boards.at(clue->lock), *clue))
                .at(fitted(BOARD_AREA, cell));
        }
        ++clue;
    }
    return studio.movie.add(symbol);
}

float Production::legibilityOf(const std::vector<Clue>& clues, const Rect& box) const {
    float least = std::numeric_limits<float>::infinity();
    const int count = static_cast<int>(clues.size());
    auto clue = clues.begin();
    for (const Rect& cell : gridCells(box, count, bestColumns(box, count, 1.3f))) {
        if (codes.contains(clue->lock))
            least =
                std::min(least, clueLegibility(codes.at(clue->lock), *clue, scaled(cell, 0.97f)));
        ++clue;
    }
    return least;
}

const Tearing& Production::tearingOf(const View& view) const {
    return tearings.at(view.label());
}

std::vector<LaidClue> Production::laidClues(const std::vector<Clue>& clues, const Rect& box) const {
    std::vector<LaidClue> laid;
    if (clues.empty()) return laid;
    const int count = static_cast<int>(clues.size());
    auto clue = clues.begin();
    for (const Rect& cell : gridCells(box, count, bestColumns(box, count, 1.3f))) {
        LaidClue& one = laid.emplace_back(LaidClue{cell, {}});
        // A board's strip is all answer.
        if (codes.contains(clue->lock)) {
            cluePicture(codes.at(clue->lock), *clue, scaled(cell, 0.97f), &one.shown);
            one.counted = codes.at(clue->lock).style == Code::Style::Count;
        } else {
            one.shown.push_back(fitted(BOARD_AREA, cell).matrix().apply(BOARD_AREA));
        }
        ++clue;
    }
    return laid;
}

std::string Production::clueMarkup(const std::vector<Clue>& clues, const Rect& box) const {
    std::string markup;
    const int count = static_cast<int>(clues.size());
    auto clue = clues.begin();
    for (const Rect& cell : gridCells(box, count, bestColumns(box, count, 1.3f))) {
        if (codes.contains(clue->lock)) {
            markup += cluePicture(codes.at(clue->lock), *clue, scaled(cell, 0.97f));
        } else {
            const Pose pose = fitted(BOARD_AREA, cell);
            const SymbolId strip = boardClue(studio.movie, boards.at(clue->lock), *clue);
            markup += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg",
                                  pose.x, pose.y, pose.scaleX,
                                  flattened(studio.movie.movie(), strip,
                                            fmt::format("{}-{}", clue->lock, clue->part)));
        }
        ++clue;
    }
    return markup;
}

SymbolId Production::drawHint(const View& view) const {
    const Rect area = HINT_AREA.grown(-10);
    if (const Code* code = codeOf(view))
        return studio.movie.still(studio.picture(hintPicture(*code, area), HINT_AREA));
    const auto wanted = wantedItems(view);
    if (wanted.empty() && !cluesIn(view).empty()) return drawClues(cluesIn(view), area);

    std::vector<PictureId> pictures;
    for (const auto& stage : wanted)
        pictures.push_back(itemPicture(stage[pictures.size() % stage.size()]));
    if (pictures.empty())
        pictures.push_back(
            studio.picture(icon("noto/backhand-index-pointing-up", ITEM_BOX), ITEM_BOX));
    SymbolBuilder symbol;
    const int count = static_cast<int>(pictures.size());
    auto picture = pictures.begin();
    for (const Rect& cell : gridCells(area, count, bestColumns(area, count)))
        symbol.add(*picture++).at(fitted(ITEM_BOX, scaled(cell, 0.75f)));
    return studio.movie.add(symbol);
}

}  // namespace lumora
