/*
 * Collects the parts of a board in two symbols at once, the playable clip and its solved likeness,
 * and offers the faces, buttons and grooves that several boards share. Parts are painted in the
 * order they are added. What differs between the two symbols is added by the caller to `clip` and
 * `likeness` directly, between the constructor and `finish`.
 */
#include "authoring/boards/board_builder.h"

#include "authoring/boards/board_art.h"
#include "authoring/ui/svg.h"

namespace lumora {

BoardBuilder::BoardBuilder(const Studio& studio, const std::string& ground) : studio_(studio) {
    // One picture serves both symbols, so the ground is the same in each.
    const PictureId picture = studio.picture(board_art::panel() + ground, BOARD_AREA);
    clip.add(picture);
    likeness.add(picture);
}

void BoardBuilder::add(SymbolId child, std::string name, const Pose& pose) {
    // Only the playable child gets the name; the likeness has nothing to look up.
    clip.add(child, std::move(name)).at(pose);
    likeness.add(child).at(pose);
}

void BoardBuilder::overlay(const std::string& markup) {
    const PictureId picture = studio_.picture(markup, BOARD_AREA);
    // Inert, or the picture would take the pointer from the parts below it.
    clip.add(picture).inert();
    likeness.add(picture);
}

void BoardBuilder::arrowPad(std::string_view prefix, Point centre) {
    // Sides 0 to 3 point up, right, down and left, so the prefix "s" names them `s1` to `s4`.
    for (int side = 0; side < 4; ++side) {
        const float degrees = 90.f * side;
        add(buttonOf(studio_, arrowKnob(studio_.theme, degrees, BUTTON_SIZE)),
            numbered(prefix, side + 1), poseOf(onCircle(centre, 36, degrees)));
    }
}

// Adds both symbols as they stand now, so it has to come after the last part.
Board BoardBuilder::finish() const {
    return {studio_.movie.add(clip), studio_.movie.add(likeness)};
}

std::string numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

Pose poseOf(Point at, float degrees, float scale) {
    return {at.x, at.y, scale, scale, degrees};
}

SymbolId areaOf(const Studio& studio, const Rect& box) {
    return studio.movie.add(SymbolBuilder().shape(box));
}

SymbolBuilder flipBook(const std::vector<SymbolId>& faces, int frameCount) {
    SymbolBuilder book(frameCount);
    int frame = 0;
    // Three faces in a book of five frames take frames 1 to 3 and leave 4 and 5 blank. There must
    // be no more faces than frames.
    for (const SymbolId face : faces) book.add(face).on(++frame);
    return book;
}

std::vector<SymbolId> tokenFaces(const Studio& studio, int count, float size) {
    std::vector<SymbolId> faces;
    // The index in the result is the kind. The face is 10% larger than the token because the
    // shadow sticks out: for size 40 it reaches 21.4 down, and the face 22.
    for (int kind = 0; kind < count; ++kind)
        faces.push_back(
            faceOf(studio, board_art::token(studio.theme, kind, {}, size), size * 1.1f));
    return faces;
}

std::string goalSocket(const Theme& theme, int kind, Point centre, float size) {
    const std::string color = board_art::colorOf(kind);
    return board_art::socket(centre, size, color) +
           svg::circle(centre, size * 0.42f, fmt::format(R"(fill="{}" opacity=".3")", color)) +
           icon(theme.symbols.at(kind), Rect::around(centre, size * 0.58f, size * 0.58f),
                "#ffffff90");
}

std::string plate(Point centre, float radius, std::string_view material) {
    return svg::circle(centre, radius + 1.5f, R"(fill="#120a06" opacity=".7")") +
           svg::circle(centre, radius, R"x(fill="url(#trim)")x") +
           svg::circle(
               centre, radius - 4,
               fmt::format(R"x(fill="url(#{})" stroke="#000" stroke-opacity=".5")x", material));
}

std::string channel(std::string_view outline, float width) {
    // The groove hides the middle of the rail, highlight included. A width of 30 leaves 2.5 of
    // metal and 1.5 of dark edge on each side.
    return board_art::rail(outline, width + 5) +
           svg::path(
               outline,
               fmt::format(
                   R"(fill="none" stroke="#1c130d" stroke-width="{:g}" stroke-linecap="round")",
                   width));
}

std::string arrowKnob(const Theme& theme, float degrees, float size) {
    return board_art::knob(theme, "", {}, size) +
           svg::path("M0-26L23 2H9V23H-9V2H-23z",
                     fmt::format(R"x(transform="rotate({:g}) scale({:g})" fill="{}")x", degrees,
                                 size / 100, theme.ink));
}

std::string turnKnob(const Theme& theme, bool clockwise, float size) {
    // A negative horizontal scale mirrors the clockwise arrow into the other one: 0.5 becomes -0.5
    // for size 50.
    return board_art::knob(theme, "", {}, size) +
           svg::path("M18 17A25 25 0 1 1 18-17L25-24V0H1L11-10A15 15 0 1 0 11 10z",
                     fmt::format(R"x(transform="scale({:g} {:g})" fill="{}")x",
                                 size / (clockwise ? 100 : -100), size / 100, theme.ink));
}

SymbolId roundButton(const Studio& studio, const std::string& markup, float size) {
    SymbolBuilder button;
    // The face has a margin of 2 on each side, but the button's shape keeps to `size`.
    button.add(faceOf(studio, markup, size + 4));
    return studio.movie.add(button.shape(roundOutline(size)));
}

}  // namespace lumora
