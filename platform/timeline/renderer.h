#pragma once

#include <memory>

#include "platform/timeline/movie.h"

namespace lumora {

/// Receives a picture of the stage, back to front. Matrices and boxes are in stage units. What is
/// passed by reference lasts only for the call.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void picture(const std::shared_ptr<const Movie>& movie, PictureId picture,
                         const Matrix& matrix, float alpha) = 0;
    virtual void text(const Text& text, const Matrix& matrix, float alpha) = 0;

    /// Until the matching end, nothing is drawn outside the box. Masks nest.
    virtual void beginMask(const Rect& box) = 0;
    virtual void endMask() = 0;

    /// What is drawn until the matching end is filtered as one. Filters nest.
    virtual void beginFilter(const Filter& filter) = 0;
    virtual void endFilter() = 0;
};

}  // namespace lumora
