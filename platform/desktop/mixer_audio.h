#pragma once

#include <SDL_mixer.h>

#include "platform/services/handle.h"
#include "platform/services/services.h"

namespace lumora {

/// Opens the audio device at the first sound; without one, all is silence.
class MixerAudio final : public Audio {
public:
    ~MixerAudio() override;

    void playEffect(const std::shared_ptr<const Movie>& movie, std::string_view name,
                    double volume) override;
    void playMusic(const std::shared_ptr<const Movie>& movie, std::string_view name) override;
    void stopMusic() override;
    void stopAll() override;

private:
    /// Nothing when the movie lacks the sound or there is no device to play it.
    const Bytes* playable(const std::shared_ptr<const Movie>& movie, std::string_view name);

    std::optional<bool> open_;
    /// By a hash of the file, since every level carries the same few.
    std::map<std::size_t, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::shared_ptr<const Movie> musicSource_;  ///< the music is streamed from its bytes
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace lumora
