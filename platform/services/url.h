#pragma once

#include <string>
#include <string_view>

namespace lumora {

/// Escapes a text so that it can stand as one value of a query.
std::string urlEncoded(std::string_view text);

}  // namespace lumora
