#include "authoring/ui/texts.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "controller/languages.h"

namespace lumora {

Texts::Texts(const ArtLibrary& art) {
    const std::string file = "assets/texts/english.toml";
    auto& texts = byLanguage_.emplace_back();
    for (const auto& [key, text] : toml::parse(art.readFile(file), file))
        texts.emplace(key.str(), text.value_or(""));
    byLanguage_.resize(LANGUAGES.size(), byLanguage_.front());
}

const std::string& Texts::get(std::string_view key, std::size_t language) const {
    const auto found = byLanguage_.at(language).find(key);
    if (found == byLanguage_[language].end())
        throw AuthoringError(fmt::format("there is no text \"{}\"", key));
    return found->second;
}

}  // namespace lumora
