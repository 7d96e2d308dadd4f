#pragma once

#include "authoring/boards/tile_set.h"

namespace lumora {

/// Puts together a board of unlike parts and its solved likeness, back to front.
class BoardBuilder {
public:
    /// `ground` is markup that lies on the panel, under everything else.
    BoardBuilder(const Studio& studio, const std::string& ground);

    /// A child that looks the same once the puzzle is solved.
    void add(SymbolId child, std::string name, const Pose& pose);
    /// Markup over what has been added so far. The pointer passes through it.
    void overlay(const std::string& markup);
    /// Four arrow buttons round a point, numbered clockwise from up.
    void arrowPad(std::string_view prefix, Point centre);
    Board finish() const;

    SymbolBuilder clip;
    SymbolBuilder likeness;

private:
    const Studio& studio_;
};

std::string numbered(std::string_view prefix, int number);
Pose poseOf(Point at, float degrees = 0, float scale = 1);
/// An invisible clip, for hit tests.
SymbolId areaOf(const Studio& studio, const Rect& box);
/// Shows one face on each of its first frames, and nothing on the rest.
SymbolBuilder flipBook(const std::vector<SymbolId>& faces, int frameCount);
/// Tokens of the first `count` kinds.
std::vector<SymbolId> tokenFaces(const Studio& studio, int count, float size);
/// A hollow in the colour of a kind of token, with its symbol sunk into it.
std::string goalSocket(const Theme& theme, int kind, Point centre, float size);
/// A round plate of a material, with a precious rim and a shadow.
std::string plate(Point centre, float radius, std::string_view material);
/// A dark groove with a precious edge along an SVG path, in which tokens run.
std::string channel(std::string_view outline, float width);
/// A knob with an arrow that points clockwise from the top, and one with an arrow that goes round.
std::string arrowKnob(const Theme& theme, float degrees, float size);
std::string turnKnob(const Theme& theme, bool clockwise, float size);
/// Makes a round button of a face.
SymbolId roundButton(const Studio& studio, const std::string& markup, float size);

}  // namespace lumora
