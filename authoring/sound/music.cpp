/*
 * Renders two short tunes, written as tables of notes, into sound loops for the movie. Each tune
 * goes through the same performer, which lays held chords, picked chord notes and a melody on one
 * track. Notes that ring past the end wrap round to the start, so the loop repeats without a cut.
 */
#include <array>

#include "authoring/sound/sounds.h"
#include "authoring/sound/track.h"

namespace lumora {
namespace {

// Zero is also a valid MIDI note, so a melody cannot use that one.
constexpr int REST = 0;

/// In MIDI notes. The chord is held and picked under a melody of one note a beat.
struct Bar {
    // From the lowest note up, so that the first beat picks the bass.
    std::array<int, 3> chord;
    std::vector<int> melody;
};

struct Tune {
    double beat;  ///< in seconds
    // After this time a note has fallen to about 37 percent; it is cut after four times as long,
    // at about 2 percent.
    double ring;  ///< how long a melody note takes to die away
    std::vector<Bar> bars;
};

Bytes perform(const Tune& tune) {
    // The first bar sets the length for all, so a tune needs at least one bar and the same number
    // of beats in each. The waltz has 16 bars of 3 beats at 0.62, or 29.76 seconds.
    const double barLength = tune.beat * static_cast<double>(tune.bars.front().melody.size());
    Track track(barLength * static_cast<double>(tune.bars.size()));
    double time = 0;
    for (const Bar& bar : tune.bars) {
        for (const int note : bar.chord)
            track.add(time, barLength * 1.3, 0.09, pad(pitch(note), barLength * 1.3));
        for (std::size_t beat = 0; beat < bar.melody.size(); ++beat, time += tune.beat) {
            // In a bar of four beats the last one picks the bass again.
            track.add(time, 2, beat == 0 ? 0.4 : 0.22, bell(pitch(bar.chord[beat % 3]), 0.6));
            if (bar.melody[beat] != REST)
                track.add(time, 4 * tune.ring, 0.5, bell(pitch(bar.melody[beat]), tune.ring));
        }
    }
    // Echoes copy what is already on the track, so they follow all the notes. The second also
    // repeats the first.
    track.echo(tune.beat * 1.5, 0.22);
    track.echo(0.113, 0.15);
    return track.wav(0.3);
}

/// A slow waltz in A minor, for a music box.
Tune waltz() {
    constexpr std::array Am{45, 57, 64}, F{41, 57, 60}, C{48, 55, 64}, Dm{50, 57, 65},
        E{52, 56, 59};
    return {0.62,
            0.55,
            {{Am, {76, REST, 72}},
             {Am, {69, 71, 72}},
             {F, {77, REST, 76}},
             {F, {72, REST, REST}},
             {Dm, {74, REST, 77}},
             {Am, {76, 72, 69}},
             {E, {71, REST, 68}},
             {E, {64, REST, REST}},
             {Am, {76, REST, 81}},
             {C, {79, REST, 76}},
             {F, {77, 76, 72}},
             {Dm, {74, REST, REST}},
             {Am, {72, 76, 72}},
             {E, {71, REST, 68}},
             {Am, {69, REST, REST}},
             {E, {REST, REST, 71}}}};
}

/// Long glassy notes in D Dorian.
Tune nocturne() {
    constexpr std::array Dm{50, 57, 65}, G{43, 59, 62}, F{53, 57, 64}, C{48, 55, 64},
        Am{45, 60, 64};
    return {0.8,
            0.9,
            {{Dm, {81, REST, REST, 76}},
             {G, {79, REST, 74, REST}},
             {F, {72, REST, 76, 81}},
             {C, {79, REST, REST, REST}},
             {Dm, {77, REST, 81, 84}},
             {G, {83, REST, 79, REST}},
             {Am, {76, REST, 72, 76}},
             {Dm, {74, REST, REST, REST}}}};
}

}  // namespace

void addMusic(MovieBuilder& movie) {
    movie.sound("music", perform(waltz()));
    movie.sound("music_1", perform(nocturne()));
}

}  // namespace lumora
