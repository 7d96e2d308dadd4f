#include "shell/title.h"

#include "controller/languages.h"

namespace lumora {
namespace {

constexpr int INTRO_END = 101;
constexpr int TITLE_FRAME = 4;
constexpr int LANGUAGE_COUNT = static_cast<int>(LANGUAGES.size());

void selectLanguageFun(ShellContext& shell, int language) {
    shell.languge = LANGUAGES.at(static_cast<std::size_t>(language - 1));
    const Clip picker = shell.root["picker"];
    for (int n = 1; n <= LANGUAGE_COUNT; ++n) {
        picker.child("l", n).gotoAndStop(n == language ? 2 : 1);
    }
    picker["Lam"].gotoAndStop(language);
    shell.root["Titlecontinue"].gotoAndStop(language);
    shell.present(shell.root);
}

void setUpTitle(ShellContext& shell) {
    for (int n = 1; n <= LANGUAGE_COUNT; ++n) {
        shell.root["picker"].child("l", n).arm(Pointer::Click,
                                               [&shell, n] { selectLanguageFun(shell, n); });
    }
    selectLanguageFun(shell, 1);
    shell.root["Titlecontinue"].arm(Pointer::Click, [&shell] { shell.root.gotoAndStop("Levels"); });
    // Only the menu is a tap away, with the notice that it shows at once: the intro never comes
    // back, and the other panels wait for a tap on the menu.
    const bool online = shell.services.device.networkConnected();
    shell.root.anticipate({"Levels"}, {{"Titlecontinue", "Levels"}},
                          {online ? "gift_Mc" : "Internet"});
    shell.root.endPast();
}

}  // namespace

void playIntroAndTitle(ShellContext& shell) {
    shell.root.addFrameScript(TITLE_FRAME, [&shell] { setUpTitle(shell); });
    const Clip intro = shell.root["intro"];
    intro.addFrameScript(INTRO_END, [&shell, intro] {
        intro.stop();
        shell.root.gotoAndStop(TITLE_FRAME);
    });
    intro.play();
}

}  // namespace lumora
