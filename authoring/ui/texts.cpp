/*
 * Loads every language's file up front, in the order of `LANGUAGES`, so that one index serves both
 * that list and the loaded maps.
 */
#include "authoring/ui/texts.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "controller/languages.h"

namespace lumora {
namespace {

std::string fileOf(std::string_view language) {
    return fmt::format("assets/texts/{}.toml", language);
}

}  // namespace

Texts::Texts(const ArtLibrary& art) {
    for (const std::string_view language : LANGUAGES) {
        const std::string file = fileOf(language);
        auto& texts = byLanguage_.emplace_back();
        // A value that is not a string is stored as empty, which `get` then treats as missing.
        for (const auto& [key, text] : toml::parse(art.readFile(file), file))
            texts.emplace(key.str(), text.value_or(""));
    }
}

const std::string& Texts::get(std::string_view key, std::size_t language) const {
    // `at` throws on a bad index, so the plain indexing further down is within range.
    const auto found = byLanguage_.at(language).find(key);
    if (found == byLanguage_[language].end() || found->second.empty())
        throw AuthoringError(
            fmt::format("{} has no text \"{}\"", fileOf(LANGUAGES[language]), key));
    return found->second;
}

}  // namespace lumora
