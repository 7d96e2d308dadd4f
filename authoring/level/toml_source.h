/*
 * Parses TOML text, turning a syntax error into an AuthoringError that starts with file and line,
 * and reads name lists from its nodes.
 */
#pragma once

#include <toml++/toml.h>

#include "authoring/level/prop.h"

namespace lumora {

inline toml::table readToml(std::string_view text, const std::string& file) {
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        throw AuthoringError(file + ":" + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
    }
}

/// A list of strings, or a single one.
inline Names namesOf(toml::node_view<const toml::node> node) {
    Names names;
    if (const toml::array* list = node.as_array()) {
        // An entry that is not a string becomes an empty name, so positions match the array's.
        for (const toml::node& entry : *list) names.emplace_back(entry.value_or(""));
    } else if (node) {
        names.emplace_back(node.value_or(""));
    }
    // An absent key gives no names.
    return names;
}

}  // namespace lumora
