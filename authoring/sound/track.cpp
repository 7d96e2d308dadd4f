/*
 * Mixes synthesised voices into a circular buffer of samples and writes it out as a WAV file. A
 * voice gives the sample for a time since its own start; the track shapes its ends and places it.
 * Levels are free while mixing, since writing scales the whole track to a chosen peak.
 */
#include "authoring/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lumora {
namespace {

constexpr double PI = std::numbers::pi;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Track::RATE));
}

double sine(double hertz, double time) {
    return std::sin(2 * PI * hertz * time);
}

double swell(double time, double seconds) {
    return std::pow(std::sin(PI * time / seconds), 2);
}

}  // namespace

Track::Track(double seconds) : samples_(samplesIn(seconds)) {}

// The track must hold at least one sample, as positions wrap by its length. Voices are called once
// a sample in order, which those that keep state rely on.
void Track::add(double start, double seconds, double gain, const Voice& voice) {
    constexpr double ATTACK = 0.002;
    const std::size_t first = samplesIn(start);
    const std::size_t count = samplesIn(seconds);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / RATE;
        // Rises over 2 ms and falls over the last fifth, so no sound starts or stops with a click.
        // A sound of 0.5 seconds fades from 0.4 on.
        const double fade = std::min({1.0, time / ATTACK, (seconds - time) / (seconds / 5)});
        samples_[(first + i) % samples_.size()] += gain * fade * voice(time);
    }
}

void Track::echo(double delay, double gain) {
    // Reading from a copy keeps the echo from feeding on itself, so each call adds exactly one
    // repeat.
    const std::vector<double> dry = samples_;
    const std::size_t shift = samplesIn(delay);
    for (std::size_t i = 0; i < dry.size(); ++i)
        samples_[(i + shift) % dry.size()] += gain * dry[i];
}

Bytes Track::wav(double peak) const {
    Bytes file;
    const auto tag = [&](std::string_view text) {
        file.insert(file.end(), text.begin(), text.end());
    };
    const auto number = [&](std::size_t value, int bytes) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    const std::size_t dataBytes = 2 * samples_.size();
    tag("RIFF");
    // The size counts what follows it: 36 bytes of headers and the samples.
    number(36 + dataBytes, 4);
    tag("WAVEfmt ");
    number(16, 4);  // length of the format
    number(1, 2);   // plain PCM
    number(1, 2);   // channels
    number(RATE, 4);
    number(2 * RATE, 4);  // bytes a second
    number(2, 2);         // bytes a sample
    number(16, 2);        // bits a sample
    tag("data");
    number(dataBytes, 4);

    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // The larger swing of either sign reaches `peak`, a share of full scale up to 1. The track
    // must not be silent, since this divides by that swing.
    const double scale = peak * 32767 / std::max(-lowest, highest);
    for (const double sample : samples_)
        number(static_cast<std::uint16_t>(std::lround(sample * scale)), 2);
    return file;
}

double pitch(int note) {
    // Note 69 is 440 Hz and each 12 notes double it, so 81 is 880.
    return 440 * std::exp2((note - 69) / 12.0);
}

Voice bell(double hertz, double decay) {
    return [=](double time) {
        const double ring = std::exp(-time / decay);
        // The overtones fade two and four times as fast as the base, so the strike is bright and
        // the tail pure.
        return ring * (sine(hertz, time) + 0.3 * ring * sine(2 * hertz, time) +
                       0.1 * ring * ring * ring * sine(4.02 * hertz, time));
    };
}

Voice pad(double hertz, double seconds) {
    // The second sine is slightly sharp and beats slowly against the first. `seconds` should match
    // the length given to the track, so that the swell ends at zero.
    return [=](double time) {
        return swell(time, seconds) *
               (sine(hertz, time) + 0.5 * sine(hertz * 1.004, time) + 0.3 * sine(2 * hertz, time));
    };
}

Voice rush(double fromHertz, double toHertz, double seconds) {
    // Noise through a band filter whose centre glides between the two pitches. The generator
    // starts from its default seed, so each build gives the same sound.
    return [=, noise = std::minstd_rand(), low = 0.0, band = 0.0](double time) mutable {
        const double hertz = std::lerp(fromHertz, toHertz, time / seconds);
        const double step = 2 * std::sin(PI * hertz / Track::RATE);
        const double white = 2 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += step * band;
        // This uses the `low` just updated, so the order of the two lines matters. The 0.6 is the
        // damping: less would ring more sharply at the centre.
        band += step * (white - low - 0.6 * band);
        return swell(time, seconds) * band;
    };
}

}  // namespace lumora
