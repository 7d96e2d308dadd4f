/*
 * Assembles a Movie step by step. A SymbolBuilder fills one symbol, and the Child that add returns
 * edits the new placement through chained calls; MovieBuilder then takes symbols, pictures and
 * sounds into its movie. The ids it hands out are positions in lists that only grow, so an id
 * stays good until finish moves the movie out.
 */
#include "authoring/kit/movie_builder.h"

#include <algorithm>

#include "authoring/kit/quick_svg.h"

namespace lumora {

SymbolBuilder::Child& SymbolBuilder::Child::at(const Pose& pose) {
    // Replaces all the keys set so far, so in a chain at has to come before key.
    placement().keys = {Key{.pose = pose}};
    return *this;
}

SymbolBuilder::Child& SymbolBuilder::Child::key(int frame, const Pose& pose, Ease ease) {
    placement().keys.push_back({frame, pose, ease});
    return *this;
}

SymbolBuilder::Child& SymbolBuilder::Child::during(int firstFrame, int lastFrame) {
    placement().firstFrame = firstFrame;
    placement().lastFrame = lastFrame;
    return *this;
}

SymbolBuilder::Child& SymbolBuilder::Child::hidden() {
    placement().visible = false;
    return *this;
}

SymbolBuilder::Child& SymbolBuilder::Child::inert() {
    placement().takesInput = false;
    return *this;
}

SymbolBuilder::Child SymbolBuilder::add(std::variant<PictureId, SymbolId, Text> content,
                                        std::string name) {
    // Until during is called, the child's last frame is the frame count of the symbol.
    symbol_.children.push_back(
        {.name = std::move(name), .content = std::move(content), .lastFrame = symbol_.frameCount});
    return {symbol_, symbol_.children.size() - 1};
}

SymbolBuilder::Child SymbolBuilder::addBehind(std::variant<PictureId, SymbolId, Text> content) {
    // A Child obtained earlier keeps its old index, which now belongs to its neighbour behind, so
    // finish setting up the others before this call.
    symbol_.children.insert(symbol_.children.begin(),
                            {.content = std::move(content), .lastFrame = symbol_.frameCount});
    return {symbol_, 0};
}

SymbolBuilder& SymbolBuilder::label(std::string name, int frame) {
    symbol_.labels.push_back({std::move(name), frame});
    return *this;
}

SymbolBuilder& SymbolBuilder::shape(const Rect& box) {
    return shape(std::vector<Point>{
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
}

SymbolBuilder& SymbolBuilder::shape(std::vector<Point> polygon) {
    symbol_.shape = std::move(polygon);
    return *this;
}

SymbolBuilder& SymbolBuilder::mask(const Rect& box) {
    symbol_.mask = box;
    return *this;
}

SymbolBuilder& SymbolBuilder::autoplay() {
    symbol_.autoplay = true;
    return *this;
}

SymbolBuilder& SymbolBuilder::className(std::string name) {
    symbol_.className = std::move(name);
    return *this;
}

PictureId MovieBuilder::picture(const std::string& markup, const Rect& bounds, bool opaque,
                                std::uint8_t shrink) {
    // The key is the markup as given, before quickToDraw, so equal markup is rewritten only once.
    // The size before the push is the index that a new document gets.
    const auto [document, isNew] =
        documents_.try_emplace(markup, static_cast<std::uint32_t>(movie_.documents.size()));
    if (isNew) movie_.documents.push_back(quickToDraw(markup));

    return picture(Picture{document->second, bounds, opaque, shrink});
}

PictureId MovieBuilder::picture(const Picture& picture) {
    const auto same = std::ranges::find_if(movie_.pictures, [&](const Picture& stored) {
        return stored.document == picture.document && stored.bounds == picture.bounds &&
               stored.opaque == picture.opaque && stored.shrink == picture.shrink;
    });
    // With no match the distance equals the count, which is the position that the new picture is
    // about to take. It is worked out before push_back, which may invalidate the iterator.
    const auto id = static_cast<PictureId>(same - movie_.pictures.begin());
    if (same == movie_.pictures.end()) movie_.pictures.push_back(picture);
    return id;
}

SymbolId MovieBuilder::add(const SymbolBuilder& symbol) {
    // The symbol is copied, so later changes to the builder do not reach the movie.
    return add(symbol.symbol());
}

SymbolId MovieBuilder::add(Symbol symbol) {
    movie_.symbols.push_back(std::move(symbol));
    return static_cast<SymbolId>(movie_.symbols.size() - 1);
}

SymbolId MovieBuilder::still(PictureId picture) {
    SymbolBuilder symbol;
    symbol.add(picture);
    return add(symbol);
}

void MovieBuilder::sound(std::string className, Bytes wav) {
    movie_.sounds.insert_or_assign(std::move(className), std::move(wav));
}

Movie MovieBuilder::finish(SymbolId root) && {
    // The movie is moved out, which leaves the builder spent; hence the call works only on an
    // rvalue.
    movie_.root = root;
    return std::move(movie_);
}

}  // namespace lumora
