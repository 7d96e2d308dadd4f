#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/timeline/geometry.h"

namespace lumora {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::uint32_t;  ///< 0xRRGGBB

enum class PictureId : std::uint32_t {};
enum class SymbolId : std::uint32_t {};

/// A window on an SVG document. A room and its close-ups are windows on one document, as are the
/// tiles of a picture puzzle. The document's user units are the picture's coordinates.
inline constexpr std::uint8_t MOST_SHRINK = 8;

struct Picture {
    std::uint32_t document = 0;
    Rect bounds;
    /// A promise that every point of the window is painted solid, so what it covers can be skipped.
    bool opaque = false;
    /// How many times fewer pixels it is drawn with each way than the screen has, for what is soft
    /// anyway or should look out of focus: it then costs that many squared times less.
    std::uint8_t shrink = 1;
};

/// Text centred vertically in its box. It wraps, and shrinks until it fits.
struct Text {
    enum class Align : std::uint8_t { Left, Centre, Right };
    enum class Face : std::uint8_t { Sans, Serif };

    std::string text;
    Rect box;
    float size = 16;
    Rgb color = 0xffffff;
    Align align = Align::Centre;
    Face face = Face::Sans;
    bool bold = false;
    std::optional<Rgb> outline;
};

/// A glow or a blur over a whole clip. It never enlarges the clip's bounds.
struct Filter {
    enum class Kind : std::uint8_t { OuterGlow, InnerGlow, Blur };

    Kind kind = Kind::OuterGlow;
    Rgb color = 0xffffff;
    float alpha = 1;
    float blur = 10;  ///< in stage units
    float strength = 2;
    bool operator==(const Filter&) const = default;
};

struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear;  ///< of the way on to the next key
};

/// A child that lives over a span of its parent's frames.
struct Placement {
    /// Without a name it is decoration: a pointer that hits it has hit its parent.
    std::string name;
    std::variant<PictureId, SymbolId, Text> content;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<Key> keys;  ///< in frame order; none leaves it at the origin
    bool visible = true;
    bool takesInput = true;  ///< false lets the pointer through it and its children
};

struct Label {
    std::string name;
    int frame = 1;
};

/// A timeline, from which clips are made.
struct Symbol {
    std::string className;  ///< for the symbols that code creates
    int frameCount = 1;
    std::vector<Label> labels;        ///< in frame order
    std::vector<Placement> children;  ///< back to front
    /// When given, this polygon stands for the clip's bounds and takes the pointer in place of its
    /// decoration. A hotspot is a shape with no pictures.
    std::vector<Point> shape;
    std::optional<Rect> mask;  ///< nothing outside it is drawn or hit
    bool autoplay = false;     ///< plays and loops from the start; other clips wait on frame 1
};

/// Pictures, timelines and sounds; never code. Immutable once read, and shared by its clips.
struct Movie {
    std::vector<std::string> documents;  ///< SVG markup, without the root element
    std::vector<Picture> pictures;
    std::vector<Symbol> symbols;
    std::map<std::string, Bytes, std::less<>> sounds;  ///< WAV files by class name
    SymbolId root{};

    const Symbol& operator[](SymbolId id) const { return symbols[static_cast<std::size_t>(id)]; }
    const Picture& operator[](PictureId id) const { return pictures[static_cast<std::size_t>(id)]; }
    std::optional<SymbolId> findClass(std::string_view className) const;
};

/// Where a child stands on a frame of its parent.
Pose poseAt(const Placement& placement, int frame);

}  // namespace lumora
