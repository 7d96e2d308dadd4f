#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/timeline/clip.h"
#include "platform/timeline/movie.h"

// What the rules share to read a built movie on the stage.

namespace lumora {

/// Below this a child is taken for gone.
inline constexpr float FADED = 0.5f;
/// Rounding of the poses, in stage units.
inline constexpr float SLACK = 1;

bool alive(const Placement& child, int frame);
float area(const Rect& box);
/// Whether `inner` lies in `outer`, give or take the rounding.
bool within(const Rect& inner, const Rect& outer);
/// A box of a clip's own units, on the stage.
Rect onStage(const Clip& clip, const Rect& box);
/// The matrix that takes a clip's own units to the stage on its present frame.
Matrix stageMatrixOf(const Clip& clip);

/// What a child shows, as markup in its own units with ids of its own: a nested clip as on its
/// first frame.
std::string contentOf(const Movie& movie, const Placement& child, std::string_view prefix);

/// Whether any picture of the content is drawn with all the pixels of the screen: what is looked
/// at, where the room around it is out of focus.
bool inFocus(const Movie& movie, const std::variant<PictureId, SymbolId, Text>& content);

/// The child of that name that lives on a frame of the scene.
const Placement* placedOn(const Symbol& scene, int frame, std::string_view name);
/// The opaque picture over the whole stage that a screen's own frame starts with: its room, seen
/// through the screen's camera.
const Placement* backdropOn(const Movie& movie, const Symbol& scene, int frame);

/// A clip of the scene, with the timeline it was made from.
struct Placed {
    Clip clip;
    SymbolId symbol;
    std::string path;

    const std::vector<Placement>& parts() const { return (*clip.movie())[symbol].children; }
    /// Where a child stands on the stage on the clip's present frame; nothing once gone or faded.
    std::optional<Rect> partAt(std::size_t index) const;
    /// The smallest unnamed part that holds the box, leaving out a picture of the box itself.
    std::optional<std::size_t> partUnder(const Rect& box) const;
    /// The pictures that its children draw on its present frame, with where they stand.
    std::vector<std::pair<PictureId, Rect>> pictures() const;
    /// All that it draws on its present frame, on the stage.
    Rect drawnBounds() const;
};

/// The scene's child of that name on the scene's present frame.
std::optional<Placed> placedIn(const Movie& movie, const Clip& scene, const std::string& name);

}  // namespace lumora
