#pragma once

#include <optional>

#include "authoring/level/code.h"

namespace lumora {

/// The plate of a dial lock or keypad. All its pictures and symbols are in the plate's own units.
class Plate {
public:
    /// At this scale its wheels and keys are just large enough for a finger.
    static constexpr float LEAST_SCALE = 0.87f;

    explicit Plate(const Code& code);

    const Rect& box() const { return box_; }
    /// Where it goes on a face, in stage units, off the `grips` where the face has room, and over
    /// all of each of the `ornaments` or clear of it. It outgrows a face that is too small. With
    /// `bayOff`, its bay keeps clear of that box too.
    Pose on(const Rect& face, const Rect& bounds, const std::vector<Rect>& grips = {},
            const std::vector<Rect>& ornaments = {},
            const std::optional<Rect>& bayOff = std::nullopt) const;
    /// The middles of `q1`, `q2`…
    std::vector<Point> controlPlaces() const;
    /// The middle of `lock1` or `loadMc1`.
    Point bay() const;
    /// The middle of the medallion that the clue wears too.
    Point badge() const;

    /// A dial's bay is left for `button`; without it, where the button stands aside, the plate
    /// ends by its wheels, or covers the bay where it shares a row under them.
    PictureId picture(const Studio& studio, bool withBay = true) const;
    /// The padlock of the bay, shut or open, about its origin.
    PictureId button(const Studio& studio, bool open) const;
    /// What `lock1` takes up on the stage, standing at this pose.
    static Rect buttonBox(const Pose& pose);
    /// The plate that holds a button standing aside, screwed to the prop's body, about its
    /// origin: what `buttonSeat` takes up.
    PictureId buttonPlate(const Studio& studio) const;
    static constexpr Rect BUTTON_SEAT{-31, -31, 62, 62};
    /// A keypad's strip with this many lamps lit, about its origin.
    PictureId strip(const Studio& studio, int lit) const;
    /// Wheel or key `number`, about its origin.
    SymbolId control(const Studio& studio, int number) const;
    /// A wheel standing at `value`, or key `value` unlit, about its origin.
    PictureId face(const Studio& studio, int value, bool lit = false) const;
    /// `lock1` or `loadMc1`, about its origin. `lock1` draws nothing: the padlock that the
    /// lock's clip draws under it shows whether the lock is open on every visit, even where the
    /// game leaves `lock1` on its first frame.
    SymbolId companion(const Studio& studio) const;

private:
    std::string lamps(int lit) const;
    std::string bayMarkup() const;
    float bayHeight() const;

    const Code& code_;
    Rect cell_;
    Rect controls_;
    Rect box_;
};

}  // namespace lumora
