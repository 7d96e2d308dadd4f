#include "platform/timeline/painter.h"

#include <algorithm>

namespace lumora {
namespace {

void paintNode(const Node& node, Renderer& renderer, const Matrix& outer, float outerAlpha) {
    const float alpha = outerAlpha * node.pose.alpha;
    if (!node.visible || alpha <= 0) return;
    const Matrix matrix = outer * node.pose.matrix();
    const bool masked = node.symbol && node.symbol->mask;

    if (node.filter) renderer.beginFilter(*node.filter);
    if (masked) renderer.beginMask(matrix.apply(*node.symbol->mask));
    if (node.picture && matrix.apply((*node.movie)[*node.picture].bounds).overlaps(STAGE))
        renderer.picture(node.movie, *node.picture, matrix, alpha);
    if (node.text && !node.text->text.empty()) renderer.text(*node.text, matrix, alpha);
    for (const auto& child : node.children) paintNode(*child, renderer, matrix, alpha);
    if (masked) renderer.endMask();
    if (node.filter) renderer.endFilter();
}

/// Finds the pictures of frames that are not shown yet, from the movie alone.
class Lookahead {
public:
    explicit Lookahead(Renderer& renderer) : renderer_(renderer) {}

    void otherFrames(const Node& node, const Matrix& matrix) const {
        if (node.anticipated) return;
        for (const Placement& child : node.symbol->children) {
            if (!livesOn(child, node.frame)) visit(node.movie, child, child.firstFrame, matrix);
        }
    }

    void anticipated(const Node& node, const Matrix& matrix) const {
        if (!node.anticipated) return;
        for (const std::string& name : *node.anticipated) {
            const auto label = std::ranges::find(node.symbol->labels, name, &Label::name);
            if (label == node.symbol->labels.end()) continue;
            for (const Placement& child : node.symbol->children) {
                if (livesOn(child, label->frame) && !livesOn(child, node.frame))
                    visit(node.movie, child, label->frame, matrix);
            }
        }
    }

private:
    void visit(const std::shared_ptr<const Movie>& movie, const Placement& placement, int frame,
               const Matrix& outer) const {
        // What grows is asked for at its full size.
        Pose pose = poseAt(placement, frame);
        for (const Key& key : placement.keys) {
            if (key.pose.scaleX * key.pose.scaleY > pose.scaleX * pose.scaleY) pose = key.pose;
        }
        const Matrix matrix = outer * pose.matrix();
        if (const auto* picture = std::get_if<PictureId>(&placement.content)) {
            renderer_.picture(movie, *picture, matrix, 1);
        } else if (const auto* symbol = std::get_if<SymbolId>(&placement.content)) {
            for (const Placement& child : (*movie)[*symbol].children) {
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
    if (node.symbol) visit(node, matrix);
    for (const auto& child : node.children) forShownClips(*child, matrix, visit);
}

}  // namespace

void paint(const Node& root, Renderer& renderer) {
    paintNode(root, renderer, {}, 1);
}

void paintUpcoming(const Node& root, Renderer& renderer) {
    const Lookahead ahead(renderer);
    forShownClips(root, {},
                  [&](const Node& node, const Matrix& at) { ahead.anticipated(node, at); });
    forShownClips(root, {},
                  [&](const Node& node, const Matrix& at) { ahead.otherFrames(node, at); });
}

}  // namespace lumora
