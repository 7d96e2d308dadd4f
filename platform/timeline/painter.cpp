/*
 * Walks the node tree to paint it as it is, to paint it as it would be after one clip changes
 * frame, and to ask the renderer for pictures that may be needed soon. An Arrival, a clip and a
 * target frame, links these: `pressedArrival` finds one, `paintArrival` paints it and `screenOf`
 * gives it a key. Nodes supply the live state, and the movie's placements stand in for children
 * that do not exist yet. Nothing here changes a node, so upcoming frames are worked out without
 * entering them.
 */
#include "platform/timeline/painter.h"

#include <algorithm>

namespace lumora {
namespace {

void paintChildrenAt(const Node& node, int frame, Renderer& renderer, const Matrix& matrix,
                     float alpha);

/// With `instead`, one clip is painted as on another frame.
void paintNode(const Node& node, Renderer& renderer, const Matrix& outer, float outerAlpha,
               Arrival instead = {}) {
    const float alpha = outerAlpha * node.pose.alpha;
    // Leaves before any filter or mask begins, so that each begin below meets its end.
    if (!node.visible || alpha <= 0) return;
    const Matrix matrix = outer * node.pose.matrix();
    const bool masked = node.symbol && node.symbol->mask;

    if (node.filter) renderer.beginFilter(*node.filter);
    if (masked) renderer.beginMask(matrix.apply(*node.symbol->mask));
    // A picture whose box misses the stage is not sent to the renderer.
    if (node.picture && matrix.apply((*node.movie)[*node.picture].bounds).overlaps(STAGE))
        renderer.picture(node.movie, *node.picture, matrix, alpha);
    if (node.text && !node.text->text.empty()) renderer.text(*node.text, matrix, alpha);
    if (instead.node == &node) {
        // The clip's own pose, mask and filter stay as they are; only its children are taken from
        // the other frame. `instead` is not handed further down, as its clip has been found.
        paintChildrenAt(node, instead.frame, renderer, matrix, alpha);
    } else {
        for (const auto& child : node.children) paintNode(*child, renderer, matrix, alpha, instead);
    }
    if (masked) renderer.endMask();
    if (node.filter) renderer.endFilter();
}

/// Paints a placement as it first appears, before any script has changed it.
void paintFresh(const std::shared_ptr<const Movie>& movie, const Placement& placement, int frame,
                Renderer& renderer, const Matrix& outer, float outerAlpha) {
    const Pose pose = poseAt(placement, frame);
    const float alpha = outerAlpha * pose.alpha;
    if (!placement.visible || alpha <= 0) return;
    const Matrix matrix = outer * pose.matrix();
    if (const auto* picture = std::get_if<PictureId>(&placement.content)) {
        if (matrix.apply((*movie)[*picture].bounds).overlaps(STAGE))
            renderer.picture(movie, *picture, matrix, alpha);
    } else if (const auto* text = std::get_if<Text>(&placement.content)) {
        if (!text->text.empty()) renderer.text(*text, matrix, alpha);
    } else {
        const Symbol& symbol = (*movie)[std::get<SymbolId>(placement.content)];
        if (symbol.mask) renderer.beginMask(matrix.apply(*symbol.mask));
        for (const Placement& child : symbol.children) {
            // A new instance starts on its own frame 1, whichever frame of the parent it appears
            // on, just as `Node::instantiate` has it.
            if (livesOn(child, 1)) paintFresh(movie, child, 1, renderer, matrix, alpha);
        }
        if (symbol.mask) renderer.endMask();
    }
}

/// The children of a clip as they would be on another frame: what stays keeps its state, and what
/// comes is as the movie has it.
void paintChildrenAt(const Node& node, int frame, Renderer& renderer, const Matrix& matrix,
                     float alpha) {
    auto live = node.children.begin();
    // Merges two lists ordered by depth, the live children and the placements, using one iterator
    // that only moves forward. With live depths 0, 2 and 5 and a newcomer at 1 among five
    // placements, the order is 0, 1, 2, 5.
    const auto paintLiveBelow = [&](std::size_t depth) {
        for (; live != node.children.end() && (*live)->depth < depth; ++live) {
            const Node& child = **live;
            // Children without a placement are not governed by the timeline and stay on every
            // frame.
            if (!child.placement || livesOn(*child.placement, frame))
                paintNode(child, renderer, matrix, alpha);
        }
    };
    const std::vector<Placement>& placements = node.symbol->children;
    for (std::size_t depth = 0; depth < placements.size(); ++depth) {
        paintLiveBelow(depth);
        const Placement& placement = placements[depth];
        // A placement that also spans the current frame is not painted afresh: either its child is
        // among the live ones, or a script has removed it and entering the frame would not bring
        // it back.
        if (livesOn(placement, frame) && !livesOn(placement, node.frame))
            paintFresh(node.movie, placement, frame, renderer, matrix, alpha);
    }
    // Paints what lies above the last placement, such as clips attached on top.
    paintLiveBelow(SIZE_MAX);
}

/// Finds the pictures of frames that are not shown yet, from the movie alone.
class Lookahead {
public:
    explicit Lookahead(Renderer& renderer) : renderer_(renderer) {}

    void otherFrames(const Node& node, const Matrix& matrix) const {
        // Clips with a list of anticipated labels are left to `anticipated`, so the two methods
        // split the clips between them.
        if (node.anticipated) return;
        for (const Placement& child : node.symbol->children) {
            if (!livesOn(child, node.frame)) visit(node.movie, child, child.firstFrame, matrix);
        }
    }

    void anticipated(const Node& node, const Matrix& matrix) const {
        if (!node.anticipated) return;
        const auto mayShow = [&node](const std::string& name) {
            return !name.empty() && std::ranges::find(node.mayShow, name) != node.mayShow.end();
        };
        // These children exist already and need no change of frame, only to be made visible, so
        // they are asked for ahead of the labels.
        for (const auto& child : node.children) {
            if (!child->visible && mayShow(child->name)) live(*child, matrix);
        }
        for (const std::string& name : *node.anticipated) {
            const auto label = std::ranges::find(node.symbol->labels, name, &Label::name);
            // A name with no such label in the symbol is passed over.
            if (label == node.symbol->labels.end()) continue;
            for (const Placement& child : node.symbol->children) {
                if (livesOn(child, label->frame) && !livesOn(child, node.frame))
                    visit(node.movie, child, label->frame, matrix, mayShow(child.name));
            }
        }
    }

private:
    /// A clip on the stage, as it would look if it were shown.
    void live(const Node& node, const Matrix& outer) const {
        const Matrix matrix = outer * node.pose.matrix();
        if (node.picture) renderer_.picture(node.movie, *node.picture, matrix, 1);
        for (const auto& child : node.children) {
            // The clip that the walk starts from is hidden and taken anyway, but a hidden clip
            // inside it is left out.
            if (child->visible) live(*child, matrix);
        }
    }

    void visit(const std::shared_ptr<const Movie>& movie, const Placement& placement, int frame,
               const Matrix& outer, bool shownAnyway = false) const {
        // What starts hidden waits for a script to show it, a step beyond the frame's arrival.
        if (!placement.visible && !shownAnyway) return;
        // What grows is asked for at its full size.
        Pose pose = poseAt(placement, frame);
        // Size is compared by area: from a pose of 1 by 1, keys of 2 by 1 and 1.5 by 1.5 have
        // areas 2 and 2.25, so the second is used.
        for (const Key& key : placement.keys) {
            if (key.pose.scaleX * key.pose.scaleY > pose.scaleX * pose.scaleY) pose = key.pose;
        }
        const Matrix matrix = outer * pose.matrix();
        if (const auto* picture = std::get_if<PictureId>(&placement.content)) {
            // Asked for at full alpha and without the stage test, so a picture that fades or
            // slides in is included.
            renderer_.picture(movie, *picture, matrix, 1);
        } else if (const auto* symbol = std::get_if<SymbolId>(&placement.content)) {
            for (const Placement& child : (*movie)[*symbol].children) {
                // `shownAnyway` is not passed on, so it lifts the hidden state of the outer
                // placement alone.
                if (livesOn(child, 1)) visit(movie, child, 1, matrix);
            }
        }
    }

    Renderer& renderer_;
};

template <class Visit>
void forShownClips(const Node& node, const Matrix& outer, Visit visit) {
    if (!node.visible) return;
    const Matrix matrix = outer * node.pose.matrix();
    // Parents come before their children, and the matrix already includes the clip's own pose.
    // Pictures and texts have no symbol and are skipped, so a visitor may use `node.symbol`
    // freely.
    if (node.symbol) visit(node, matrix);
    for (const auto& child : node.children) forShownClips(*child, matrix, visit);
}

}  // namespace

std::optional<Arrival> pressedArrival(const Node& root, const Node& pressed) {
    std::optional<Arrival> found;
    forShownClips(root, {}, [&](const Node& node, const Matrix&) {
        // The walk cannot stop early, so once an arrival is found the remaining clips are passed
        // over. The first clip in tree order wins.
        if (!node.anticipated || found) return;
        // Climbs from the pressed clip: if a nameless icon sits in a button whose name is an
        // anticipated label, the icon is skipped and the button matches.
        for (const Node* named = &pressed; named && !found; named = named->parent) {
            const auto leads = node.pressesLeadTo.find(named->name);
            const std::string& name =
                leads == node.pressesLeadTo.end() ? named->name : leads->second;
            if (name.empty() ||
                std::ranges::find(*node.anticipated, name) == node.anticipated->end())
                continue;
            const auto label = std::ranges::find(node.symbol->labels, name, &Label::name);
            // A label on the current frame leads nowhere new, so the climb goes on to the parent.
            if (label != node.symbol->labels.end() && label->frame != node.frame)
                found = Arrival{&node, label->frame};
        }
    });
    return found;
}

std::uint64_t screenOf(const Node& root, const std::optional<Arrival>& arrival) {
    // FNV-1a over the serial and frame of each clip that anticipates.
    std::uint64_t key = 1469598103934665603U;
    forShownClips(root, {}, [&](const Node& node, const Matrix&) {
        if (!node.anticipated) return;
        // Putting the target frame in place of the current one gives the key that the screen will
        // have after the arrival, as long as the same clips still anticipate. Keys can thus be
        // compared before and after.
        const int frame = arrival && arrival->node == &node ? arrival->frame : node.frame;
        for (const auto part : {node.serial, static_cast<std::uint64_t>(frame)})
            key = (key ^ part) * 1099511628211U;
    });
    return key;
}

std::vector<std::uint64_t> upcomingScreens(const Node& root) {
    std::vector<std::uint64_t> screens;
    forShownClips(root, {}, [&](const Node& node, const Matrix&) {
        if (!node.anticipated) return;
        // Each key changes one clip and leaves the others as they are: clips with 2 and 3 usable
        // labels give 5 keys, not 6 pairs. Unknown labels and those on the current frame add none,
        // so positions here need not match positions in the list.
        for (const std::string& name : *node.anticipated) {
            const auto label = std::ranges::find(node.symbol->labels, name, &Label::name);
            if (label != node.symbol->labels.end() && label->frame != node.frame)
                screens.push_back(screenOf(root, Arrival{&node, label->frame}));
        }
    });
    return screens;
}

void paintArrival(const Node& root, const Arrival& arrival, Renderer& renderer) {
    paintNode(root, renderer, {}, 1, arrival);
}

void paint(const Node& root, Renderer& renderer) {
    paintNode(root, renderer, {}, 1);
}

void paintUpcoming(const Node& root, Renderer& renderer) {
    const Lookahead ahead(renderer);
    // Two full walks instead of one, so that the anticipated pictures of the whole tree are asked
    // for before those of any other frame.
    forShownClips(root, {},
                  [&](const Node& node, const Matrix& at) { ahead.anticipated(node, at); });
    forShownClips(root, {},
                  [&](const Node& node, const Matrix& at) { ahead.otherFrames(node, at); });
}

}  // namespace lumora
