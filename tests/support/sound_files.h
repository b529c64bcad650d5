#pragma once

#include <vector>

namespace glimmer::test {

// A silent 8 kHz, 8-bit mono WAV file that plays for the given time.
std::vector<unsigned char> silentWav(int milliseconds);
// A one-track MIDI file at 480 ticks per quarter note: one note per beat of `beats`, at the
// tempo given in microseconds per quarter note.
std::vector<unsigned char> midiNotes(int beats, int tempoUs = 500000);

}  // namespace glimmer::test
