/*
 * Loads SVG art through pugixml and reads markup, word lists and boxes out of its nodes.
 */
#include "authoring/level/svg_source.h"

#include <iterator>
#include <sstream>

namespace lumora {

pugi::xml_document readSvg(const ArtLibrary& art, const std::string& file) {
    pugi::xml_document document;
    // The parser copies the text, so the temporary string may die here.
    if (const auto result = document.load_string(art.readFile(file).c_str()); !result)
        throw AuthoringError(file + ": " + result.description());
    return document;
}

std::string markupOf(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

std::vector<std::string> wordsOf(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    // Runs of whitespace count as one break; a missing or empty attribute gives no words.
    return {std::istream_iterator<std::string>(text), {}};
}

Rect boxOf(pugi::xml_node rect) {
    // An absent attribute reads as 0.
    return {rect.attribute("x").as_float(), rect.attribute("y").as_float(),
            rect.attribute("width").as_float(), rect.attribute("height").as_float()};
}

}  // namespace lumora
