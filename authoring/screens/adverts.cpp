/*
 * Builds two symbols in the movie behind `ui`: a timed clip in which doorways slide past, fade and
 * give way to the logo, and a still ribbon with a logo, a caption and a key. Both use fixed
 * coordinates and return the id of the finished symbol. The clip also has a class name, since no
 * timeline here holds it.
 */
#include "authoring/screens/adverts.h"

#include "authoring/screens/scenery.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {

SymbolId houseVideo(const Widgets& ui) {
    constexpr int FRAMES = 180;
    constexpr int FINALE = 112;
    SymbolBuilder video(FRAMES);
    video.className("houseVideo");
    video.add(night(ui));
    ui.addDimmer(video)
        .key(FINALE - 10, {400, 240, 20, 20})
        .key(FINALE + 20, {400, 240, 20, 20, 0, 0.3f});

    // The doorways pass by like the frames of a film.
    for (int series = 1; series <= SERIES_COUNT; ++series) {
        // Series 1 starts at 470 and moves 1100 to the left in 103 frames, about 10.7 a frame. The
        // last 170 take 16 frames, nearly the same pace, so the row does not seem to brake while
        // it fades.
        const float x = 260 + 210 * static_cast<float>(series);
        video.add(portal(ui, series))
            .during(1, FINALE + 8)
            .key(1, {x, 216, 1.5f, 1.5f}, Ease::Linear)
            .key(FINALE - 8, {x - 1100, 216, 1.5f, 1.5f}, Ease::Linear)
            .key(FINALE + 8, {x - 1270, 216, 1.5f, 1.5f, 0, 0});
    }
    // Enters on frame 112, while the doorways are still fading until frame 120, so the two
    // overlap.
    video.add(logo(ui))
        .during(FINALE, FRAMES)
        .key(FINALE, {400, 150, 1.1f, 1.1f, 0, 0}, Ease::Out)
        .key(FINALE + 24, {400, 110, 1.1f, 1.1f});

    constexpr Rect TIME_LINE{0, 474, 800, 6};
    // Starts a full width to the left and reaches its place on the last frame, so the visible
    // length shows how much has played.
    video.add(ui.picture(svg::rect(TIME_LINE, 0, R"x(fill="url(#uiRim)")x"), TIME_LINE))
        .key(1, {-TIME_LINE.width}, Ease::Linear)
        .key(FRAMES, {});
    video.add(ui.glyphButton("close"), "btnClose").at(766, BEAM_Y);
    return ui.movie.add(video);
}

// The ribbon is notched at both ends: its outline runs from (120, 472) to (530, 472), in to (516,
// 499), out to (530, 526), and likewise on the left.
SymbolId promotionBanner(const Widgets& ui) {
    // The menu moves the holder to (140, -60), so this lands on the floor beside the link buttons.
    constexpr Rect BOX{120, 472, 410, 54};
    // A ribbon, so that nobody takes it for a button.
    const std::string ribbon =
        svg::verticalGradient("silk", {0x8a2434, 0x4a0f1c}) +
        svg::path(fmt::format("M{0:g} {1:g}H{2:g}l-14 {3:g} 14 {3:g}H{0:g}l14-{3:g}z", BOX.x, BOX.y,
                              BOX.right(), BOX.height / 2),
                  R"x(fill="url(#silk)" stroke="url(#uiRim)" stroke-width="2")x");
    SymbolBuilder banner;
    banner.add(ui.picture(ribbon, BOX.grown(SHADOW_MARGIN)));
    banner.add(logo(ui)).at(BOX.x + 86, BOX.centre().y, 0.25f);
    ui.addCaption(banner, "promotion", ui.heading({BOX.x + 154, BOX.y + 4, 196, 46}, 16));
    banner.add(iconPicture(ui, "noto/old-key", 38)).at(BOX.right() - 40, BOX.centre().y);
    return ui.movie.add(banner);
}

}  // namespace lumora::screens
