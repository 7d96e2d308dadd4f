/*
 * Plays sounds stored in a movie through SDL_mixer, opening the device once there is a sound to
 * play. Effects are decoded once and cached by content, while music is streamed, so musicSource_
 * must hold its movie for as long as music_ lives. After a failed open, open_ stays false and
 * playable returns null from then on, without another try.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/services/log.h"

namespace lumora {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 16;
constexpr int FOREVER = -1;
constexpr int EVERY_VOICE = -1;

bool openDevice() {
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        log::debug(std::string("Playing without sound: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(VOICES);
    return true;
}

SDL_RWops* streamOf(const Bytes& file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

}  // namespace

MixerAudio::~MixerAudio() {
    stopAll();
    // Chunks must be freed while the device is still open; left to the member's own destructor,
    // they would go after Mix_CloseAudio.
    effects_.clear();
    if (open_ == true) Mix_CloseAudio();
}

const Bytes* MixerAudio::playable(const std::shared_ptr<const Movie>& movie,
                                  std::string_view name) {
    if (!movie) return nullptr;
    const auto sound = movie->sounds.find(name);
    if (sound == movie->sounds.end()) return nullptr;
    if (!open_) open_ = openDevice();
    return *open_ ? &sound->second : nullptr;
}

void MixerAudio::playEffect(const std::shared_ptr<const Movie>& movie, std::string_view name,
                            double volume) {
    const Bytes* file = playable(movie, name);
    if (!file) return;
    const std::string_view content(reinterpret_cast<const char*>(file->data()), file->size());
    auto& effect = effects_[std::hash<std::string_view>{}(content)];
    // A decoded chunk no longer needs the movie's bytes. If loading fails, the empty handle stays
    // in the map and the next play tries again.
    if (!effect) effect.reset(Mix_LoadWAV_RW(streamOf(*file), SDL_TRUE));
    // With all 16 voices busy this is negative, and the effect is dropped rather than cutting
    // another short.
    const int voice = Mix_GroupAvailable(EVERY_VOICE);
    if (!effect || voice < 0) return;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effect.get(), 0);
}

void MixerAudio::playMusic(const std::shared_ptr<const Movie>& movie, std::string_view name) {
    // Comes before the lookup, so a name the movie lacks still ends the old music.
    stopMusic();
    const Bytes* file = playable(movie, name);
    if (!file) return;
    musicSource_ = movie;
    music_.reset(Mix_LoadMUSType_RW(streamOf(*file), MUS_WAV, SDL_TRUE));
    if (music_) Mix_PlayMusic(music_.get(), FOREVER);
}

void MixerAudio::stopMusic() {
    // Freed first, because it may still be reading the bytes that musicSource_ keeps alive.
    music_.reset();
    musicSource_.reset();
}

void MixerAudio::stopAll() {
    stopMusic();
    if (open_ == true) Mix_HaltChannel(EVERY_VOICE);
}

}  // namespace lumora
