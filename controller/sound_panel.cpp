/*
 * Builds the sound panel and keeps its two switches in step with the music and effects settings.
 * init() must come first, since the other methods use the panel it creates.
 */
#include "controller/sound_panel.h"

namespace lumora {

void soundMc::init() {
    bgsoundon = level_.host.shell.bgsoundon();
    panel_ = level_.addSkinClip("hgamesoundUI", level_.gameMc, {399.95F, 473.95F});
    level_.gameMc.alias("_soundmc", panel_);
    panel_.hide();

    panel_["btnMusic"].arm(Pointer::Click, [this] {
        bgsoundon = !bgsoundon;
        // Soundinit only ever starts music, so switching off depends on this stop.
        level_.host.services.audio.stopMusic();
        Soundinit();
        showSwitches();
    });
    panel_["btnEffects"].arm(Pointer::Click, [this] {
        level_.effctsound = !level_.effctsound;
        level_.playsound("click");
        showSwitches();
    });
    panel_["btnClose"].arm(Pointer::Click, [this] { panel_.hide(); });
    Soundinit();
}

void soundMc::Soundinit() const {
    if (bgsoundon) level_.host.services.audio.playMusic(level_.host.skins, level_.skinned("music"));
}

void soundMc::show() const {
    level_.translate(panel_);
    // The switches are set before the panel appears, so it opens with the current settings: frame
    // 1 for on, 2 for off.
    showSwitches();
    panel_.show();
}

void soundMc::hide() const {
    panel_.hide();
}

void soundMc::showSwitches() const {
    panel_["btnMusic"].gotoAndStop(bgsoundon ? 1 : 2);
    panel_["btnEffects"].gotoAndStop(level_.effctsound ? 1 : 2);
}

}  // namespace lumora
