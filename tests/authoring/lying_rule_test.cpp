/*
 * Draws small chest scenes by hand, runs checkLyingOn over them and compares the places it reports
 * with those expected. Each case sets the fields of ChestMovie, whose movie() builds a fresh Movie
 * from them, while the sheet and the theme are shared. A thing lying on the lid may move as the
 * lid opens but is reported when it fades, unless it is a sign of what the chest asks for.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/fitting.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;

constexpr int FRAMES = 10;

/// A box 200 by 120 about (400, 300) in the clip of zoom1, whose lid 200 by 20 on its top rises
/// on its hinge at the back, with a candle 20 by 40 standing on the lid.
struct ChestMovie {
    enum class Candle { RisesWithTheLid, Fades, SetAside, OnTheFront };
    // The defaults are a case that the rule accepts, so the table names just what it changes.
    // Designated initialisers must keep the order of the fields, candle before sign.
    Candle candle = Candle::RisesWithTheLid;
    bool sign = false;  ///< the candle is a sign of what the chest asks for

    Movie movie() const {
        MovieBuilder movie;
        // Draws into the builder that it holds by reference, so it must not be called once that
        // builder is moved from at the end.
        const auto box = [&](const Rect& bounds) {
            return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                             bounds.x, bounds.y, bounds.width, bounds.height),
                                 bounds);
        };
        SymbolBuilder lid;
        lid.className(LID_CLASS).add(box({-100, 0, 200, 20}));
        lid.add(movie.add(SymbolBuilder().className(HINGE_CLASS))).at(0, 0);
        // The lid's picture runs from 0 to 20 below its origin. Shut, it covers y 220 to 240, down
        // to the top of the box; open, the scale of -2 turns it over about the hinge to cover 180
        // to 220.
        const Pose shut{400, 220};
        const Pose open{400, 220, 1, -2};

        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(box(Rect::around({400, 300}, 200, 120))).inert();
        clip.add(movie.add(lid)).key(1, shut, Ease::Linear).key(FRAMES, open, Ease::Linear).inert();
        // On the lid, shut, or on the box's front.
        const Rect flame =
            candle == Candle::OnTheFront ? Rect::around({}, 20, 40) : Rect{-10, -40, 20, 40};
        SymbolBuilder signed_;
        signed_.className(badgeClass(1)).add(box(flame));
        // Only the chosen branch runs, so the clip gets one candle, added after the lid.
        auto drawn = sign ? clip.add(movie.add(signed_)) : clip.add(box(flame));
        // The flame's foot is at its origin: 2 below the shut lid's upper edge at 220, and at 182
        // again 2 below the open lid's edge at 180.
        const Pose onLid{430, 222};
        switch (candle) {
            case Candle::RisesWithTheLid:
                drawn.key(1, onLid, Ease::Linear).key(FRAMES, {430, 182}, Ease::Linear);
                break;
            case Candle::Fades:
                drawn.key(1, onLid, Ease::Linear).key(FRAMES, {430, 222, 1, 1, 0, 0}, Ease::Linear);
                break;
            case Candle::SetAside:
                // Here the candle spans x 530 to 550, clear of the box's right side at 500, with
                // its foot level with the box's bottom at 360.
                drawn.key(1, onLid, Ease::Linear).key(FRAMES, {540, 360}, Ease::Linear);
                break;
            case Candle::OnTheFront:
                // Centred on y 300, it spans 280 to 320, within the box's 240 to 360 and off the
                // lid in both poses.
                drawn.key(1, {430, 300}, Ease::Linear)
                    .key(FRAMES, {430, 300, 1, 1, 0, 0}, Ease::Linear);
                break;
        }
        drawn.inert();

        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(movie.add(clip), "zm1_mc").on(2);
        return withScene(std::move(movie), scene);
    }
};

TEST(LyingRule, FindsWhatVanishesFromALidAsItOpens) {
    using Candle = ChestMovie::Candle;
    // The 10 is FRAMES, the clip's last key, where the candle has faded; a change to FRAMES must
    // be made here too.
    const Names vanishes{"zoom1 zm1_mc 10"};
    const struct {
        const char* what;
        ChestMovie chest;
        Names found;
    } cases[]{
        {"the candle rises with the lid", {}, {}},
        {"the candle fades away as the lid rises", {.candle = Candle::Fades}, vanishes},
        {"the candle is set down beside the chest", {.candle = Candle::SetAside}, {}},
        {"a plate on the chest's front fades as it opens", {.candle = Candle::OnTheFront}, {}},
        {"a sign of what the chest asks for goes once it is used",
         {.candle = Candle::Fades, .sign = true},
         {}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Movie movie = example.chest.movie();
        EXPECT_THAT(placesOf(checkLyingOn({movie, sheet, scene, art()})),
                    ElementsAreArray(example.found));
    }
}

}  // namespace
}  // namespace lumora
