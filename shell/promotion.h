#pragma once

#include "platform/services/movie_loader.h"
#include "platform/timeline/stage.h"
#include "shell/shell_context.h"

namespace lumora {

/// Fetches the promotion movie into the menu's `mcc`. Without it the menu simply shows none.
[[nodiscard]] MovieLoader::Load loadPromotion(const ShellContext& shell, Stage& stage,
                                              const MovieLoader& movies);

}  // namespace lumora
