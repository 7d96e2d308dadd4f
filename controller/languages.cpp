/*
 * Moves a clip, and then every clip nested below it, to the frame labelled with a language.
 */
#include "controller/languages.h"

namespace lumora {

void showLanguage(const Clip& tree, std::string_view language) {
    tree.gotoAndStop(language);
    for (const Clip& child : tree.children()) showLanguage(child, language);
}

}  // namespace lumora
