#include "authoring/level/fitting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace lumora {
namespace {

/// The items that are fitted into what takes them and stay there: what they work they work in
/// place. Any other item is a tool that does its work and goes, or is used up: coins and food are
/// taken in, out of sight, and a bottle is broken. A lens held over faded writing reads it, as a
/// magnifier does. Whatever fills a socket of its own shape stays there, a tool too.
constexpr std::array PARTS{
    // Turned where they sit: on an axle, a crank's square end or a spindle.
    std::string_view{"wheel"}, std::string_view{"crank"}, std::string_view{"lever"},
    std::string_view{"helm"},
    // Power, seated in its bay or holder.
    std::string_view{"battery"}, std::string_view{"fuse"}, std::string_view{"bulb"},
    std::string_view{"radio-valve"}, std::string_view{"coil"},
    // Clockwork, set on its arbor.
    std::string_view{"gear"}, std::string_view{"cog"}, std::string_view{"spring"},
    std::string_view{"clock-hand"}, std::string_view{"pendulum"}};

constexpr std::string_view SPOT = "spot";
constexpr std::string_view PART = "part";
constexpr std::string_view BADGE = "badge";
constexpr std::string_view SIGN = "sign";

int numberAfter(std::string_view prefix, std::string_view className) {
    if (!className.starts_with(prefix)) return 0;
    const std::string_view digits = className.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

}  // namespace

Use useOf(const ItemKind& kind) {
    return std::ranges::find(PARTS, kind.name) != PARTS.end() ? Use::Part : Use::Tool;
}

bool staysFitted(const Drop& drop, std::size_t stage, const ItemKind& kind, bool socket) {
    if (drop.repeats || drop.stages.at(stage).keepsItem) return false;
    return socket || useOf(kind) == Use::Part;
}

std::string spotClass(int stage) {
    return std::string(SPOT) + std::to_string(stage);
}
std::string partClass(int stage) {
    return std::string(PART) + std::to_string(stage);
}
std::string badgeClass(int stage) {
    return std::string(BADGE) + std::to_string(stage);
}
std::string signClass(int item) {
    return std::string(SIGN) + std::to_string(item);
}
int stageOfSpot(std::string_view className) {
    return numberAfter(SPOT, className);
}
int stageOfPart(std::string_view className) {
    return numberAfter(PART, className);
}
int stageOfBadge(std::string_view className) {
    return numberAfter(BADGE, className);
}
int itemOfSign(std::string_view className) {
    return numberAfter(SIGN, className);
}

}  // namespace lumora
