#pragma once

#include "authoring/level/clue_trail.h"
#include "authoring/level/code.h"

namespace lumora {

/// A part of a code's answer, in its style, as markup that fills a pale box. `shown`, if given,
/// gets the boxes of the signs that it shows, not of the gaps left for the other parts.
std::string cluePicture(const Code& code, const Clue& clue, const Rect& box,
                        std::vector<Rect>* shown = nullptr);
/// How many times larger than a player needs to read it, drawn in `box` of stage units, the
/// clue's smallest mark is: under 1, some sign, number or pip is too small.
float clueLegibility(const Code& code, const Clue& clue, const Rect& box);
/// Marks that a player counts together: the things of one heap, or the pips of one place mark.
struct MarkGroup {
    bool pips = false;
    std::vector<Rect> marks;
};
/// The groups of marks of the clue drawn in `box`, in its units.
std::vector<MarkGroup> clueGroups(const Code& code, const Clue& clue, const Rect& box);
/// The whole answer with nothing left to work out.
std::string hintPicture(const Code& code, const Rect& box);
/// The groups of marks of the hint drawn in `box`, in its units.
std::vector<MarkGroup> hintGroups(const Code& code, const Rect& box);
/// The least width, in stage units, of a box of 3 by 2 in which the clue can be read.
float readableWidth(const Code& code);

/// A sheet of paper with a shadow, for a clue that has no surface to be drawn on.
std::string paperCard(const Rect& box);
/// An ornament for a surface with nothing to tell.
std::string flourish(const Rect& box, std::string_view ink);

}  // namespace lumora
