/*
 * Checks the compiled app movie for panels that let presses through, and the table of texts for a
 * language that lacks one. The first case puts the shell on a stage and probes it point by point,
 * and the second builds a small project in a temporary folder.
 */
#include "authoring/screens/app_movie.h"

#include <stdlib.h>

#include <gmock/gmock.h>

#include <fstream>

#include "authoring/ui/texts.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AppMovie, EveryPanelStopsPressesAllOverTheStage) {
    const auto movie = std::make_shared<Movie>(compileAppMovie(ArtLibrary(LUMORA_SOURCE_DIR), {}));
    ManualClock clock;
    Stage stage(clock);
    const OwnedClip shell = stage.create(movie, movie->root, "shell");
    stage.root().addChild(shell);
    shell.gotoAndStop("Levels");
    shell["game1"].gotoAndStop(3);

    for (const char* path :
         {"game1.optionMc", "game1.mcHider", "mcLoadMC", "mcGameSelectionContainer",
          "mcLevelSectionContainer", "mcEarnCoinsContainer", "gift_Mc", "Emc", "exit_Mc"}) {
        const Clip panel = shell.find(path);
        // One panel is shown at a time and hidden again afterwards, so a press that gets through
        // cannot be caught by another panel left open.
        panel.show();
        int leaks = 0;
        for (float x = 1; x < STAGE.width; x += 21) {
            // A leak is a grid point where the topmost hit lies outside the panel.
            for (float y = 1; y < STAGE.height; y += 17)
                leaks += !panel.contains(stage.hitAt({x, y}));
        }
        EXPECT_EQ(leaks, 0) << path;
        panel.hide();
    }
}

TEST(Texts, ATextMissingFromOneLanguageIsAnErrorThatNamesItsFile) {
    const fs::path source = LUMORA_SOURCE_DIR;
    std::string folder = fs::temp_directory_path() / "texts-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const fs::path project = folder;
    fs::create_directories(project / "assets");
    fs::copy(source / "assets/texts", project / "assets/texts");
    fs::create_directory_symlink(source / "node_modules", project / "node_modules");
    std::ofstream(project / "assets/texts/danish.toml") << "close = \"Luk\"\n";
    const Texts texts{ArtLibrary(project)};
    // The texts have been read by now, so the folder can go. remove_all deletes the link to
    // node_modules itself and does not follow it into the source tree.
    fs::remove_all(project);

    constexpr std::size_t DANISH = 2;
    EXPECT_EQ(texts.get("close", DANISH), "Luk");
    EXPECT_THAT([&] { texts.get("play", DANISH); },
                ThrowsMessage<AuthoringError>(HasSubstr("danish.toml has no text \"play\"")));
}

}  // namespace
}  // namespace lumora
