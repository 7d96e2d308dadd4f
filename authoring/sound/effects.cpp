#include "authoring/sound/sounds.h"
#include "authoring/sound/track.h"

namespace lumora {
namespace {

/// Heard at every step, so it is the softest.
Bytes whoosh() {
    Track track(0.2);
    track.add(0, 0.2, 1, rush(350, 1100, 0.2));
    track.add(0, 0.1, 0.25, bell(pitch(57), 0.03));
    return track.wav(0.25);
}

Bytes sparkle() {
    Track track(0.62);
    double start = 0;
    for (const int note : {76, 81, 85, 88}) {
        track.add(start, 0.44, 1, bell(pitch(note), 0.12));
        start += 0.06;
    }
    return track.wav(0.45);
}

/// A pawl that lifts and drops.
Bytes tick() {
    Track track(0.08);
    track.add(0, 0.02, 0.7, bell(1900, 0.004));
    track.add(0.022, 0.055, 1, bell(820, 0.009));
    track.add(0.02, 0.012, 0.8, rush(2600, 2000, 0.012));
    return track.wav(0.4);
}

/// Wood that runs on wood and meets its stop.
Bytes drawer() {
    Track track(0.62);
    track.add(0, 0.05, 0.3, bell(640, 0.01));
    track.add(0.02, 0.48, 1, rush(260, 520, 0.48));
    track.add(0.02, 0.46, 0.15, rush(1100, 1500, 0.46));
    track.add(0.45, 0.17, 0.6, bell(170, 0.035));
    return track.wav(0.45);
}

}  // namespace

void addEffects(MovieBuilder& movie) {
    movie.sound("arrowsnd", whoosh());
    movie.sound("itemcollect", sparkle());
    movie.sound("click", tick());
    movie.sound("slide", drawer());
}

}  // namespace lumora
