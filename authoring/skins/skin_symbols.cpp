/*
 * Builds the panels and overlays of a level's screen once for each look and adds them to the movie
 * under class names. Each builder returns an unfinished clip, and the loop at the end gives it its
 * class name, which differs between the looks only by a suffix. Children get instance names where
 * other code may need to find them, and pictures and captions that only decorate are mostly inert.
 * Within a clip the order of adding is the order of depth, so dimmers and panels come first.
 */
#include "authoring/skins/skin_symbols.h"

#include "authoring/skins/skin.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

// The origin is the middle of the track's width, at the top of the stage. The thumb is drawn
// around its own origin, so its y is that of its middle, and half its length of 104 reaches either
// way.
SymbolId scrollbar(const Skin& skin) {
    const Rect track{-3, 8, 6, 464};
    const Rect thumb = Rect::around({}, 12, 104);
    SymbolBuilder bar;
    // Far wider than it looks, for a thumb of flesh.
    bar.shape({-29, 0, 40, 480});
    bar.add(skin.still(skin.look.well(track), track.grown(1)), "track").inert();
    bar.add(skin.still(svg::rect(thumb, std::min(skin.look.maxRadius / 2, 6.F),
                                 R"x(fill="url(#uiRim)")x") +
                           svg::path("M-3-6h6M-3 0h6M-3 6h6",
                                     R"(stroke="#000" stroke-opacity=".5" stroke-width="1.5")"),
                       thumb),
            "thumb")
        .inert();
    return skin.movie.add(bar);
}

/// In stage coordinates.
SymbolBuilder hud(const Skin& skin) {
    SymbolBuilder hud;
    const Rect bar{0, 440, 360, 40};
    // The ellipse is centred on the stage's bottom left corner, so only its upper right quarter
    // falls inside the bar and the shade thins out to the right and upwards.
    const std::string shade = svg::fadingGradient("shade", 0, 0.5F) +
                              svg::ellipse({-360, 440, 720, 80}, R"x(fill="url(#shade)")x");
    hud.add(skin.still(shade, bar), "bar").inert();
    // These two clips are empty, but they give the HUD children of these names.
    hud.add(skin.holder(), "mcNewGameInfo");
    hud.add(skin.holder(), "mcNewGameInfotxt");
    // This takes place 0 of the bottom row, and the shared links follow from place 1. The HUD has
    // a single frame, so they all live on frame 1.
    hud.add(skin.link("star"), "commentMc").at(bottomLink(0));
    skin.addLinks(hud, 1, 1, 1);

    hud.add(skin.glyphButton("pause"), "pausebut").at(topButton(1));
    hud.add(skin.glyphButton("game/speaker"), "btnMute").at(topButton(2));
    // This stands at x 292, so its touch area ends at 312, just short of the held item's name at
    // 316.
    hud.add(skin.link("game/film-projector"), "WalkThroughMc").at(topButton(4) + Point{80, 0});

    Text name = skin.heading(ITEM_NAME, 19);
    name.outline = 0;
    hud.add(name, "txtObject").inert();
    hud.add(skin.picture(skin.look.plate(CLOCK), CLOCK.grown(SHADOW_MARGIN))).inert();
    hud.add(skin.heading(CLOCK.grown(-5), 19, "--:--"), "timeText").inert();
    hud.add(scrollbar(skin), "_mcScrollbar").at(STRIP.x + 12, 0);
    return hud;
}

/// Corner pieces that frame the picture of a room or view, in stage coordinates.
SymbolBuilder zoomOverlay(const Skin& skin) {
    // One corner is drawn as a top left piece and mirrored by negative scales. Both copies stand
    // at x 720, where the strip on the right begins: flipped in x for the top, and in x and y for
    // the bottom.
    const PictureId corner =
        skin.picture(svg::path(skin.look.wooden ? "M0 0H16Q4 4 0 16Z" : "M0 0H14V3H3V14H0Z",
                               R"x(fill="url(#uiRim)" opacity=".8")x"),
                     {0, 0, 16, 16});
    SymbolBuilder overlay;
    overlay.add(corner).at({STRIP.x, 0, -1, 1});
    overlay.add(corner).at({STRIP.x, STAGE.height, -1, -1});
    return overlay;
}

SymbolBuilder newOrContinue(const Skin& skin) {
    SymbolBuilder panel;
    skin.addDimmer(panel, {-4, 27}).inert();
    skin.addPanel(panel, {-254, -113, 500, 280});
    panel.add(skin.caption("savedGame", skin.heading({-214, -80, 420, 120}, 24)), "lang1").inert();
    // The panel runs from x -254 to 246, so its middle is -4. Buttons 204 wide at -116 and 108
    // cover -218 to -14 and 6 to 210, which leaves 20 between them and 36 at each side.
    panel.add(skin.spokenButton({"newGame", 204, "reset", false, 52}), "btnPlay").at(-116, 96);
    panel.add(skin.spokenButton({"continue", 204, "play", true, 52}), "btnContinue").at(108, 96);
    return panel;
}

/// It hangs above its origin, which is at the foot of the stage.
SymbolBuilder soundPanel(const Skin& skin) {
    const Rect box{-200, -354, 360, 232};
    SymbolBuilder panel;
    skin.addDimmer(panel, {0, -234});
    skin.addPanel(panel, box);
    panel.add(skin.caption("sound", skin.heading({-140, -338, 240, 40}, 26)), "_soundmc1").inert();

    // Adds one row: a caption on the left and a switch on the right, both centred on the height
    // `y`. The caption ends at x 30 and the switch's touch area begins at 34.
    const auto addSwitch = [&](std::string_view key, std::string caption, std::string name,
                               float y) {
        const Rect well = Rect::around({}, 84, 40);
        SymbolBuilder toggle(2);
        toggle.shape(well.grown(4));
        // Frame 1 is on and frame 2 is off. The sign on the knob changes as well as the side and
        // the colour, so the state does not rest on colour alone.
        for (const bool on : {true, false}) {
            const Rect knob = Rect::around({on ? 22.F : -22.F, 0}, 34, 34);
            const std::string markup =
                skin.look.plate(well, on ? "uiAction" : "uiFace") + skin.look.plate(knob) +
                glyph(on ? "check" : "close", knob.grown(-9), skin.look.bright);
            toggle.add(skin.picture(markup, well.grown(SHADOW_MARGIN))).on(on ? 1 : 2);
        }
        Text words = skin.heading({-160, y - 20, 190, 40}, 21);
        words.align = Text::Align::Left;
        panel.add(skin.caption(key, words), std::move(caption)).inert();
        panel.add(skin.movie.add(toggle), std::move(name)).at(80, y);
    };
    addSwitch("music", "musicMc", "btnMusic", -250);
    addSwitch("effects", "effectMc", "btnEffects", -182);
    skin.addClose(panel, box, "btnClose");
    return panel;
}

SymbolId stars(const Skin& skin) {
    const Rect box = Rect::around({}, 58, 58);
    const PictureId dark =
        skin.picture(R"(<g opacity=".5">)" + glyph("star", box, 0) + "</g>", box);
    const PictureId lit = skin.picture(
        svg::circle({}, 42, R"x(fill="url(#uiGlow)" opacity=".6")x") + icon("noto/star", box),
        box.grown(14));
    // Frame n shows n lit stars, so the rating is chosen by frame and cannot be zero.
    SymbolBuilder rating(5);
    for (int star = 1; star <= 5; ++star) {
        const auto side = static_cast<float>(star - 3);
        // The stars lie on a shallow arc around the third. For the first, `side` is -2, which
        // gives x -136, 16 lower than the middle, and a turn of -18 degrees.
        const Pose pose{side * 68, side * side * 4, 1, 1, side * 9};
        // Star 4 is dark on frames 1 to 3 and lit on 4 and 5. The first star is lit throughout,
        // and without the test its dark copy would get the empty span 1 to 0.
        if (star > 1) rating.add(dark).at(pose).during(1, star - 1);
        rating.add(lit).at(pose).during(star, 5);
    }
    return skin.movie.add(rating);
}

SymbolBuilder completion(const Skin& skin) {
    constexpr float MIDDLE = 8;  // the popup's origin is a little left of the stage's centre
    SymbolBuilder popup;
    skin.addDimmer(popup, {MIDDLE, -2});
    skin.addPanel(popup, Rect::around({MIDDLE, 0}, 520, 410));
    const auto centred = [&](float y, float width, float height) {
        return Rect::around({MIDDLE, y}, width, height);
    };
    popup.add(skin.caption("escaped", skin.heading(centred(-160, 420, 52), 36)), "achivetxt1")
        .inert();
    popup.add(stars(skin), "starMc").at(MIDDLE, -90).inert();
    popup.add(skin.caption("wellDone", skin.body(centred(-14, 440, 44), 15)), "msgtext").inert();

    // Adds a caption over a well with a coin and a field for the number. The field starts without
    // text under the name `field`. It begins 46 into the well, clear of the coin, whose middle is
    // at 26.
    const auto addAmount = [&](float x, std::string_view key, std::string caption,
                               std::string field) {
        const Rect well = Rect::around({x, 72}, 170, 46);
        popup
            .add(skin.caption(key, skin.body(Rect::around({x, 33}, 190, 26), 17)),
                 std::move(caption))
            .inert();
        popup.add(skin.picture(skin.look.well(well) + coin({well.x + 26, 72}, 15), well.grown(2)));
        popup.add(skin.heading({well.x + 46, well.y + 3, 112, 40}, 26), std::move(field)).inert();
    };
    addAmount(MIDDLE - 110, "reward", "achivetxt2", "txtLCoins");
    addAmount(MIDDLE + 110, "yourCoins", "achivetxt3", "txtCoins");
    popup.add(skin.button({"playAgain", 200, "reset", false, 52}), "playagnbtn")
        .at(MIDDLE - 110, 146);
    popup.add(skin.button({"home", 200, "game/house", true, 52}), "Homebtn").at(MIDDLE + 110, 146);
    return popup;
}

}  // namespace

void addSkinSymbols(MovieBuilder& movie, const ArtLibrary& art, const Texts& texts) {
    for (const Look* look : {&GOLD_LOOK, &SLATE_LOOK}) {
        const Skin skin{{movie, art, texts, *look}};
        // The looks are told apart by address, so the list must point at the constants themselves
        // and not at copies. Gold gets the bare names and slate the ones with "_1".
        const std::string suffix = look == &SLATE_LOOK ? "_1" : "";
        movie.add(hud(skin).className("hGamePlayUI" + suffix));
        movie.add(zoomOverlay(skin).className("hgameZoom" + suffix));
        movie.add(newOrContinue(skin).className("hgameIndicationUI" + suffix));
        movie.add(soundPanel(skin).className("hgamesoundUI" + suffix));
        movie.add(completion(skin).className("hgameCong" + suffix));
    }
}

}  // namespace lumora
