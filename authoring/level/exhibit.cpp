#include "authoring/level/exhibit.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "authoring/level/clue_pictures.h"
#include "authoring/level/fitting.h"
#include "authoring/level/fixtures.h"
#include "authoring/level/grips.h"
#include "authoring/level/stand_ins.h"
#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

// In stage units.
constexpr float SMALLEST_OBJECT = 56;
constexpr float LARGEST_OBJECT = 170;
/// What an inner view yields is the thing in the hand, seen as close as the thing it came from.
constexpr float LARGEST_HELD = 260;
/// How much smaller the strips of a torn clue lie before they are joined.
constexpr float APART_SCALE = 0.93f;

/// Where working this view frees an object of another one, a picture of the object and its place.
std::optional<SymbolId> whereabouts(const Rig& rig, const Rect& box) {
    const Production& production = rig.production;
    for (const View& there : production.sheet.views) {
        for (const Object& object : there.objects) {
            if (&there == &rig.view || object.when.tests.empty() ||
                object.when.tests.front().flag != solvedFlag(rig.view.mechanism))
                continue;
            const Prop place = propOf(production, there);
            const auto cells = gridCells(scaled(box, 0.85f), 2, 2);
            SymbolBuilder sketch;
            sketch.add(tightPicture(production.studio, place.still()))
                .at(fitted(place.box, cells[0]));
            sketch.add(production.itemPicture(object.item)).at(fitted(ITEM_BOX, cells[1]));
            return production.studio.movie.add(sketch);
        }
    }
    return std::nullopt;
}

/// A clue on the prop's surface, or something for the eye where there is none.
void addSurface(Rig& rig) {
    const Production& production = rig.production;
    const Studio& studio = production.studio;
    const Prop::Marker& surface = *rig.prop.surface;
    const auto board = production.boards.find(rig.view.label());
    const bool secret = !rig.framing.onSurface.empty();
    Pose pose;
    SymbolId content{};
    if (secret) {
        content = production.drawClues(rig.framing.onSurface, surface.box);
    } else if (board != production.boards.end()) {
        content = snapshot(studio.movie, board->second.clip, BOARD_AREA);
        pose = fitted(BOARD_AREA, surface.box);
    } else if (const auto sketch = whereabouts(rig, surface.box)) {
        content = *sketch;
    } else {
        content = studio.movie.still(
            studio.picture(flourish(surface.box, studio.theme.ink), surface.box));
    }
    const Span appearing{rig.opening.first, std::min(rig.opening.first + 8, rig.opening.last)};
    animate(rig.clip.add(content).inert(), {appearing.first + 1, rig.life().last}, [&](int frame) {
        pose.alpha = appearing.share(frame);
        return within(surface.motion.at(rig.opening.share(frame)), pose);
    });
}

/// Whether a card with the clue comes out of the holder to stand in its opening.
bool cardInOpening(const Prop& prop, const Framing& framing) {
    return prop.cavity && !growsOut(prop) &&
           std::ranges::any_of(framing.cards, [](const Framing::Card& card) {
               return !card.aside && card.whenOpen;
           });
}

/// Whether the prop's sheet is left out: an empty one beside an object would be taken for a clue,
/// and one behind the card that comes out in its place would hang there as a second paper.
bool isBare(const Production& production, const View& view, const Prop& prop,
            const Framing& framing) {
    return (!view.objects.empty() || cardInOpening(prop, framing)) && framing.onSurface.empty() &&
           !production.boards.contains(view.label());
}

bool isBare(const Rig& rig) {
    return isBare(rig.production, rig.view, rig.prop, rig.framing);
}

/// Whether the prop pins a sheet up inside, which a card coming out takes the place of.
bool pinsSheet(const Prop& prop) {
    return std::ranges::any_of(
        prop.parts, [](const Prop::Part& part) { return part.withoutSheet.has_value(); });
}

/// Where an object is drawn, gleam and shadow too, and how far it sinks to touch the ground.
struct ObjectLook {
    Rect ink;
    Rect shadow;
    float sink;
};

/// The share of an object's height, from its foot up, that its shadow lies under.
constexpr float FOOT = 0.2f;

ObjectLook lookOf(const Production& production, int item) {
    const Studio& studio = production.studio;
    // Few items fill their box, and it is the thing that has to touch the ground. A turned
    // shape measures larger than it is, hence the limit.
    const std::string picture = production.items.at(item).picture(studio.art);
    const Rect ink = inkOf(studio, picture).intersection(ITEM_BOX);
    // The shadow lies under the foot: a tilted axe stands on the end of its handle, not on the
    // middle of its box.
    const Rect band{ink.x - 1, ink.bottom() - ink.height * FOOT, ink.width + 2,
                    ink.height * FOOT + 1};
    Rect foot =
        inkOf(
            studio,
            fmt::format(
                R"svg(<clipPath id="foot"><rect x="{}" y="{}" width="{}" height="{}"/></clipPath><g clip-path="url(#foot)">{}</g>)svg",
                band.x, band.y, band.width, band.height, picture))
            .intersection(ink);
    if (foot.empty()) foot = ink;
    const float width = std::min(ink.width, std::max(foot.width * 1.5f, ink.width * 0.45f));
    return {ink, Rect::around({foot.centre().x, ink.bottom() - 5}, width, 20), sinkOf(ink)};
}

/// Objects stand side by side on the floor of the cavity: each one's pose, in the prop's
/// coordinates.
std::vector<Pose> objectPoses(const Production& production, const View& view, const Prop& prop,
                              const Framing& framing) {
    const float unit = 1 / framing.camera.scaleX;
    // They stay in the opening, even where the sheet above it is left out: grown into its place,
    // they would stand up over the inside of an open lid.
    const float largest = view.inner ? LARGEST_HELD : LARGEST_OBJECT;
    std::vector<float> sinks;
    for (const Object& object : view.objects) sinks.push_back(lookOf(production, object.item).sink);
    // Seen through the glass of a thing in the hand, they stand as its slot shows them.
    if (view.inner && prop.seenThrough)
        return standingIn(prop.cavity->box, sinks, 0, std::numeric_limits<float>::infinity());
    return standingIn(prop.cavity->box, sinks, SMALLEST_OBJECT * unit, largest * unit);
}

std::vector<SceneChild> objectsOf(const Rig& rig) {
    const Studio& studio = rig.production.studio;
    const std::vector<Pose> poses = objectPoses(rig.production, rig.view, rig.prop, rig.framing);
    std::vector<SceneChild> objects;
    for (const Object& object : rig.view.objects) {
        const ObjectLook look = lookOf(rig.production, object.item);
        SymbolBuilder symbol;
        // Without a gleam, a dark thing is lost in a cavity and a wooden one on a shelf.
        symbol.add(studio.picture(svg::fadingGradient("gleam", 0xffeec0, 0.34f) +
                                      svg::ellipse(ITEM_BOX, R"svg(fill="url(#gleam)")svg"),
                                  ITEM_BOX));
        // Inner views too: a thing to take looks the same wherever it lies.
        symbol.add(
            studio.picture(svg::ellipse(look.shadow, R"svg(fill="url(#shadow)")svg"), look.shadow));
        // What takes the pointer ends where the thing meets the ground, not under the floor, where
        // it would reach under the link icons.
        symbol.shape({ITEM_BOX.x, ITEM_BOX.y - look.sink, ITEM_BOX.width, ITEM_BOX.height})
            .add(rig.production.itemPicture(object.item));
        objects.push_back({object.child, studio.movie.add(symbol), poses[objects.size()]});
    }
    return objects;
}

}  // namespace

Rect objectsReach(const Production& production, const View& view, const Prop& prop,
                  const Framing& framing) {
    if (view.objects.empty() || !prop.cavity) return {};
    const std::vector<Pose> poses = objectPoses(production, view, prop, framing);
    Rect reach;
    for (std::size_t index = 0; index < poses.size(); ++index) {
        const ObjectLook look = lookOf(production, view.objects[index].item);
        reach = reach.united(poses[index].matrix().apply(ITEM_BOX.united(look.shadow)));
    }
    return reach;
}

namespace {

void addObjects(Rig& rig, Exhibit& exhibit) {
    const std::vector<SceneChild> objects = objectsOf(rig);
    if (rig.view.clip.empty()) {
        exhibit.looseObjects = objects;
        return;
    }
    const int last = rig.life().last;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // One that may not be there is left to the stop script, which decides before it is drawn.
        const bool certain = rig.view.objects[index].when.tests.empty();
        const Span appearing{certain ? (rig.opening.first + last) / 2 : last - 1, last};
        // Behind glass, the thing is there from the start, where it will be freed; the one to
        // take fades in over it.
        if (rig.prop.seenThrough)
            rig.clip.add(rig.production.itemPicture(rig.view.objects[index].item))
                .at(objects[index].pose)
                .during(1, appearing.last - 1)
                .inert();
        animate(rig.clip.add(objects[index].symbol, objects[index].name),
                {appearing.first + 1, last}, [&](int frame) {
                    return within({.alpha = appearing.share(frame)}, objects[index].pose);
                });
    }
}

/// A lid's or door's picture in a clip that says what it is, and where it turns.
SymbolId hingedOf(MovieBuilder& movie, PictureId picture, Point hinge, const char* kind) {
    SymbolBuilder lid;
    lid.className(kind).add(picture);
    lid.add(movie.add(SymbolBuilder().className(HINGE_CLASS))).at(hinge);
    return movie.add(lid);
}

SymbolId fallingOf(MovieBuilder& movie, PictureId picture) {
    SymbolBuilder piece;
    piece.className(FALL_CLASS).add(picture);
    return movie.add(piece);
}

/// The stage, from 1, of the view's drop that works on the prop itself rather than on a seal over
/// it; 0 when there is none.
int propStage(const Rig& rig) {
    const auto* drop = std::get_if<Drop>(&rig.view.mechanism);
    if (!drop) return 0;
    const Names& seals = rig.production.scene.views.at(rig.view.label()).seals;
    for (std::size_t stage = 0; stage < drop->stages.size() && stage < seals.size(); ++stage)
        if (seals[stage] == Scene::NONE) return static_cast<int>(stage) + 1;
    return 0;
}

/// Marks where a part's sheet is pinned up, for the check: it goes wherever the part goes.
void addSheetMarker(Rig& rig, const Prop::Part& part, bool still) {
    const Rect box = inkOf(rig.production.studio, rig.prop.defs + *part.sheet);
    if (box.empty()) return;
    SymbolBuilder marker;
    marker.className(SHEET_CLASS).shape(box);
    animate(rig.clip.add(rig.production.studio.movie.add(marker)).inert(), rig.life(),
            [&](int frame) { return part.motion.at(still ? 0 : rig.opening.share(frame)); });
}

/// Adds the prop's parts from `first` up to `last`, with the surface and the objects at their
/// depths among them. Neighbouring parts that never move become one picture.
void addProp(Rig& rig, Exhibit& exhibit, std::size_t first, std::size_t last) {
    const Prop& prop = rig.prop;
    const auto picture = [&](const std::string& markup) {
        return tightPicture(rig.production.studio, prop.defs + markup);
    };
    std::string still;
    const auto flush = [&] {
        if (!still.empty()) rig.clip.add(picture(std::exchange(still, {}))).inert();
    };
    const bool showsNothing = !rig.view.hasMechanism() && rig.view.objects.empty() &&
                              !prop.is("clue") && rig.framing.onSurface.empty();
    const bool bare = isBare(rig);
    for (std::size_t depth = first; depth <= last; ++depth) {
        // Those at the parting depth belong to the parts behind it.
        const bool markers = depth > first || first == 0;
        if (markers && prop.surface && prop.surface->depth == depth && !showsNothing && !bare)
            flush(), addSurface(rig);
        if (markers && !rig.view.objects.empty() && prop.cavity->depth == depth)
            flush(), addObjects(rig, exhibit);
        if (depth == last) break;
        const Prop::Part& part = prop.parts[depth];
        const int givenBy = part.given ? propStage(rig) : 0;
        const std::string markup = givenBy                     ? givenMarkup(rig, part, givenBy)
                                   : bare && part.withoutSheet ? *part.withoutSheet
                                                               : part.markup;
        if (const int stage = part.badge ? propStage(rig) : 0) {
            // A sign of what the prop asks for goes once that is used.
            flush();
            SymbolBuilder badge;
            badge.className(badgeClass(stage)).add(picture(markup));
            animate(rig.clip.add(rig.production.studio.movie.add(badge)).inert(),
                    {1, rig.stages[stage - 1].first}, [&](int) { return part.motion.at(0); });
            continue;
        }
        if (!part.motion.moves() && part.motion.open == Pose{}) {
            still += markup;
            if (part.sheet && !bare) addSheetMarker(rig, part, showsNothing);
            continue;
        }
        flush();
        const PictureId drawing = picture(markup);
        if (part.sheet && !bare) addSheetMarker(rig, part, showsNothing);
        const char* hinged = part.lid                ? LID_CLASS
                             : !part.motion.swings() ? nullptr
                             : part.rolls            ? ROLL_CLASS
                                                     : LEAF_CLASS;
        MovieBuilder& movie = rig.production.studio.movie;
        auto child = hinged ? rig.clip.add(hingedOf(movie, drawing, part.motion.pivot, hinged))
                     : part.falls ? rig.clip.add(fallingOf(movie, drawing))
                                  : rig.clip.add(drawing);
        animate(child.inert(), rig.life(), [&](int frame) {
            return part.motion.at(showsNothing ? 0 : rig.opening.share(frame));
        });
    }
    flush();
}

/// The strips of a torn clue. With a mechanism they lie in the wrong order until it joins them.
void addCluePieces(Rig& rig, Exhibit& exhibit) {
    const Studio& studio = rig.production.studio;
    const Rect inside = TORN_SHEET.grown(-8);
    const bool sheets = piecesCarryStrips(rig.view);
    // Sheets carry their writing themselves.
    const SymbolId content =
        sheets ? SymbolId{}
        : rig.framing.onSurface.empty()
            ? studio.movie.still(studio.picture(flourish(inside, studio.theme.ink), inside))
            : rig.production.drawClues(rig.framing.onSurface, inside);
    const int count = static_cast<int>(rig.view.cluePieces.size());
    const Tearing& tearing = rig.production.tearingOf(rig.view);
    // Later strips lie behind, or their torn edges would hide what is written next to them.
    for (int index = count - 1; index >= 0; --index) {
        SymbolBuilder piece;
        const Rect strip = tearing.piece(index);
        if (sheets) {
            // Each strip is the piece found, drawn as its slot draws it, seal or tag and all.
            const ItemLook& source = rig.production.items.at(rig.view.openers[index]);
            piece.add(studio.picture(source.strip, source.stripBox));
        } else {
            SymbolBuilder writing;
            writing.mask({strip.x, strip.y, strip.width + 4, strip.height + 4}).add(content);
            piece.add(studio.picture(tornStrip(index, tearing, "", ""), strip.grown(5)));
            piece.add(studio.movie.add(writing));
        }
        const SceneChild child{rig.view.cluePieces[index].child, studio.movie.add(piece), {}};
        if (rig.view.clip.empty()) {
            exhibit.loosePieces.push_back(child);
            continue;
        }
        // Each lies in the other's place, a little smaller so that a gap shows between them
        // and none reaches past the board.
        const Point moved = tearing.misplaced(index) - Point{strip.x, strip.y};
        const Point middle = strip.centre();
        const Pose apart{middle.x * (1 - APART_SCALE) + moved.x,
                         middle.y * (1 - APART_SCALE) + moved.y + (index % 2 ? 6.f : -6.f),
                         APART_SCALE, APART_SCALE};
        animate(rig.clip.add(child.symbol, child.name).inert(), rig.life(), [&](int frame) {
            return mix(apart, {}, eased(Ease::InOut, rig.opening.share(frame)));
        });
    }
}

/// A drawing pin, its head lit from the upper left, and the shadow it casts on the paper.
std::string tack(Point at, float unit) {
    const Rect head = Rect::around(at, 5 * unit, 5 * unit);
    return svg::ellipse(
               Rect::around(at + Point{1.4f * unit, 1.8f * unit}, 5.6f * unit, 4.4f * unit),
               R"svg(fill="url(#shadow)")svg") +
           R"svg(<radialGradient id="tackHead" cx=".35" cy=".3" r=".75"><stop offset="0" stop-color="#f6d38a"/><stop offset=".5" stop-color="#c8432f"/><stop offset="1" stop-color="#5e1a12"/></radialGradient>)svg" +
           svg::ellipse(head, R"svg(fill="url(#tackHead)" stroke="#3a120c" stroke-width=".6")svg");
}

void addCard(Rig& rig, const Framing::Card& card) {
    const Studio& studio = rig.production.studio;
    SymbolBuilder sheet;
    if (card.aside) {
        // As the room shows it: pinned to the wall beside the prop, a soft shadow behind and a
        // tack at the top, or standing on the ground beside it, leaning on it.
        const float unit = card.box.width / 100;
        const bool stands = rig.framing.cardsStand;
        sheet.className(CARD_CLASS);
        // The shadow keeps close to the card, which stands as near the chrome as it may.
        const Rect shade =
            stands ? Rect::around({card.box.centre().x + 2 * unit, card.box.bottom() - 2 * unit},
                                  card.box.width * 1.04f, 6 * unit)
                   : Rect::around(card.box.centre() + Point{1.2f * unit, 1.6f * unit},
                                  card.box.width + 2 * unit, card.box.height + 1.6f * unit);
        sheet.add(studio.picture(stands
                                     ? svg::ellipse(shade, R"svg(fill="url(#shadow)")svg")
                                     : svg::rect(shade, 4 * unit, R"svg(fill="url(#shadow)")svg"),
                                 shade));
        // Measured as tightly as the paper and its edge are drawn, as the card may stand on the
        // ground just above the link icons.
        const Rect paper{card.box.x - 0.3f * unit, card.box.y - 0.3f * unit,
                         card.box.width + 1.3f * unit, card.box.height + 1.9f * unit};
        sheet.add(studio.picture(paperCard(card.box), paper));
        sheet.add(rig.production.drawClues(card.clues, card.box.grown(-8)));
        const Point top{card.box.centre().x, card.box.y + 4 * unit};
        if (!stands)
            sheet.add(studio.picture(tack(top, unit), Rect::around(top, 9 * unit, 9 * unit)));
        // It is there from the start, or shows where it is once the opening is done.
        const Span showing =
            card.whenOpen ? Span{(rig.opening.first + rig.opening.last) / 2, rig.opening.last}
                          : Span{0, 1};
        animate(rig.clip.add(studio.movie.add(sheet)).inert(), {showing.first + 1, rig.life().last},
                [&](int frame) {
                    Pose pose = rig.fromStage({});
                    pose.alpha = eased(Ease::Out, showing.share(frame));
                    return pose;
                });
        return;
    }
    sheet.className(HELD_CARD_CLASS);
    sheet.add(studio.picture(paperCard(card.box), card.box.grown(10)));
    sheet.add(rig.production.drawClues(card.clues, card.box.grown(-8)));
    // In the place of the sheet it came from, it is pinned up where the sheet was: at its top
    // corners, clear of the clue and its medallion.
    if (cardInOpening(rig.prop, rig.framing) && pinsSheet(rig.prop)) {
        constexpr float PIN = 1.2f;
        for (const float x : {card.box.x + 5, card.box.right() - 5}) {
            const Point at{x, card.box.y + 5};
            sheet.add(studio.picture(tack(at, PIN), Rect::around(at, 9 * PIN, 9 * PIN)));
        }
    }
    // It comes out of the opening, and grows until it can be read.
    const Span rising = card.whenOpen
                            ? Span{(rig.opening.first + rig.opening.last) / 2, rig.opening.last}
                            : Span{0, 1};
    // Where the opening brings something out, the card would rise from behind it: it only
    // fades in where it lies. Out of a holder it grows in its opening; out of a mouth it rises
    // from inside.
    const Point from = rig.prop.cavity ? rig.fromStage({}).matrix().apply(card.box.centre())
                                       : rig.prop.face->box.centre();
    Pose start = growsOut(rig.prop) ? rig.fromStage({})
                 : card.standsIn    ? rig.fromStage({.y = card.box.height})
                                    : fitted(card.box, Rect::around(from, 40, 40));
    start.alpha = 0;
    animate(rig.clip.add(studio.movie.add(sheet)).inert(), {rising.first + 1, rig.life().last},
            [&](int frame) {
                return mix(start, rig.fromStage({}), eased(Ease::Out, rising.share(frame)));
            });
    if (!card.standsIn) return;
    // The front of the mouth it stands in hides its foot.
    std::string front;
    for (std::size_t depth = rig.prop.cavity->depth; depth < rig.prop.parts.size(); ++depth) {
        const Prop::Part& part = rig.prop.parts[depth];
        if (!part.motion.moves() && part.motion.open == Pose{}) front += part.markup;
    }
    if (!front.empty())
        rig.clip.add(tightPicture(studio, rig.prop.defs + front))
            .during(rising.first + 1, rig.life().last)
            .inert();
}

}  // namespace

Exhibit buildExhibit(const Production& production, const View& view, const Prop& prop,
                     const Framing& framing) {
    Rig rig(production, view, prop, framing);
    Exhibit exhibit;
    const std::size_t cover = coverOf(prop);
    addProp(rig, exhibit, 0, cover);
    addGrips(rig);
    if (!view.cluePieces.empty()) addCluePieces(rig, exhibit);
    if (const Code* code = production.codeOf(view)) exhibit.companion = addLock(rig, *code);
    if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) addSockets(rig, *set);
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) addStages(rig, *drop);
    if (cover < prop.parts.size()) addProp(rig, exhibit, cover, prop.parts.size());

    // A card pinned up beside the prop is part of the place, and the room shows it too.
    for (const Framing::Card& card : framing.cards)
        if (card.aside) addCard(rig, card);
    // So is one that comes out to stand in a holder's opening, as its sheet would.
    const bool inOpening = cardInOpening(prop, framing);
    const auto held = [&](const Framing::Card& card) {
        return inOpening && !card.aside && card.whenOpen;
    };
    for (const Framing::Card& card : framing.cards)
        if (held(card)) addCard(rig, card);
    exhibit.inRoom = exhibit.inView = production.studio.movie.add(rig.clip);
    for (const Framing::Card& card : framing.cards)
        if (!card.aside && !held(card)) addCard(rig, card);
    for (const SceneChild& child : rig.shutCloseUp)
        rig.clip.add(child.symbol).at(child.pose).on(1).inert();
    for (const auto& add : rig.closeUpOnly) add(rig);
    if (std::ranges::any_of(framing.cards, [](const Framing::Card& card) { return !card.aside; }) ||
        !rig.shutCloseUp.empty() || !rig.closeUpOnly.empty())
        exhibit.inView = production.studio.movie.add(rig.clip);
    return exhibit;
}

}  // namespace lumora
