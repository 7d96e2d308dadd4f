/*
 * Turns an annotated SVG drawing into a prop and works out how its parts stand while it opens.
 * Loading walks the root's children from back to front and sorts them into definitions, moving
 * parts and marker boxes. Markers are bound to the parts that carry them only after the walk, so a
 * marker may name a part drawn later. Poses come from one interpolation over the opening, which
 * the still picture asks for at share 0.
 */
#include "authoring/level/prop.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "authoring/level/svg_source.h"

namespace lumora {
namespace {

/// Reads terms such as "x:10 r:-30 a:0".
Pose poseOf(pugi::xml_attribute attribute, const std::string& file) {
    static const std::map<std::string, float Pose::*> TERMS{
        {"x", &Pose::x},       {"y", &Pose::y},       {"r", &Pose::rotation},
        {"sx", &Pose::scaleX}, {"sy", &Pose::scaleY}, {"a", &Pose::alpha}};
    // Terms that are not given leave the defaults of the Pose in place.
    Pose pose;
    for (const std::string& term : wordsOf(attribute)) {
        const auto colon = term.find(':');
        const auto found = TERMS.find(term.substr(0, colon));
        if (found == TERMS.end()) throw AuthoringError(file + ": unknown motion " + term);
        pose.*found->second = std::stof(term.substr(colon + 1));
    }
    return pose;
}

Motion motionOf(pugi::xml_node part, const std::string& file) {
    Motion motion{.shut = poseOf(part.attribute("data-shut"), file),
                  .open = poseOf(part.attribute("data-open"), file)};
    if (part.attribute("data-via")) motion.via = poseOf(part.attribute("data-via"), file);
    std::istringstream(part.attribute("data-pivot").value()) >> motion.pivot.x >> motion.pivot.y;
    // Without `data-time` the part moves during the whole opening, from 0 to 1.
    std::istringstream(part.attribute("data-time").as_string("0 1")) >> motion.begin >> motion.end;
    return motion;
}

}  // namespace

bool includes(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool shareAny(const Names& some, const Names& others) {
    return std::ranges::find_first_of(some, others) != some.end();
}

// Only the position goes through the matrix; scales and opacities multiply and rotations add. An
// `inner` that was itself turned inside an unevenly scaled `outer` would come out skewed, which
// these six values cannot express.
Pose within(const Pose& outer, const Pose& inner) {
    const Point at = outer.matrix().apply(Point{inner.x, inner.y});
    return {at.x,
            at.y,
            outer.scaleX * inner.scaleX,
            outer.scaleY * inner.scaleY,
            outer.rotation + inner.rotation,
            outer.alpha * inner.alpha};
}

bool Motion::swings() const {
    // Along one axis only, and smaller: a door narrows as it swings, a flap shortens.
    const bool acrossOnly = (shut.scaleX != open.scaleX) != (shut.scaleY != open.scaleY);
    // Magnitudes are compared, so a front that goes from 1 to -0.3 still counts as narrower; its
    // change of sign is what marks it as overturned and allows it to fade.
    const bool smaller = std::abs(open.scaleX) < std::abs(shut.scaleX) ||
                         std::abs(open.scaleY) < std::abs(shut.scaleY);
    // A front swung wide turns past edge on and hands over to its back, which is drawn apart.
    const bool overturned = open.scaleX * shut.scaleX < 0 || open.scaleY * shut.scaleY < 0;
    return !via && shut.alpha == 1 && (open.alpha == 1 || overturned) &&
           shut.rotation == open.rotation && shut.x == open.x && shut.y == open.y && acrossOnly &&
           smaller;
}

Pose Motion::at(float share) const {
    // A part has its own window within the opening: with begin 0.5 and end 1, share 0.75 gives
    // time 0.5, and outside the window the part holds its first or last pose. The lower bound
    // keeps a window of no length from dividing by zero.
    const float time = std::clamp((share - begin) / std::max(end - begin, 0.001f), 0.f, 1.f);
    // With a `via`, each half of the time has its own easing: time 0.75 passes 0.5 to the second
    // one.
    Pose pose = !via          ? mix(shut, open, eased(Ease::InOut, time))
                : time < 0.5f ? mix(shut, *via, eased(Ease::InOut, 2 * time))
                              : mix(*via, open, eased(Ease::InOut, 2 * time - 1));
    // Shifting by the pivot and back inside the pose keeps the pivot in place. With pivot x 100
    // and scale 0.2, the origin lands at 100 - 20 = 80, and the point at 100 stays at 80 + 20 =
    // 100.
    pose.x += pivot.x;
    pose.y += pivot.y;
    return within(pose, {-pivot.x, -pivot.y});
}

Prop Prop::load(const ArtLibrary& art, const std::string& file) {
    const pugi::xml_document document = readSvg(art, file);
    const pugi::xml_node root = document.child("svg");
    Prop prop{.name = std::filesystem::path(file).stem(),
              .mounts = wordsOf(root.attribute("data-mount")),
              .uses = wordsOf(root.attribute("data-use")),
              .wants = wordsOf(root.attribute("data-wants")),
              .lookalikes = wordsOf(root.attribute("data-like"))};
    std::istringstream(root.attribute("viewBox").value()) >> prop.box.x >> prop.box.y >>
        prop.box.width >> prop.box.height;
    // The whole box serves as focus unless a focus marker replaces it at the end.
    prop.focus = prop.box;

    std::map<std::string, Marker> markers;
    std::map<std::string, std::string> carriers;
    std::map<std::string, std::size_t> partsById;
    std::vector<std::pair<Marker, std::string>> grips;
    std::vector<std::pair<Marker, std::string>> ornaments;
    for (pugi::xml_node node : root.children()) {
        const std::string role = node.attribute("class").value();
        // A marker's depth is the number of parts read before it, so one that follows three parts
        // gets 3 and lies in front of them. Grips and ornaments accumulate, while of the other
        // roles the last element read wins.
        if (role == "grip" || role == "ornament") {
            (role == "grip" ? grips : ornaments)
                .push_back({{.box = boxOf(node), .depth = prop.parts.size()},
                            node.attribute("data-on").value()});
        } else if (includes({"cavity", "face", "surface", "aim", "seat", "focus"}, role)) {
            markers[role] = {.box = boxOf(node), .depth = prop.parts.size()};
            carriers[role] = node.attribute("data-on").value();
            if (role == "cavity")
                prop.seenThrough =
                    std::string_view(node.attribute("data-seen").value()) == "through";
        } else if (std::string_view(node.name()) == "defs") {
            prop.defs += markupOf(node);
        } else {
            const std::string id = node.attribute("id").value();
            partsById[id] = prop.parts.size();
            // The motion has to be read before its attributes are stripped, and they are stripped
            // before the markup is taken.
            const Motion motion = motionOf(node, file);
            // A part called "cloth" would otherwise hide the material of that name.
            for (const char* name :
                 {"id", "data-open", "data-via", "data-shut", "data-pivot", "data-time"})
                node.remove_attribute(name);
            // Presence alone counts here, whatever the attribute's value.
            const bool rolls = node.attribute("data-rolls") != nullptr;
            node.remove_attribute("data-rolls");
            const bool falls = node.attribute("data-falls") != nullptr;
            node.remove_attribute("data-falls");
            const Names by = wordsOf(node.attribute("data-by"));
            node.remove_attribute("data-by");
            prop.parts.push_back({.markup = markupOf(node),
                                  .motion = motion,
                                  .lid = id.starts_with("lid"),
                                  .rolls = rolls,
                                  .falls = falls,
                                  .badge = id.starts_with("badge"),
                                  .given = id.starts_with("given"),
                                  .by = by});
            // The full markup is already stored, so the node can now be split. The copy keeps the
            // part's own element around the sheet, so that attributes such as a transform still
            // apply to it.
            if (const pugi::xml_node sheet = node.find_child_by_attribute("class", "sheet")) {
                pugi::xml_document alone;
                pugi::xml_node only = alone.append_copy(node);
                for (pugi::xml_node child = only.first_child(); child;) {
                    // The next sibling is fetched first because a removed node no longer leads to
                    // it.
                    const pugi::xml_node next = child.next_sibling();
                    if (std::string_view(child.attribute("class").value()) != "sheet")
                        only.remove_child(child);
                    child = next;
                }
                prop.parts.back().sheet = markupOf(only);
                node.remove_child(sheet);
                prop.parts.back().withoutSheet = markupOf(node);
            }
        }
    }

    const auto carried = [&](Marker found, const std::string& carrier) {
        if (!carrier.empty()) {
            if (!partsById.contains(carrier))
                throw AuthoringError(file + ": there is no part " + carrier);
            found.motion = prop.parts[partsById[carrier]].motion;
            found.rolls = prop.parts[partsById[carrier]].rolls;
            // A marker must lie in front of its carrier even when it comes earlier in the file:
            // read at depth 2 but carried by part 4, it moves to depth 5.
            found.depth = std::max(found.depth, partsById[carrier] + 1);
            found.part = partsById[carrier];
        }
        return found;
    };
    const auto marker = [&](const std::string& role) -> std::optional<Marker> {
        if (!markers.contains(role)) return {};
        return carried(markers[role], carriers[role]);
    };
    for (const auto& [grip, carrier] : grips) prop.grips.push_back(carried(grip, carrier));
    for (const auto& [ornament, carrier] : ornaments)
        prop.ornaments.push_back(carried(ornament, carrier));
    prop.cavity = marker("cavity");
    prop.face = marker("face");
    prop.surface = marker("surface");
    prop.aim = marker("aim");
    prop.seat = marker("seat");
    if (const auto focus = marker("focus")) prop.focus = focus->box;
    return prop;
}

bool Prop::opens() const {
    return std::ranges::any_of(parts, [](const Part& part) { return part.motion.moves(); });
}

std::string Prop::still(const std::string& inCavity) const {
    std::string markup = defs;
    for (std::size_t depth = 0; depth < parts.size(); ++depth) {
        // The content goes in just before the part at this index, so it covers the parts behind
        // the cavity and is covered by the rest.
        if (cavity && cavity->depth == depth) markup += inCavity;
        const Part& part = parts[depth];
        const Pose pose = part.motion.at(0);
        // A part that is invisible or flattened to nothing while shut adds no markup.
        if (pose.alpha * pose.scaleX * pose.scaleY == 0) continue;
        markup += fmt::format(
            R"svg(<g transform="translate({} {}) rotate({}) scale({} {})" opacity="{}">{}</g>)svg",
            pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY, pose.alpha, part.markup);
    }
    // A cavity marked after the last part has a depth that the loop never reaches.
    if (cavity && cavity->depth >= parts.size()) markup += inCavity;
    return markup;
}

}  // namespace lumora
