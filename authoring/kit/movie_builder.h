#pragma once

#include <map>
#include <string>

#include "platform/timeline/movie.h"

namespace lumora {

/// Fills a symbol with children, back to front.
class SymbolBuilder {
public:
    /// Sets up the child just added: `symbol.add(key, "q1").at(10, 20).during(1, 2)`.
    class Child {
    public:
        Child(Symbol& symbol, std::size_t index) : symbol_(symbol), index_(index) {}
        Child& at(float x, float y, float scale = 1) { return at(Pose{x, y, scale, scale}); }
        Child& at(Point p, float scale = 1) { return at(p.x, p.y, scale); }
        Child& at(const Pose& pose);
        /// Adds a key of its motion; keys are added in frame order.
        Child& key(int frame, const Pose& pose, Ease ease = Ease::InOut);
        /// Without this, a child lives on every frame.
        Child& during(int firstFrame, int lastFrame);
        Child& on(int frame) { return during(frame, frame); }
        Child& hidden();
        /// Lets the pointer through.
        Child& inert();
        const Placement& placed() const { return symbol_.children[index_]; }

    private:
        Placement& placement() { return symbol_.children[index_]; }
        Symbol& symbol_;
        std::size_t index_;
    };

    explicit SymbolBuilder(int frameCount = 1) { symbol_.frameCount = frameCount; }

    Child add(std::variant<PictureId, SymbolId, Text> content, std::string name = {});
    /// Adds a child behind all the others. The children added before it move up one.
    Child addBehind(std::variant<PictureId, SymbolId, Text> content);
    /// Labels are added in frame order.
    SymbolBuilder& label(std::string name, int frame);
    SymbolBuilder& shape(const Rect& box);
    SymbolBuilder& shape(std::vector<Point> polygon);
    SymbolBuilder& mask(const Rect& box);
    SymbolBuilder& autoplay();
    SymbolBuilder& className(std::string name);

    int frameCount() const { return symbol_.frameCount; }
    const Symbol& symbol() const { return symbol_; }

private:
    Symbol symbol_;
};

/// Collects a movie. Equal documents and pictures are stored once.
class MovieBuilder {
public:
    /// A window on SVG markup: what would stand inside an <svg> element, with its icons resolved.
    PictureId picture(const std::string& markup, const Rect& bounds, bool opaque = false,
                      std::uint8_t shrink = 1);
    /// A window on a document already stored.
    PictureId picture(const Picture& picture);
    SymbolId add(const SymbolBuilder& symbol);
    SymbolId add(Symbol symbol);
    /// A clip of one frame that shows just this picture.
    SymbolId still(PictureId picture);
    void sound(std::string className, Bytes wav);

    const Movie& movie() const { return movie_; }
    Movie finish(SymbolId root) &&;

private:
    Movie movie_;
    std::map<std::string, std::uint32_t> documents_;
};

}  // namespace lumora
