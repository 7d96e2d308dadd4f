#pragma once

#include <functional>
#include <vector>

#include "platform/timeline/movie.h"

namespace lumora {

/// A sound's level at a time since its start, in seconds.
using Voice = std::function<double(double)>;

/// A mono recording. It is a ring: what runs over its end goes on at its start, so that a loop has
/// no seam.
class Track {
public:
    static constexpr int RATE = 22050;

    explicit Track(double seconds);

    /// Mixes a voice in, faded at both ends so that it never clicks.
    void add(double start, double seconds, double gain, const Voice& voice);
    /// Mixes the whole track in again, later and softer.
    void echo(double delay, double gain);
    /// A 16-bit WAV file whose loudest sample is `peak`, from 0 to 1.
    Bytes wav(double peak) const;

private:
    std::vector<double> samples_;
};

/// The frequency of a MIDI note: 69 is the A of 440 Hz.
double pitch(int note);

/// A struck tine that dies away to a third in `decay` seconds.
Voice bell(double hertz, double decay);
/// A soft held tone that swells and sinks over `seconds`.
Voice pad(double hertz, double seconds);
/// Noise through a resonance that glides between two frequencies, swelling and sinking.
Voice rush(double fromHertz, double toHertz, double seconds);

}  // namespace lumora
