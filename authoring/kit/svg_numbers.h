#pragma once

#include <optional>
#include <string_view>

#include "platform/timeline/geometry.h"

// Reading the numbers of SVG attributes, for the tools that rewrite or measure markup.

namespace lumora {

/// A number with no unit.
std::optional<double> plainNumber(std::string_view text);

/// Reads the numbers of a path, a list of points or a transform, one at a time.
class SvgNumbers {
public:
    explicit SvgNumbers(std::string_view text) : text_(text) {}

    bool atEnd();
    char peek();
    char take() { return at_ < text_.size() ? text_[at_++] : '\0'; }
    bool startsNumber();
    std::optional<double> next();
    /// An arc's flag, which may stand right against what follows.
    std::optional<double> flag();

private:
    void skipSeparators();

    std::string_view text_;
    std::size_t at_ = 0;
};

/// A transform attribute as one matrix; nothing where it cannot be read.
std::optional<Matrix> transformOf(std::string_view text);

}  // namespace lumora
