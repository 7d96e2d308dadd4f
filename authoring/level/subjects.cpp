#include "authoring/level/subjects.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumora {
namespace {

Names wordsOf(std::string_view subject) {
    Names words;
    for (std::size_t at = 0; at <= subject.size();) {
        const std::size_t end = std::min(subject.find('-', at), subject.size());
        if (end > at) words.emplace_back(subject.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

/// Words for one thing as it is drawn: a quill is a feather, a gem a diamond, a mammoth an
/// elephant, a helix of lightning a bolt, a candle's light a candle.
constexpr std::array<std::array<std::string_view, 6>, 11> ALIKE{{
    {"candle", "light"},
    {"elephant", "mammoth"},
    {"lightning", "lightning-helix", "power-lightning"},
    {"feather", "quill", "plume", "ink"},
    {"shamrock", "clover"},
    {"star", "starfish"},
    {"circle", "ball", "orb"},
    {"triangle", "prism"},
    {"fire", "flame", "flames", "campfire", "bonfire"},
    {"diamond", "gem", "jewel", "crystal", "emerald", "ruby"},
    {"drop", "droplet", "raindrop", "teardrop"},
}};

bool sameWord(std::string_view one, std::string_view other) {
    // "Snowflakes" on a heap are still snowflakes.
    const auto plural = [](std::string_view many, std::string_view single) {
        return many.size() == single.size() + 1 && many.ends_with('s') && many.starts_with(single);
    };
    const auto alike = [&] {
        return std::ranges::any_of(ALIKE, [&](const auto& words) {
            return std::ranges::find(words, one) != words.end() &&
                   std::ranges::find(words, other) != words.end();
        });
    };
    return one == other || plural(one, other) || plural(other, one) || alike();
}

}  // namespace

std::string subjectOf(std::string_view name) {
    // The icon set's prefix, in the icon's name or in the id it is defined under.
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    else if (name.starts_with("icon-") && name.size() > 7 && name[6] == '-')
        name.remove_prefix(7);
    std::string subject;
    for (const char letter : name)
        subject += letter == ' ' || letter == '_'
                       ? '-'
                       : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // One drawing of several of the same thing.
    const auto dash = subject.rfind('-');
    if (dash != std::string::npos && dash + 1 < subject.size() &&
        std::all_of(subject.begin() + static_cast<std::ptrdiff_t>(dash) + 1, subject.end(),
                    [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }))
        subject.resize(dash);
    return subject;
}

Names subjectsOf(const ItemKind& kind, std::string_view displayName, const Catalogue& catalogue) {
    Names subjects{subjectOf(displayName)};
    const auto add = [&](const ItemKind& shown) {
        subjects.push_back(subjectOf(shown.name));
        if (!shown.picture.empty()) subjects.push_back(subjectOf(shown.picture));
        for (const std::string& like : shown.lookalikes) subjects.push_back(subjectOf(like));
    };
    add(kind);
    // The parts as they are drawn, not what they are made of in turn.
    for (const Join& join : kind.joins)
        if (const ItemKind* part = catalogue.findItem(join.part)) add(*part);
    std::erase(subjects, "");
    return subjects;
}

bool sameThing(std::string_view one, std::string_view other) {
    Names longer = wordsOf(one), shorter = wordsOf(other);
    if (longer.size() < shorter.size()) std::swap(longer, shorter);
    if (shorter.empty()) return false;
    // The last words name the thing: a spiral shell is a shell, a shell key is no shell.
    return std::equal(shorter.rbegin(), shorter.rend(), longer.rbegin(), sameWord);
}

std::string likenessAmong(std::string_view icon, const Names& subjects) {
    const std::string shown = subjectOf(icon);
    const auto same = std::ranges::find_if(
        subjects, [&](const std::string& subject) { return sameThing(shown, subject); });
    return same == subjects.end() ? "" : *same;
}

}  // namespace lumora
