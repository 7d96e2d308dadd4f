/*
 * Feeds arbitrary bytes to the movie reader and plays whatever it accepts. Input that starts with
 * the file header is read as it stands; other input is taken for a movie's body and is packed into
 * a well-formed file first. The seeds come in both forms, so changes can reach the outer file as
 * well as the contents. A movie that was read is then pressed, drawn and advanced, since a file
 * can be well formed and still ask for something odd in play.
 */
#include <zstd.h>

#include <algorithm>

#include "platform/raster/camera.h"
#include "platform/timeline/movie_file.h"
#include "tests/soak/fuzz_targets.h"
#include "tests/support/built_files.h"

namespace lumora {
namespace {

constexpr std::array<std::uint8_t, 5> HEADER{'L', 'U', 'M', 'V', 2};
constexpr int FRAMES_VISITED = 4;
const std::string SQUARE = R"(<rect width="90" height="60" fill="#c84"/>)";

/// Hardly any change to a file gets past its checksum, so the changes are made inside the frame.
Bytes packed(FuzzInput body) {
    // The bound is zstd's worst case for this size, so the compression cannot run out of room. The
    // file is then cut to the length that was really written.
    Bytes file(HEADER.size() + ZSTD_compressBound(body.size()));
    std::ranges::copy(HEADER, file.begin());
    file.resize(HEADER.size() + ZSTD_compress(&file[HEADER.size()], file.size() - HEADER.size(),
                                              body.data(), body.size(), 1));
    return file;
}

// Undoes `packed`, but only for files fresh from `writeMovie`: the header is skipped unread, and
// the frame has to state the size of its content.
Bytes unpacked(FuzzInput file) {
    const FuzzInput frame = file.subspan(HEADER.size());
    Bytes body(ZSTD_getFrameContentSize(frame.data(), frame.size()));
    ZSTD_decompress(body.data(), body.size(), frame.data(), frame.size());
    return body;
}

void exercise(const std::shared_ptr<const Movie>& movie) {
    // Declared before the stage that uses it, so that it is destroyed after it.
    ManualClock clock;
    Stage stage(clock);
    const OwnedClip root = stage.create(movie, movie->root);
    stage.root().addChild(root);
    const Clip scene = root.find("gamecontainer.gameMc");
    // Movies without a clip at that path are tried from their root.
    const Clip clip = scene ? scene : Clip(root);
    Camera camera({80, 48});
    for (int visit = 0; visit < FRAMES_VISITED; ++visit) {
        // Spreads the visits over the clip: 8 frames give 1, 3, 5 and 7, while 2 frames give 1, 1,
        // 2 and 2. Dividing before multiplying would lose most of these.
        clip.gotoAndPlay(1 + visit * clip.totalFrames() / FRAMES_VISITED);
        for (const Point point : {STAGE.centre(), clip.bounds().centre()}) {
            stage.pointerDown(point);
            stage.pointerUp(point);
        }
        // Drawn before the clock moves on, and only for the sake of drawing, as the picture is not
        // looked at.
        camera.shoot(stage);
        clock.advance(FRAME_TIME);
        stage.advance();
    }
}

bool run(FuzzInput input) {
    // The length is tested first, because `first` may not ask for more bytes than there are.
    const bool isFile =
        input.size() >= HEADER.size() && std::ranges::equal(input.first(HEADER.size()), HEADER);
    const auto result = isFile ? readMovie(input) : readMovie(packed(input));
    // The other alternative is a refusal, which is an ordinary outcome here and only makes the
    // result false.
    const auto* movie = std::get_if<0>(&result);
    if (movie) exercise(*movie);
    return movie != nullptr;
}

/// One of everything that the format has.
Movie sampler() {
    const Rect box{0, 0, 90, 60};
    const Symbol button{
        .className = "button",
        .frameCount = 2,
        .children = {{.content = PictureId{0}, .lastFrame = 2},
                     {.name = "text", .content = Text{.text = "Go", .box = box, .outline = 0}}},
        .shape = {{0, 0}, {90, 0}, {0, 60}},
        .autoplay = true};
    const Placement moving{.name = "button",
                           .content = SymbolId{0},
                           .lastFrame = 8,
                           .keys = {{1, {380, 220}}, {8, {10, 10, 2, 2, 45, 0.5F}}}};
    // The ids are places in these lists: the root is symbol 1, which holds the button, symbol 0,
    // which shows picture 0. Reordering a list means changing the ids with it.
    return {
        .documents = {SQUARE},
        .pictures = {{0, box, true, 2}},
        .symbols = {button,
                    {.frameCount = 8, .labels = {{"end", 8}}, .children = {moving}, .mask = STAGE}},
        .sounds = {{"click", {1, 2, 3}}},
        .root = SymbolId{1}};
}

/// A built movie less its art and sounds, which would take up nearly every change.
Movie skeletonOf(const std::filesystem::path& file) {
    // Copied because the reader gives a movie that cannot be changed. A file that was not built or
    // does not parse throws here.
    Movie movie = *std::get<0>(readMovie(readBuiltFile(file).value()));
    // The documents are replaced and not removed, so their number stays the same and references by
    // position still hold.
    std::ranges::fill(movie.documents, SQUARE);
    movie.sounds.clear();
    return movie;
}

std::vector<Bytes> seeds() {
    return {writeMovie(sampler()), unpacked(writeMovie(sampler())),
            unpacked(writeMovie(skeletonOf("www/Android/Ads/ingame1.lum"))),
            unpacked(writeMovie(skeletonOf("package/Asset/orrin1.lum")))};
}

}  // namespace

FuzzTarget movieTarget() {
    return {run, seeds};
}

}  // namespace lumora
