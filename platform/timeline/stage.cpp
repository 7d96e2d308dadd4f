/*
 * Passes input, time and drawing on to one World, which holds all the state, and builds new clips
 * as nodes of that world. The owner feeds in the pointer, calls advance to run what has fallen
 * due, and draws when that returns true. Questions about coming screens are answered from the
 * root's tree.
 */
#include "platform/timeline/stage.h"

#include <utility>

#include "platform/timeline/painter.h"
#include "platform/timeline/world.h"

namespace lumora {

namespace {

// Gives nothing when no press is under way, when it hit no clip, or when the clip it hit has been
// destroyed.
std::optional<Arrival> pressedArrivalIn(const World& world) {
    const std::shared_ptr<Node> pressed = world.pressedTarget();
    return pressed ? pressedArrival(*world.root, *pressed) : std::nullopt;
}

}  // namespace

Stage::Stage(const Clock& clock) : world_(std::make_unique<World>(clock)) {}

Stage::~Stage() = default;

Clip Stage::root() const {
    return Clip(world_->root);
}

OwnedClip Stage::createEmpty(std::string name) {
    const auto node = std::make_shared<Node>(*world_);
    node->name = std::move(name);
    return OwnedClip(Clip(node));
}

OwnedClip Stage::create(std::shared_ptr<const Movie> movie, SymbolId symbol, std::string name) {
    OwnedClip clip = createEmpty(std::move(name));
    const auto node = clip.lock();
    node->movie = std::move(movie);
    // The parameter has been moved from by now, so the symbol is looked up through the node's own
    // movie.
    node->instantiate((*node->movie)[symbol]);
    node->arrive();
    return clip;
}

OwnedClip Stage::create(std::shared_ptr<const Movie> movie, std::string_view className,
                        std::string name) {
    const auto symbol = movie ? movie->findClass(className) : std::nullopt;
    return symbol ? create(std::move(movie), *symbol, std::move(name)) : OwnedClip();
}

bool Stage::advance() {
    world_->catchUp();
    // Reading the flag clears it, so a result that is ignored loses that redraw.
    return std::exchange(world_->dirty, false);
}

std::optional<Milliseconds> Stage::nextWake() const {
    return world_->nextWake();
}

bool Stage::atRest() const {
    return world_->atRest();
}

void Stage::pointerDown(Point position) {
    // A press still open is ended first, so that its clips hear LetGo before the next Press.
    pointerLost();
    world_->pointerDown(position);
}

void Stage::pointerMove(Point position) {
    world_->pointerMove(position);
}

void Stage::pointerUp(Point position) {
    world_->pointerUp(position);
}

void Stage::pointerLost() {
    if (world_->pressing()) world_->pointerUp({-10000, -10000});
}

Point Stage::pointer() const {
    return world_->pointer;
}

Clip Stage::hitAt(Point position) const {
    Node* node = world_->hitAt(position);
    return node ? Clip(node->weak_from_this()) : Clip();
}

bool Stage::wantsHandCursor() const {
    // Asks the parents too, so a scrollbar's hand cursor also shows over its thumb.
    for (const Node* node = world_->hitAt(world_->pointer); node; node = node->parent) {
        if (node->handCursor) return true;
    }
    return false;
}

void Stage::draw(Renderer& renderer) {
    paint(*world_->root, renderer);
}

void Stage::drawUpcoming(Renderer& renderer) const {
    paintUpcoming(*world_->root, renderer);
}

std::uint64_t Stage::screen() const {
    return screenOf(*world_->root);
}

std::vector<std::uint64_t> Stage::upcomingScreens() const {
    // The prefix is needed because the member hides the free function of the same name.
    return lumora::upcomingScreens(*world_->root);
}

std::optional<std::uint64_t> Stage::pressLeadsTo() const {
    const std::optional<Arrival> arrival = pressedArrivalIn(*world_);
    return arrival ? std::optional(screenOf(*world_->root, arrival)) : std::nullopt;
}

void Stage::drawPressLeadsTo(Renderer& renderer) const {
    if (const std::optional<Arrival> arrival = pressedArrivalIn(*world_))
        paintArrival(*world_->root, *arrival, renderer);
}

unsigned Stage::upcomingVersion() const {
    return world_->upcomingVersion;
}

unsigned Stage::pastEnded() const {
    return world_->pastEnded;
}

}  // namespace lumora
