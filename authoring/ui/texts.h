#pragma once

#include <map>
#include <string>
#include <vector>

#include "authoring/kit/art_library.h"

namespace lumora {

/// What the game says, from `assets/texts/LANGUAGE.toml`.
class Texts {
public:
    explicit Texts(const ArtLibrary& art);

    /// `language` is an index into `LANGUAGES`. A missing text is an `AuthoringError`.
    const std::string& get(std::string_view key, std::size_t language) const;

private:
    std::vector<std::map<std::string, std::string, std::less<>>> byLanguage_;
};

}  // namespace lumora
