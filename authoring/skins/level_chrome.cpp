/*
 * Adds the controls and panels that surround a level's pictures to the level's scene. addOpening
 * fills the frames before play, the add...Controls methods each equip a single frame of play, and
 * addGameScreen adds what stays throughout play, then the ending's frame. They share the scene,
 * the sheet's options and one skin, chosen in the constructor, so a level keeps the same look
 * everywhere. Most buttons are found by their child names, and positions are in stage units unless
 * a part is built about its own origin.
 */
#include "authoring/skins/level_chrome.h"

#include "authoring/sound/sounds.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

// Scene frames. Labels, backdrops and the first frame of play are all counted from these, so they
// must stay consecutive.
constexpr int START = 3;
constexpr int INST = 4;
constexpr int GAME = 5;
constexpr Point HINT_BUTTON = topButton(3);

/// How far a room hint's mark reaches from its middle, at the height of its pulse.
constexpr float MARK_REACH = 50;
/// Nearer the chrome than this, a mark shrinks no further, but moves in.
constexpr float LEAST_MARK_SCALE = 0.55F;

}  // namespace

// skin_ is built from texts_, and members are initialised in the order of their declaration, so
// texts_ must stay declared before skin_.
LevelChrome::LevelChrome(const Studio& studio, const Sheet& sheet, SymbolBuilder& scene)
    : studio_(studio),
      sheet_(sheet),
      scene_(scene),
      texts_(studio.art),
      skin_{{studio.movie, studio.art, texts_, sheet.secondSkin() ? SLATE_LOOK : GOLD_LOOK}} {}

// Shows a child from the first frame of play to the last, and returns it so that the caller can go
// on to place, hide or silence it.
SymbolBuilder::Child LevelChrome::addInPlay(std::variant<PictureId, SymbolId, Text> content,
                                            std::string name) {
    return scene_.add(std::move(content), std::move(name)).during(GAME, lastPlayFrame());
}

// The shaded backdrop lies under frames 1 to 4 and the plain one takes over on frame 5. The dimmer
// and the panel are added after the backdrops and before the contents of both screens, so they end
// up between them.
void LevelChrome::addOpening(PictureId backdrop, PictureId shaded) {
    scene_.label("add", START - 1).label("start", START).label("inst", INST).label("game", GAME);
    // The first frames only pass on to the start screen.
    scene_.add(shaded).during(1, INST);
    scene_.add(backdrop).on(GAME);
    skin_.addDimmer(scene_).during(START, INST);
    const Rect panel{110, 84, 580, 320};
    scene_.add(skin_.picture(skin_.look.panel(panel), panel.grown(SHADOW_MARGIN)))
        .during(START, INST);
    // Only the instructions offer the store developer page before play.
    skin_.addLinks(scene_, START, INST, INST);
    addStartScreen();
    addInstructions();
}

void LevelChrome::addStartScreen() {
    const Rect cover{146, 120, 248, 248};
    scene_
        .add(skin_.picture(svg::rect(cover.grown(4), 3, R"x(fill="url(#uiRim)")x"), cover.grown(4)))
        .on(START);
    // One factor scales both directions, so the picture fills its square frame only as long as
    // COVER is square too.
    scene_.add(studio_.picture(studio_.theme.cover, COVER))
        .at(cover.x, cover.y, cover.width / COVER.width)
        .on(START);

    constexpr float X = 538;
    skin_.addCaption(scene_, "level", skin_.body(Rect::around({X, 122}, 220, 28), 20)).on(START);
    scene_.add(skin_.heading(Rect::around({X, 160}, 220, 56), 46, std::to_string(sheet_.number)))
        .on(START);
    scene_.add(skin_.spokenButton({"play", 220, "play", true, 56}), "btnPlay").at(X, 226).on(START);
    scene_.add(skin_.spokenButton({"continue", 220, "skip", true, 52}), "btnContinue")
        .at(X, 289)
        .on(START);
    scene_.add(skin_.spokenButton({"moreGames", 220, "game/gamepad", false, 42}), "mcMoreGames")
        .at(X, 347)
        .on(START);
}

void LevelChrome::addInstructions() {
    skin_.addCaption(scene_, "howToPlay", skin_.heading({200, 104, 400, 44}, 28)).on(INST);
    scene_.add(skin_.caption("helpLook", skin_.body({150, 156, 500, 76}, 18)), "inst1").on(INST);
    scene_.add(skin_.caption("helpItems", skin_.body({150, 236, 500, 76}, 18)), "inst2").on(INST);
    scene_.add(skin_.spokenButton({"play", 200, "play", true}), "backbtn").at(400, 352).on(INST);
}

// Makes a button of two frames, closed and open. The symbol stands at the scene's origin and the
// face inside it is moved to HINT_BUTTON, so card and hint can be given in stage units. The face
// is added after them and so stays visible over an open card. Without a card and a hint, just the
// colour of the face changes.
void LevelChrome::addHintButton(int frame, std::optional<PictureId> card,
                                std::optional<SymbolId> hint) {
    const Rect box = Rect::around({}, 44, 44);
    const auto face = [&](std::string_view gradient) {
        return skin_.picture(skin_.look.plate(box, gradient) +
                                 glyph("game/light-bulb", box.grown(-10), skin_.look.bright),
                             box.grown(SHADOW_MARGIN));
    };
    // The open hint is part of the button, so a tap anywhere on it closes it.
    SymbolBuilder button(2);
    if (card) button.add(*card).on(2);
    if (hint) button.add(*hint).on(2).inert();
    button.add(face("uiFace")).at(HINT_BUTTON).on(1);
    button.add(face("uiAction")).at(HINT_BUTTON).on(2);
    scene_.add(studio_.movie.add(button), "hint_btn").on(frame);
}

// Each arrow is named after the room it leads to. Rooms count from 1 and wrap round: with 4 rooms,
// the left arrow in room 1 gives (1 + 4 - 2) % 4 + 1 = 4, and the right arrow in room 4 gives 4 %
// 4 + 1 = 1. There must be at least one room, or the remainder divides by zero.
void LevelChrome::addRoomControls(int frame, int room) {
    const int rooms = sheet_.rooms;
    scene_.add(skin_.glyphButton("left"), roomLabel((room + rooms - 2) % rooms + 1))
        .at(30, 240)
        .on(frame);
    scene_.add(skin_.glyphButton("right"), roomLabel(room % rooms + 1)).at(672, 240).on(frame);
    addHintButton(frame, {}, {});
}

void LevelChrome::addViewControls(int frame, std::optional<SymbolId> hint) {
    scene_.add(skin_.glyphButton("down", 42), "downbtn").at(356, 458).on(frame);
    // A view without a hint gets no hint button. addPuzzleControls relies on this, since it adds a
    // button of its own with another card.
    if (!hint) return;
    const Rect card = HINT_AREA.grown(20);
    // The gradient is defined in the same markup that refers to it, so the two have to stay in one
    // picture.
    const std::string paper = svg::verticalGradient("card", {0xfbf3dc, 0xe9d9b0}) +
                              svg::rect(HINT_AREA.grown(6), 6, R"x(fill="url(#card)")x");
    addHintButton(frame, skin_.picture(skin_.look.panel(card) + paper, card.grown(SHADOW_MARGIN)),
                  hint);
}

void LevelChrome::addInnerControls(int frame) {
    scene_.add(skin_.glyphButton("close"), "closeBtn").at(672, 82).on(frame);
}

// Equips a puzzle's frame with the way back, reset, skip, a hint that shows the solved board, and
// the question asked before skipping.
void LevelChrome::addPuzzleControls(int frame, SymbolId solved) {
    addViewControls(frame, {});
    scene_.add(skin_.glyphButton("reset", 48), "reset_btn").at(38, 200).on(frame);
    const Rect skip = Rect::around({}, 48, 48);
    // Room for two lines: some languages need them to say "skip" at this size.
    Text word = skin_.heading({-36, 24, 72, 36}, 13);
    word.outline = 0;
    const PictureId face =
        skin_.picture(skin_.look.plate(skip) + glyph("skip", skip.grown(-11), skin_.look.bright),
                      skip.grown(SHADOW_MARGIN));
    scene_.add(skin_.spoken(face, skip, "skip", word), "skip_btn").at(38, 268).on(frame);

    // The solved board is shown a little smaller, in a frame, so that nobody tries to play on it.
    constexpr Rect CARD{72, 54, 588, 380};
    constexpr float SCALE = 0.9F;
    SymbolBuilder framed;
    // Scaling happens about the origin, so the board is moved by the tenth that its centre would
    // lose. The card's centre (366, 244) shrinks to (329.4, 219.6), and the shift of (36.6, 24.4)
    // brings it back.
    framed.add(solved).at(CARD.centre() * (1 - SCALE), SCALE);
    addHintButton(frame, skin_.picture(skin_.look.panel(CARD), CARD.grown(2)),
                  studio_.movie.add(framed));

    // Starts hidden. The dimmer comes first so that it darkens the puzzle but not the question
    // itself.
    SymbolBuilder question(2);
    skin_.addDimmer(question);
    skin_.addPanel(question, {196, 150, 320, 180});
    question.add(skin_.caption("skipQuestion", skin_.heading({220, 172, 272, 70}, 22)), "txt1")
        .inert();
    question.add(skin_.glyphButton("check", 52), "btn1").at(306, 280);
    question.add(skin_.glyphButton("close", 52), "btn2").at(406, 280);
    scene_.add(studio_.movie.add(question), "mcSkip").on(frame).hidden();
    // The controller writes the balance here too, but the coin pill already shows it.
    scene_.add(Text{}, "txtCoins1").on(frame).hidden().inert();
}

// Fits a mark into PLAY_AREA, by shrinking it first and moving it second. A hotspot 40 units from
// the nearest edge gets scale 0.8 and stays where it is. One 10 units away would need 0.2, so it
// stops at 0.55, reaches 27.5 and is moved in by 17.5. From 50 units on, nothing changes.
Pose hintMarkerPose(const Rect& hotspot) {
    const Rect& free = PLAY_AREA;
    Point centre = hotspot.centre();
    // Negative when the hotspot's middle lies outside the area. The scale is then the least one,
    // and the clamps below bring the mark inside.
    const float room = std::min(
        {centre.x - free.x, free.right() - centre.x, centre.y - free.y, free.bottom() - centre.y});
    const float scale = std::clamp(room / MARK_REACH, LEAST_MARK_SCALE, 1.F);
    const float reach = MARK_REACH * scale;
    // std::clamp needs its lower bound to be no greater than its upper one, so the area must
    // measure at least 55 units each way, twice the reach at the least scale.
    centre.x = std::clamp(centre.x, free.x + reach, free.right() - reach);
    centre.y = std::clamp(centre.y, free.y + reach, free.bottom() - reach);
    return {centre.x, centre.y, scale, scale};
}

SymbolId LevelChrome::hintMarker() {
    // The mark shows for one second only, so it is large, outlined dark for light rooms and lit for
    // dark ones, and it pulses twice in that second: a ring beats, a wave runs out and a spark
    // turns.
    constexpr int PULSE = 15;
    const std::string glow = svg::hex(skin_.look.glow);
    // Three strokes on one circle: a dark one 4 units wider than the coloured one, which leaves an
    // edge of 2 on either side, then the colour, then a thin white line.
    const auto ring = [&](float radius, float width) {
        return svg::circle({}, radius,
                           fmt::format(R"(fill="none" stroke="#000" stroke-opacity=".5" )"
                                       R"(stroke-width="{:g}")",
                                       width + 4)) +
               svg::circle(
                   {}, radius,
                   fmt::format(R"(fill="none" stroke="{}" stroke-width="{:g}")", glow, width)) +
               svg::circle({}, radius, R"(fill="none" stroke="#fff" stroke-width="2")");
    };
    const std::string halo = svg::fadingGradient("halo", skin_.look.glow, 1) +
                             svg::circle({}, 42, R"x(fill="url(#halo)")x");
    const std::string beat = svg::circle({}, 27, R"(fill="#000" fill-opacity=".3")") + ring(27, 6);
    const std::string spark =
        svg::path("M0-21Q2.5-2.5 21 0Q2.5 2.5 0 21Q-2.5 2.5-21 0Q-2.5-2.5 0-21",
                  R"(fill="#fff" stroke="#000" stroke-opacity=".55" stroke-width="2")") +
        svg::circle({}, 4.5F, fmt::format(R"(fill="{}")", glow));
    // Tight boxes: the pulse's reach is counted from them.
    const Rect box = Rect::around({}, 84, 84);

    SymbolBuilder mark(PULSE);
    mark.autoplay();
    // Halo and beat end in the pose they began with, and peak on frame 8 of 15, so the loop has no
    // jump.
    mark.add(skin_.picture(halo, box))
        .key(1, {.scaleX = 0.8F, .scaleY = 0.8F, .alpha = 0.7F})
        .key(PULSE / 2 + 1, {.scaleX = 1.05F, .scaleY = 1.05F})
        .key(PULSE, {.scaleX = 0.8F, .scaleY = 0.8F, .alpha = 0.7F});
    // The wave does not return to its first size. It has faded to nothing by the last frame, which
    // hides the step back.
    mark.add(skin_.picture(ring(36, 5), box))
        .key(1, {.scaleX = 0.7F, .scaleY = 0.7F}, Ease::Out)
        .key(PULSE * 2 / 3, {.scaleX = 1.05F, .scaleY = 1.05F, .alpha = 0.8F}, Ease::Linear)
        .key(PULSE, {.scaleX = 1.18F, .scaleY = 1.18F, .alpha = 0});
    mark.add(skin_.picture(beat, Rect::around({}, 66, 66)))
        .key(1, {})
        .key(PULSE / 2 + 1, {.scaleX = 1.12F, .scaleY = 1.12F})
        .key(PULSE, {});
    // The spark has four equal points, so after a quarter turn it looks as it did at the start.
    mark.add(skin_.picture(spark, Rect::around({}, 46, 46)))
        .key(1, {}, Ease::Linear)
        .key(PULSE, {.rotation = 90});

    // The pulsing mark sits hidden inside an outer symbol. `mc` can be shown or hidden without
    // touching the pose given to the outer one.
    SymbolBuilder marker;
    marker.add(studio_.movie.add(mark), "mc").hidden();
    return studio_.movie.add(marker);
}

// Adds what play needs on all of its frames, then the ending. The inventory strip goes in first,
// so that the slots from addInventory lie over it.
void LevelChrome::addGameScreen(SymbolId items) {
    const std::string strip =
        svg::rect(STRIP.grown(1), 0, R"x(fill="url(#uiFace)")x") +
        svg::rect({STRIP.x - 1, 0, 4, STRIP.height}, 0, R"x(fill="url(#uiRim)")x");
    const PictureId stripPicture = skin_.picture(strip, STRIP, true);
    addInPlay(stripPicture);
    // The controller places the skin's clips at fixed points; these holders undo that.
    addInPlay(skin_.holder(), "zoomUI").at(-434.75F, -249.4F).inert();
    addInPlay(skin_.holder(), "mcGamePlayUiContainer").at(-318.25F, -136);
    addInPlay(skin_.holder(), "pauseMc");
    if (sheet_.options.publisherButton)
        addInPlay(skin_.link("game/castle"), "OSTWYN").at(bottomLink(7));
    if (sheet_.options.videoHelp) addVideoHelp();
    addTopRow();
    addInventory(items);
    addInPlay(items, "_tween1").hidden().inert();

    addEffects(studio_.movie);
    // The ending is the scene's last frame, whatever its number, so the frame count must be final
    // when this runs.
    scene_.label("cong", scene_.frameCount());
    // The room behind the ending keeps the inventory's column, empty, as the player knew the
    // screen; without it the room ends in a dark band.
    scene_.add(stripPicture).on(scene_.frameCount()).inert();
    scene_.add(skin_.holder(), "congUI").on(scene_.frameCount());
}

// The home button, the coin pill and the earn button start with the start screen, while the help
// and info buttons wait for play.
void LevelChrome::addTopRow() {
    scene_.add(skin_.glyphButton("game/house"), "Home_btn")
        .at(topButton(0))
        .during(START, lastPlayFrame());
    skin_.addCoinPill(scene_, COIN_PILL, START, lastPlayFrame());
    // The plus stands clear of the pill, so that no balance runs under it; a press on either opens
    // the earn-coins panel.
    const Rect plus = Rect::around({}, 22, 22);
    // The origin of the earn button is the middle of the plus, whose left edge is 2 units right of
    // the pill.
    const Point badge{COIN_PILL.right() + 2 + plus.width / 2, COIN_PILL.centre().y};
    SymbolBuilder earn;
    // In the badge's own coordinates, the touch area runs from 1 unit left of the pill to 2 units
    // right of the plus, and is 44 high although the plus is 22.
    earn.shape({COIN_PILL.x - badge.x - 1, -22, badge.x - COIN_PILL.x + plus.width / 2 + 3, 44});
    earn.add(skin_.picture(
        skin_.look.plate(plus, "uiAction") + glyph("plus", plus.grown(-6), skin_.look.bright),
        plus.grown(SHADOW_MARGIN)));
    scene_.add(studio_.movie.add(earn), "earnbtn").at(badge).during(START, lastPlayFrame());

    // Borrows the face and the touch area of a finished link to make a spoken button. This expects
    // the link's first child to be a picture: std::get throws if it holds anything else. The
    // symbol is copied, so adding more symbols to the movie cannot disturb it.
    const Symbol help = studio_.movie.movie()[skin_.link("game/help")];
    addInPlay(skin_.spoken(std::get<PictureId>(help.children.front().content),
                           Rect::enclosing(help.shape)),
              "helpbtn")
        .at(topButton(4) + Point{40, 0});

    const Rect card{96, 58, 520, 232};
    SymbolBuilder words;
    skin_.addCaption(words, "howToPlay", skin_.heading({156, 72, 400, 40}, 24));
    skin_.addCaption(words, "helpLook", skin_.body({126, 116, 460, 74}, 17));
    skin_.addCaption(words, "helpItems", skin_.body({126, 194, 460, 74}, 17));
    // The button is on both frames. Frame 2 adds the card with the instructions, which starts at y
    // = 58, below the top bar.
    SymbolBuilder info(2);
    info.add(skin_.link("info")).at(topButton(4));
    info.add(skin_.picture(skin_.look.panel(card), card.grown(SHADOW_MARGIN))).on(2);
    info.add(studio_.movie.add(words), "inform1").on(2).inert();
    addInPlay(studio_.movie.add(info), "infrm_btn");
}

void LevelChrome::addVideoHelp() {
    const Rect box{392, 442, 306, 35};
    SymbolBuilder panel;
    panel.add(skin_.picture(skin_.look.plate(box), box.grown(SHADOW_MARGIN)));
    panel.add(skin_.caption("videoHelp", skin_.body({404, 444, 164, 30}, 12)), "vtxt").inert();
    const auto [face, style] = skin_.buttonFace({"watch", 86, {}, true, 30});
    // The face is 30 units high but the touch area 40, which makes the small button easier to hit.
    panel.add(skin_.spoken(face, Rect::around({}, 86, 40), "watch", style), "backbtn").at(615, 460);
    panel.add(skin_.link("close"), "closebtn").at(679, 460);
    addInPlay(studio_.movie.add(panel), "vhelp");
}

// Builds the column in slots of 100 units and scales the whole to the stage: a height of 480 gives
// 0.6. First the item symbol is rebuilt with a larger touch area, then wells and items are laid
// into `mcContainer`, which goes inside `mcContent`.
void LevelChrome::addInventory(SymbolId items) {
    // Eight slots of 100 units fill the stage's height.
    constexpr float PITCH = 100;
    constexpr float SCALE = STAGE.height / (8 * PITCH);
    const Rect well = Rect::around({}, 88, 90);
    const PictureId wellPicture = skin_.picture(
        svg::rect(well, std::min(skin_.look.maxRadius, 12.F), R"(fill="#fff" fill-opacity=".1")") +
            skin_.look.well(well) + svg::circle({}, 42, R"x(fill="url(#uiGlow)" opacity=".22")x"),
        Rect::around({}, 92, PITCH));

    const Symbol slot = studio_.movie.movie()[items];
    // Keeps the frame count, so a frame number picks the same item here as in the original symbol.
    // Of each child, the content, the frames and the pose on its first frame are carried over, but
    // not its name or any later movement.
    SymbolBuilder slotBuilder(slot.frameCount);
    slotBuilder.shape(ITEM_BOX.grown(8));
    for (const Placement& child : slot.children)
        slotBuilder.add(child.content)
            .at(poseAt(child, child.firstFrame))
            .during(child.firstFrame, child.lastFrame);
    const SymbolId slotSymbol = studio_.movie.add(slotBuilder);

    SymbolBuilder container;
    // Slot 1 is centred at 50 and slot 8 at 750, before scaling.
    const auto centre = [](int number) {
        return Point{0, (static_cast<float>(number) - 0.5F) * PITCH};
    };
    for (int number = 1; number <= SLOT_COUNT; ++number)
        container.add(wellPicture).at(centre(number));
    // A second loop, so that the wells all lie beneath the items and none covers a neighbour's
    // item. Dividing by SCALE cancels the scale of the column: an item appears at 0.48 of its size
    // on the stage, however tall the slots are.
    for (int number = 1; number <= SLOT_COUNT; ++number)
        container.add(slotSymbol, "i" + std::to_string(number))
            .at(centre(number), 0.48F / SCALE)
            .hidden();
    SymbolBuilder content;
    content.add(studio_.movie.add(container), "mcContainer");
    addInPlay(studio_.movie.add(content), "mcContent").at(771, 0, SCALE);
}

}  // namespace lumora
