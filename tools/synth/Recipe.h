#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct FilterSettings {
  enum class Type { None, LowPass, HighPass, BandPass };
  Type type = Type::None;
  double cutoff = 20000;      // Hz
  double resonance = 0;       // 0 (none) to just below 1
  double envelope = 0;        // Hz added at the note's start, fading with envelopeDecay
  double envelopeDecay = 0.1; // seconds
};

// A feedback delay on one instrument's bus; it wraps around in a loop, so tails carry over.
struct EchoSettings {
  double seconds = 0;
  double feedback = 0;
  double mix = 0;
  bool enabled() const { return seconds > 0 && mix > 0; }
};

struct Instrument {
  std::string name;
  Wave wave = Wave::Sine;
  double duty = 0.5;          // square waves: fraction of the cycle spent high
  double noiseMix = 0;        // 0..1 of white noise blended into the oscillator
  double volume = 0.5;
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
  double pitchDrop = 0;       // semitones above the note at its start, falling away
  double pitchDropTime = 0.03;
  double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;  // Hz, semitones, seconds
  int unison = 1;             // oscillators per note
  double detune = 0;          // cents between the outermost unison oscillators
  double gate = 0.85;         // fraction of a grid step a note is held before its release
  double hitNote = 69;        // the pitch of "x" hits (drums), as a MIDI note
  FilterSettings filter;
  EchoSettings echo;
};

struct NoteEvent {
  int instrument = 0;
  double start = 0;      // seconds
  double length = 0.1;   // seconds held before the release
  double note = 69;      // MIDI note, fractional allowed
  double slideTo = -1;   // MIDI note reached at the end of the hold; negative: no slide
  double velocity = 1;
};

struct Recipe {
  std::string name;
  int sampleRate = 44100;
  double length = 1;     // seconds
  bool loop = false;     // the end runs on into the start without a seam
  bool stream = false;   // played as a stream (music): written as Ogg Vorbis, not as a WAV held in memory
  double peak = 0.89;    // the loudest sample after normalising
  std::vector<Instrument> instruments;
  std::vector<NoteEvent> notes;
};

// Thrown with a message naming the recipe and the offending member.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Recipe ParseRecipe(const nlohmann::json& json, const std::string& name);

// "C4" = 60, "A4" = 69, "F#3", "Bb5"; throws RecipeError otherwise.
double ParseNoteName(const std::string& text);

}  // namespace synth
