/*
 * Turns a parsed recipe into normalised mono samples by additive mixing in double precision.
 * Render gives each instrument a fresh Bus, has RenderNote add that instrument's notes to it
 * sample by sample, runs the echo over the finished bus and sums it into the mix. Loop handling
 * sits in the index arithmetic of Bus::Add and ApplyEcho, where positions past the end wrap to the
 * start. DC removal or the end fade comes before the peak is measured, so the gain fits the final
 * waveform.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Filter.h"
#include "Oscillator.h"

namespace synth {

namespace {

constexpr double kMinAttack = 0.001;  // an instant start would click
constexpr double kEndFade = 0.01;     // one-shot sounds end on silence
constexpr int kFilterUpdate = 16;     // samples between cutoff changes

double Frequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

// Attack, exponential decay towards the sustain level, then a release that lands exactly on 0.
double Envelope(const Instrument& in, double t, double hold) {
  // Level u seconds into the note. The release starts from held(hold), so a note shorter than its
  // attack fades from the level it had reached, without a jump.
  auto held = [&](double u) {
    const double attack = std::max(in.attack, kMinAttack);
    if (u < attack) return u / attack;
    return in.sustain + (1 - in.sustain) * std::exp(-(u - attack) / in.decay);
  };
  if (t < hold) return held(t);
  const double x = (t - hold) / in.release;
  if (x >= 1) return 0;
  return held(hold) * (1 - x) * (1 - x);
}

class Bus {
 public:
  Bus(size_t length, bool loop) : samples_(length, 0.0), loop_(loop) {}

  // The double modulo also maps negative indices into range: with n = 8000, 8005 becomes 5 and -3
  // becomes 7997. A looping bus therefore needs at least one sample.
  void Add(int64_t index, double value) {
    const int64_t n = int64_t(samples_.size());
    if (loop_) index = ((index % n) + n) % n;
    else if (index < 0 || index >= n) return;
    samples_[size_t(index)] += value;
  }
  // Handed out by reference so that ApplyEcho can work in place.
  std::vector<double>& samples() { return samples_; }

 private:
  std::vector<double> samples_;
  bool loop_;
};

void RenderNote(const Recipe& r, const Instrument& in, const NoteEvent& note, uint32_t seed, Bus& bus) {
  const int rate = r.sampleRate;
  const int64_t start = std::llround(note.start * rate);
  const int64_t count = int64_t(std::ceil((note.length + in.release) * rate));
  std::vector<Oscillator> oscillators;
  for (int u = 0; u < in.unison; ++u)
    oscillators.emplace_back(in.wave, in.duty, std::fmod(0.37 * u, 1.0), seed * 2654435761u + uint32_t(u) * 40503u);
  Oscillator noise(Wave::Noise, 0.5, 0, seed * 2246822519u + 7u);
  Filter filter(in.filter, rate);
  // Detuned voices add up roughly in power, so dividing by sqrt(unison) keeps loudness steady as
  // voices are added.
  const double level = in.volume * note.velocity / std::sqrt(double(in.unison));
  for (int64_t i = 0; i < count; ++i) {
    const double t = double(i) / rate;
    if (i % kFilterUpdate == 0)
      filter.SetCutoff(in.filter.cutoff + in.filter.envelope * std::exp(-t / in.filter.envelopeDecay));
    double pitch = note.note + in.pitchDrop * std::exp(-t / in.pitchDropTime);
    // A negative slideTo means no slide. The slide is linear in semitones and stays on its target
    // during the release.
    if (note.slideTo >= 0) pitch += (note.slideTo - note.note) * std::min(t / note.length, 1.0);
    if (in.vibratoDepth > 0 && t > in.vibratoDelay)
      pitch += in.vibratoDepth * std::sin(2 * M_PI * in.vibratoRate * (t - in.vibratoDelay));
    const double f = Frequency(pitch);
    double v = 0;
    for (int u = 0; u < in.unison; ++u) {
      // Spreads the voices evenly in cents around the pitch: three voices with detune 20 get -10,
      // 0 and +10.
      const double spread = in.unison > 1 ? (double(u) / (in.unison - 1) - 0.5) * in.detune : 0;
      v += oscillators[size_t(u)].Next(f * std::pow(2.0, spread / 1200), rate);
    }
    // There is one noise source however many voices play, so sqrt(unison) cancels the division in
    // level.
    if (in.noiseMix > 0) v = v * (1 - in.noiseMix) + noise.Noise() * in.noiseMix * std::sqrt(double(in.unison));
    bus.Add(start + i, filter.Process(v) * level * Envelope(in, t, note.length));
  }
}

// y[i] = x[i - d] + feedback * y[i - d], read around the loop until the tail has died away.
void ApplyEcho(const EchoSettings& echo, bool loop, int rate, std::vector<double>& dry) {
  const int64_t n = int64_t(dry.size());
  // A delay of at least one sample means a one-shot reads wet values already computed in this
  // pass.
  const int64_t d = std::max<int64_t>(1, std::llround(echo.seconds * rate));
  std::vector<double> wet(dry.size(), 0.0);
  int passes = 1;
  // Enough trips for the feedback to fall below 1e-6; feedback must stay under 1. With feedback
  // 0.5 and a delay of a quarter loop, 19.93 * 0.25 rounds up to 5, plus 1 gives 6.
  if (loop && echo.feedback > 0)
    passes = 1 + int(std::ceil(std::log(1e-6) / std::log(echo.feedback) * double(d) / double(n)));
  else if (loop)
    passes = 2;
  for (int p = 0; p < passes; ++p) {
    for (int64_t i = 0; i < n; ++i) {
      int64_t j = i - d;
      if (j < 0 && !loop) continue;
      j = ((j % n) + n) % n;
      wet[size_t(i)] = dry[size_t(j)] + echo.feedback * wet[size_t(j)];
    }
  }
  for (int64_t i = 0; i < n; ++i) dry[size_t(i)] += echo.mix * wet[size_t(i)];
}

}  // namespace

std::vector<float> Render(const Recipe& r) {
  const size_t length = size_t(std::llround(r.length * r.sampleRate));
  std::vector<double> mix(length, 0.0);
  for (size_t i = 0; i < r.instruments.size(); ++i) {
    const Instrument& in = r.instruments[i];
    Bus bus(length, r.loop);
    // Seeding by position in the recipe makes renders repeatable while giving notes different
    // noise.
    for (size_t n = 0; n < r.notes.size(); ++n)
      if (size_t(r.notes[n].instrument) == i) RenderNote(r, in, r.notes[n], uint32_t(n + 1), bus);
    if (in.echo.enabled()) ApplyEcho(in.echo, r.loop, r.sampleRate, bus.samples());
    for (size_t k = 0; k < length; ++k) mix[k] += bus.samples()[k];
  }
  if (r.loop) {
    // Removing the mean keeps the seam continuous; a one-shot has no DC to remove.
    double mean = 0;
    for (double v : mix) mean += v;
    mean /= double(length);
    for (double& v : mix) v -= mean;
  } else {
    const size_t fade = std::min(length, size_t(kEndFade * r.sampleRate));
    // k counts back from the end: at 8000 Hz the last sample is multiplied by 0, the one before by
    // 1/80.
    for (size_t k = 0; k < fade; ++k) mix[length - 1 - k] *= double(k) / double(fade);
  }
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double gain = peak > 0 ? r.peak / peak : 0;
  std::vector<float> out(length);
  for (size_t k = 0; k < length; ++k) out[k] = float(mix[k] * gain);
  return out;
}

}  // namespace synth
