/*
 * Loads the promotion movie from the advert host and hangs it in the menu's mcc clip; progress and
 * failure are ignored, so the menu never waits for it.
 */
#include "shell/promotion.h"

#include "controller/languages.h"
#include "platform/timeline/movie_file.h"

namespace lumora {

MovieLoader::Load loadPromotion(const ShellContext& shell, Stage& stage,
                                const MovieLoader& movies) {
    const auto graphicsLoaded = [&shell, &stage](const std::shared_ptr<const Movie>& movie) {
        const Clip mcc = shell.root["mcc"];
        auto promotion = std::make_shared<OwnedClip>(stage.create(movie, movie->root, "promotion"));
        mcc.addChild(*promotion);
        // Hands ownership to mcc, as the promotion would otherwise be destroyed when this callback
        // returns.
        mcc.keep(std::move(promotion));
        mcc.setPosition({140, -60});
        showLanguage(mcc, shell.languge);
    };
    return movies.load(
        shell.settings.advertHost + "Android/Ads/ingame1" + std::string(MOVIE_EXTENSION),
        {.progress = [](std::size_t, std::size_t) {},
         .complete = graphicsLoaded,
         .failed = [](int) {}});
}

}  // namespace lumora
