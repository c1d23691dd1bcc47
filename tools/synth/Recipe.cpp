/*
 * Turns a JSON recipe into instruments and one flat list of timed notes, throwing RecipeError for
 * the mistakes it checks. ParseRecipe reads the timing first, because the beat's length sets echo
 * times and the grid, then the instruments, because notes refer to them by index. Tracks, written
 * as bars of grid tokens, and events, placed in seconds, then append to the same list. That list
 * is in parsing order, not sorted by start time.
 */
#include "Recipe.h"

#include <cmath>
#include <initializer_list>
#include <sstream>

namespace synth {

namespace {

using nlohmann::json;

// Being noreturn, it can end functions such as ParseWave and InstrumentIndex without a return
// value after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw RecipeError(where + ": " + what);
}

// Catches misspelt members, which would otherwise be ignored and leave a default in force
// unnoticed.
void CheckKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!j.is_object()) Fail(where, "must be an object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) Fail(where, "unknown member \"" + key + "\"");
  }
}

// Only a missing member takes the fallback; one that is present but not a number, null included,
// is an error.
double Number(const json& j, const char* key, double fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
  return j[key].get<double>();
}

Wave ParseWave(const std::string& text, const std::string& where) {
  if (text == "sine") return Wave::Sine;
  if (text == "triangle") return Wave::Triangle;
  if (text == "square") return Wave::Square;
  if (text == "saw") return Wave::Saw;
  if (text == "noise") return Wave::Noise;
  Fail(where, "unknown wave \"" + text + "\"");
}

FilterSettings ParseFilter(const json& j, const std::string& where) {
  CheckKeys(j, {"type", "cutoff", "resonance", "envelope", "envelopeDecay"}, where);
  FilterSettings f;
  // A filter object without a type is a low-pass, although FilterSettings itself starts at None,
  // so even an empty object turns filtering on.
  const std::string type = j.value("type", "lowpass");
  if (type == "lowpass") f.type = FilterSettings::Type::LowPass;
  else if (type == "highpass") f.type = FilterSettings::Type::HighPass;
  else if (type == "bandpass") f.type = FilterSettings::Type::BandPass;
  else Fail(where, "unknown filter type \"" + type + "\"");
  f.cutoff = Number(j, "cutoff", f.cutoff, where);
  f.resonance = Number(j, "resonance", f.resonance, where);
  f.envelope = Number(j, "envelope", f.envelope, where);
  f.envelopeDecay = Number(j, "envelopeDecay", f.envelopeDecay, where);
  if (f.resonance < 0 || f.resonance >= 1) Fail(where, "resonance must be in [0, 1)");
  // The cutoff envelope divides by it: 0 would make the whole sound NaN.
  if (f.envelopeDecay <= 0) Fail(where, "envelopeDecay must be positive");
  return f;
}

// Absent members keep the defaults of Instrument, and the ranges are checked once everything is
// read. beatSeconds serves only for echo times given in beats.
Instrument ParseInstrument(const std::string& name, const json& j, double beatSeconds, const std::string& where) {
  CheckKeys(j, {"wave", "duty", "noise", "volume", "attack", "decay", "sustain", "release", "pitchDrop",
                "pitchDropTime", "vibrato", "unison", "detune", "gate", "hitNote", "filter", "echo"},
            where);
  Instrument in;
  in.name = name;
  in.wave = ParseWave(j.value("wave", "sine"), where);
  in.duty = Number(j, "duty", in.duty, where);
  in.noiseMix = Number(j, "noise", in.noiseMix, where);
  in.volume = Number(j, "volume", in.volume, where);
  in.attack = Number(j, "attack", in.attack, where);
  in.decay = Number(j, "decay", in.decay, where);
  in.sustain = Number(j, "sustain", in.sustain, where);
  in.release = Number(j, "release", in.release, where);
  in.pitchDrop = Number(j, "pitchDrop", in.pitchDrop, where);
  in.pitchDropTime = Number(j, "pitchDropTime", in.pitchDropTime, where);
  // The fraction is cut before the range check below: 8.9 counts as 8, and 0.9 becomes 0 and is
  // refused.
  in.unison = int(Number(j, "unison", in.unison, where));
  in.detune = Number(j, "detune", in.detune, where);
  in.gate = Number(j, "gate", in.gate, where);
  if (j.contains("hitNote")) in.hitNote = ParseNoteName(j["hitNote"].get<std::string>());
  // These fallbacks need a vibrato object: an empty one gives 5 Hz and 0.2 semitones, while none
  // at all leaves both at 0.
  if (j.contains("vibrato")) {
    const json& v = j["vibrato"];
    CheckKeys(v, {"rate", "depth", "delay"}, where + ".vibrato");
    in.vibratoRate = Number(v, "rate", 5, where);
    in.vibratoDepth = Number(v, "depth", 0.2, where);
    in.vibratoDelay = Number(v, "delay", 0, where);
  }
  if (j.contains("filter")) in.filter = ParseFilter(j["filter"], where + ".filter");
  if (j.contains("echo")) {
    const json& e = j["echo"];
    CheckKeys(e, {"seconds", "beats", "feedback", "mix"}, where + ".echo");
    // With both members present, beats wins. At tempo 120 a beat is 0.5 s, so 0.75 beats make
    // 0.375 s.
    in.echo.seconds = e.contains("beats") ? Number(e, "beats", 0, where) * beatSeconds : Number(e, "seconds", 0, where);
    in.echo.feedback = Number(e, "feedback", 0.3, where);
    in.echo.mix = Number(e, "mix", 0.3, where);
    // From 1 upwards the repeats would never die away.
    if (in.echo.feedback < 0 || in.echo.feedback >= 1) Fail(where, "echo feedback must be in [0, 1)");
  }
  if (in.unison < 1 || in.unison > 8) Fail(where, "unison must be 1 to 8");
  if (in.duty <= 0 || in.duty >= 1) Fail(where, "duty must be in (0, 1)");
  // Of these times only the attack may be 0.
  if (in.attack < 0 || in.decay <= 0 || in.release <= 0 || in.pitchDropTime <= 0)
    Fail(where, "envelope times must be positive");
  return in;
}

// Looks the name up among the instruments parsed so far, so they must all be in the recipe before
// the first track or event.
int InstrumentIndex(const Recipe& r, const json& j, const std::string& where) {
  if (!j.contains("instrument") || !j["instrument"].is_string()) Fail(where, "needs an \"instrument\" name");
  const std::string name = j["instrument"].get<std::string>();
  for (size_t i = 0; i < r.instruments.size(); ++i)
    if (r.instruments[i].name == name) return int(i);
  Fail(where, "no instrument named \"" + name + "\"");
}

// One bar of grid tokens: a note ("C5", chords "C4+E4+G4"), "x"/"X" (a soft or full hit at the
// instrument's hit note), "-" (hold the previous step's notes on), "." (rest).
void ParseBar(Recipe& r, int instrument, const std::string& bar, double barStart, double stepSeconds, int steps,
              double transpose, double velocity, const std::string& where) {
  // Any run of whitespace separates tokens, so bars can be spaced out for reading.
  std::istringstream in(bar);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  if (int(tokens.size()) != steps)
    Fail(where, "has " + std::to_string(tokens.size()) + " steps, the grid needs " + std::to_string(steps));
  const Instrument& inst = r.instruments[size_t(instrument)];
  std::vector<size_t> sounding;  // notes the previous step started or held
  for (int s = 0; s < steps; ++s) {
    const std::string& t = tokens[size_t(s)];
    // The list is empty after a rest and at the start of each bar, so a "-" there is silent and no
    // note is held over a bar line.
    if (t == "-") {
      // A held step adds its full length to the gated one: at gate 0.85, a note held for one more
      // step lasts 1.85 steps. Indices are kept rather than pointers, because adding notes can
      // move the vector's storage.
      for (size_t n : sounding) r.notes[n].length += stepSeconds;
      continue;
    }
    sounding.clear();
    if (t == ".") continue;
    auto add = [&](double note, double vel) {
      NoteEvent e;
      e.instrument = instrument;
      // With steps of 0.125 s, step 3 of a bar starting at 2 s begins at 2.375 s.
      e.start = barStart + s * stepSeconds;
      e.length = stepSeconds * inst.gate;
      e.note = note;
      e.velocity = vel;
      sounding.push_back(r.notes.size());
      r.notes.push_back(e);
    };
    if (t == "x" || t == "X") {
      // A hit ignores the track's transpose. At velocity 0.8, "X" gives 0.8 and "x" gives 0.48.
      add(inst.hitNote, velocity * (t == "X" ? 1.0 : 0.6));
      continue;
    }
    std::istringstream chord(t);
    // Each chord part becomes its own note, and all of them are extended by a "-" that follows.
    for (std::string part; std::getline(chord, part, '+');) add(ParseNoteName(part) + transpose, velocity);
  }
}

}  // namespace

// Gives the MIDI number: "Bb5" is 11 - 1 = 10 semitones above C, plus 12 * 6, so 82. The semitone
// isn't wrapped, so "Cb4" is 59, just below C4, and "B#4" is 72, the same as C5.
double ParseNoteName(const std::string& text) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') throw RecipeError("bad note name \"" + text + "\"");
  int semitone = kSemitone[text[0] - 'A'];
  size_t at = 1;
  if (text[at] == '#') { ++semitone; ++at; }
  else if (text[at] == 'b') { --semitone; ++at; }
  if (at >= text.size()) throw RecipeError("bad note name \"" + text + "\"");
  int octave = 0;
  try {
    size_t used = 0;
    octave = std::stoi(text.substr(at), &used);
    // stoi stops at the first character it can't use, so without this check "C4x" would pass as
    // C4. The throw joins stoi's own failures, no digits or out of range, in the catch below.
    if (used != text.size() - at) throw std::invalid_argument(text);
  } catch (const std::exception&) {
    throw RecipeError("bad note name \"" + text + "\"");
  }
  return 12.0 * (octave + 1) + semitone;
}

Recipe ParseRecipe(const json& j, const std::string& name) {
  CheckKeys(j, {"comment", "sampleRate", "length", "loop", "stream", "peak", "tempo", "beatsPerBar", "stepsPerBeat", "bars",
                "instruments", "tracks", "events"},
            name);
  Recipe r;
  r.name = name;
  r.sampleRate = int(Number(j, "sampleRate", r.sampleRate, name));
  r.loop = j.value("loop", false);
  r.stream = j.value("stream", false);
  r.peak = Number(j, "peak", r.peak, name);
  const double tempo = Number(j, "tempo", 120, name);
  const int beatsPerBar = int(Number(j, "beatsPerBar", 4, name));
  const int stepsPerBeat = int(Number(j, "stepsPerBeat", 4, name));
  const int bars = int(Number(j, "bars", 0, name));
  if (tempo <= 0 || beatsPerBar < 1 || stepsPerBeat < 1) Fail(name, "tempo, beatsPerBar and stepsPerBeat must be positive");
  // At tempo 120 a beat is 0.5 s, and a bar of four beats 2 s.
  const double beat = 60.0 / tempo;
  const double barSeconds = beat * beatsPerBar;
  // An explicit length wins over the one worked out from bars, but tracks still lay out every bar.
  if (j.contains("length")) r.length = Number(j, "length", 1, name);
  else if (bars > 0) r.length = bars * barSeconds;
  else Fail(name, "needs \"length\" or \"bars\"");
  // Under one sample the sound has no samples, and a loop would wrap around an empty buffer.
  if (r.sampleRate < 8000 || r.length * r.sampleRate < 1 || r.peak <= 0 || r.peak >= 1)
    Fail(name, "length, sampleRate or peak out of range");

  if (!j.contains("instruments") || !j["instruments"].is_object() || j["instruments"].empty())
    Fail(name, "needs at least one instrument");
  // By default nlohmann::json keeps object members sorted by key, so indices follow the names'
  // alphabetical order, not the order written.
  for (const auto& [key, value] : j["instruments"].items())
    r.instruments.push_back(ParseInstrument(key, value, beat, name + ".instruments." + key));

  if (j.contains("tracks")) {
    // A length alone isn't enough here, since the bar count decides how often the patterns repeat.
    if (bars <= 0) Fail(name, "tracks need \"bars\" and \"tempo\"");
    int index = 0;
    for (const json& t : j["tracks"]) {
      const std::string where = name + ".tracks[" + std::to_string(index++) + "]";
      CheckKeys(t, {"instrument", "bars", "transpose", "velocity"}, where);
      const int instrument = InstrumentIndex(r, t, where);
      if (!t.contains("bars") || !t["bars"].is_array() || t["bars"].empty()) Fail(where, "needs \"bars\"");
      const auto& pattern = t["bars"];
      for (int b = 0; b < bars; ++b) {
        // Three pattern bars over eight run 0, 1, 2, 0, 1, 2, 0, 1. Errors name the pattern's bar,
        // the one to correct, not the bar of the song.
        const size_t p = size_t(b) % pattern.size();  // a shorter pattern repeats
        ParseBar(r, instrument, pattern[p].get<std::string>(), b * barSeconds, beat / stepsPerBeat,
                 beatsPerBar * stepsPerBeat, Number(t, "transpose", 0, where), Number(t, "velocity", 1, where),
                 where + ".bars[" + std::to_string(p) + "]");
      }
    }
  }
  if (j.contains("events")) {
    int index = 0;
    for (const json& e : j["events"]) {
      const std::string where = name + ".events[" + std::to_string(index++) + "]";
      CheckKeys(e, {"instrument", "at", "note", "length", "slide", "velocity"}, where);  // note: a name or a MIDI number
      NoteEvent n;
      n.instrument = InstrumentIndex(r, e, where);
      n.start = Number(e, "at", 0, where);
      n.length = Number(e, "length", 0.1, where);
      // An event without a note plays the instrument's hit note, as "x" does in a grid.
      n.note = r.instruments[size_t(n.instrument)].hitNote;
      if (e.contains("note")) n.note = e["note"].is_number() ? e["note"].get<double>() : ParseNoteName(e["note"].get<std::string>());
      // A slide target must be a name, while the note may also be a number; without a slide,
      // slideTo keeps its negative default.
      if (e.contains("slide")) n.slideTo = ParseNoteName(e["slide"].get<std::string>());
      n.velocity = Number(e, "velocity", 1, where);
      // Only the start is held to the sound's length; the hold may run past the end.
      if (n.start < 0 || n.start >= r.length || n.length <= 0) Fail(where, "must start inside the sound and last");
      r.notes.push_back(n);
    }
  }
  // Tracks made of rests alone end up here too.
  if (r.notes.empty()) Fail(name, "has no notes");
  return r;
}

}  // namespace synth
