/*
 * Synthesizes sound effects and looping music as 16-bit mono samples, from oscillators and
 * filtered noise alone. Recipes pairs clip names with the functions that build them. Such a
 * function makes a silent Track of fixed length, adds notes and noise bursts into it, may soften
 * the sum with Smooth, and ends with Finish, which scales the loudest sample to a chosen peak.
 * Smooth has to run before Finish, because filtering changes that peak. Noise seeds are fixed
 * numbers, so a clip has the same noise on every run.
 */
#include "tools/clipgen/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wr::clipgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A float buffer; notes past the end wrap around when `wrap` is set (seamless loops), else are cut.
struct Track {
  std::vector<double> s;
  bool wrap = false;
  explicit Track(double seconds, bool loop = false)
      : s(static_cast<size_t>(std::lround(seconds * kRate)), 0.0), wrap(loop) {}
  // Mixes by adding, so overlapping sounds sum and may pass 1.0 until Finish scales them.
  void Add(long i, double v) {
    long n = static_cast<long>(s.size());
    // The second modulo brings negative positions into range too: with n = 100, -1 becomes 99 and
    // 105 becomes 5. A wrapped track needs at least one sample, since n is the divisor.
    if (wrap) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) s[static_cast<size_t>(i)] += v;
  }
};

// Deterministic noise.
struct Noise {
  uint32_t state = 0x1234567u;
  // The unsigned state overflows on purpose, which is the generator's modulus of 2^32. The low 8
  // bits are dropped because they repeat soonest; the 24 left, divided by 2^23, give a value from
  // -1 up to but not including 1.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
};

// Equal temperament around note 69 = 440 Hz: 12 notes up doubles it, so 81 gives 880. Fractions
// are allowed, and MusicMenu uses them for detuning.
double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

enum class Wave { Sine, Triangle, Square, Saw };
// Phase counts whole cycles, not radians, and only its fraction matters, so callers can let it
// grow. Square and saw are scaled below full range, to about 0.8 and 0.7.
double Osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Triangle:
      return 1 - 4 * std::fabs(p - 0.5);
    case Wave::Square:
      // A softened square: fewer harsh harmonics.
      return std::tanh(std::sin(2 * kPi * p) * 4) * 0.8;
    case Wave::Saw:
      return (2 * p - 1) * 0.7;
  }
  return 0;
}

// One tone for Play. Without `sustain` the sound decays from the end of the attack, and `length`
// sets only the glide time and how long the decay is rendered. With `sustain` the level holds for
// `length` and `release` is ignored.
struct Note {
  double start = 0, length = 0.2;  // seconds
  double freq = 440, freqEnd = 0;  // freqEnd > 0: exponential glide
  Wave wave = Wave::Sine;
  double amp = 0.5;
  double attack = 0.005, release = 0.1;  // release: exponential decay time constant after the attack
  double vibrato = 0, vibratoRate = 5;   // depth in semitones
  bool sustain = false;                  // hold until the end of `length`, then release quickly
};

void Play(Track& t, const Note& n) {
  const long start = std::lround(n.start * kRate);
  // Time rendered after `length`: five decay constants leave under 1 percent of the level, and
  // 0.08 is four of the 0.02 second constants used for a sustained note.
  const double tail = n.sustain ? 0.08 : n.release * 5;
  const long count = std::lround((n.length + tail) * kRate);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    double time = static_cast<double>(i) / kRate;
    double f = n.freq;
    // Equal times give equal pitch steps: 320 to 880 Hz passes about 531 halfway, not 600. The
    // pitch stays at freqEnd once `length` is over, so a gliding note needs a length above zero.
    if (n.freqEnd > 0) f = n.freq * std::pow(n.freqEnd / n.freq, std::min(time / n.length, 1.0));
    if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato * std::sin(2 * kPi * n.vibratoRate * time) / 12.0);
    // Phase is summed step by step because f can change between samples; computing it as f * time
    // would make the wave jump during glides and vibrato.
    phase += f / kRate;
    double env;
    if (time < n.attack)
      env = time / n.attack;
    else if (n.sustain)
      env = time < n.length ? 1.0 : std::exp(-(time - n.length) / 0.02);
    else
      env = std::exp(-(time - n.attack) / n.release);
    // Fades the last 5 ms to zero, so that stopping the note leaves no click.
    if (time > n.length + tail - 0.005) env *= std::max(0.0, (n.length + tail - time) / 0.005);
    t.Add(start + i, Osc(n.wave, phase) * env * n.amp);
  }
}

// Noise through a one-pole low-pass whose cutoff glides from `from` to `to` Hz.
void NoiseBurst(Track& t, double start, double length, double amp, double from, double to, double decay,
                uint32_t seed) {
  // Each burst has its own generator, so its noise depends only on the seed and not on what was
  // played before.
  Noise noise;
  noise.state = seed;
  double y = 0;
  const long s0 = std::lround(start * kRate);
  const long count = std::lround(length * kRate);
  for (long i = 0; i < count; ++i) {
    double time = static_cast<double>(i) / kRate;
    // The cutoff moves by ratio like a note's glide, so `from` and `to` must both be above zero.
    double cutoff = from * std::pow(to / from, time / length);
    // Share of the gap to the new input that the filter closes per sample; a lower cutoff gives a
    // smaller share and a duller sound.
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    y += a * (noise.Next() - y);
    // The 2 ms ramp at the front keeps the burst from starting with a jump.
    double env = std::exp(-time / decay) * std::min(1.0, time / 0.002);
    t.Add(s0 + i, y * env * amp);
  }
}

void Kick(Track& t, double start, double amp) {
  Play(t, Note{.start = start,
               .length = 0.12,
               .freq = 130,
               .freqEnd = 45,
               .amp = amp,
               .attack = 0.002,
               .release = 0.07});
}

// Gentle low-pass over a whole track (softens squares and saws).
void Smooth(Track& t, double cutoff) {
  // A loop starts the filter from its last sample, which is what comes just before its first one
  // when it repeats.
  double a = 1 - std::exp(-2 * kPi * cutoff / kRate), y = t.wrap && !t.s.empty() ? t.s.back() : 0;
  // A loop is run twice and written only on the second pass. The first pass reads the unfiltered
  // samples to settle y, so the filter enters the start in the state it has at the end and the
  // seam stays smooth.
  for (int pass = 0; pass < (t.wrap ? 2 : 1); ++pass)
    for (double& v : t.s) {
      y += a * (v - y);
      if (pass == (t.wrap ? 1 : 0)) v = y;
    }
}

// Because of this scaling, note amplitudes set only the balance within one clip; `peak` sets its
// final level. A peak of 0.6 puts the loudest sample near 19660 of 32767.
WavData Finish(Track& t, double peak = 0.85) {
  double m = 0;
  for (double v : t.s) m = std::max(m, std::fabs(v));
  // A silent track keeps a gain of 1, which avoids dividing by zero.
  double g = m > 0 ? peak / m : 1;
  WavData d;
  d.channels = 1;
  d.sampleRate = kRate;
  d.samples.reserve(t.s.size());
  for (double v : t.s)
    d.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v * g, -1.0, 1.0) * 32767)));
  return d;
}

// --- Effects -----------------------------------------------------------------------------------

WavData Click() {
  Track t(0.06);
  Play(t, Note{.length = 0.01, .freq = 1500, .freqEnd = 900, .amp = 0.7, .attack = 0.001, .release = 0.012});
  NoiseBurst(t, 0, 0.01, 0.25, 8000, 3000, 0.003, 7);
  return Finish(t, 0.6);
}

WavData Eat() {
  Track t(0.3);
  Play(t, Note{.length = 0.14, .freq = 320, .freqEnd = 880, .amp = 0.6, .attack = 0.004, .release = 0.06});
  // The same glide an octave higher and much quieter, which brightens the tone without being heard
  // as a second note.
  Play(t, Note{.length = 0.14, .freq = 640, .freqEnd = 1760, .amp = 0.15, .attack = 0.004, .release = 0.05});
  return Finish(t, 0.7);
}

WavData Cut() {
  Track t(0.45);
  NoiseBurst(t, 0, 0.35, 0.9, 7000, 500, 0.12, 11);
  Play(t, Note{.start = 0.01,
               .length = 0.12,
               .freq = 160,
               .freqEnd = 55,
               .amp = 0.6,
               .attack = 0.002,
               .release = 0.06});
  return Finish(t, 0.75);
}

WavData FinishLine() {
  Track t(1.2);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    Play(t, Note{.start = 0.11 * i,
                 .length = 0.1,
                 .freq = Midi(notes[i]),
                 .wave = Wave::Square,
                 .amp = 0.35,
                 .release = 0.09});
  // The chord enters at 0.44, one more 0.11 step after the fourth note, and ends at 0.44 + 0.55 +
  // 0.08 = 1.07 seconds, inside the track.
  for (double n : {72.0, 76.0, 79.0, 84.0})
    Play(t, Note{.start = 0.44,
                 .length = 0.55,
                 .freq = Midi(n),
                 .wave = Wave::Triangle,
                 .amp = 0.3,
                 .attack = 0.01,
                 .vibrato = 0.08,
                 .sustain = true});
  Smooth(t, 5000);
  return Finish(t, 0.8);
}

WavData Bomb() {
  Track t(1.2);
  NoiseBurst(t, 0, 1.1, 1.0, 2500, 150, 0.3, 99);
  // This asks for 0.5 + 5 * 0.25 = 1.75 seconds but the track cuts it at 1.2, where its envelope
  // is already below 1 percent.
  Play(t, Note{.length = 0.5, .freq = 110, .freqEnd = 32, .amp = 0.9, .attack = 0.003, .release = 0.25});
  return Finish(t, 0.9);
}

WavData Key() {
  Track t(0.8);
  for (int hit = 0; hit < 2; ++hit) {
    double s = hit * 0.09;
    double base = hit == 0 ? Midi(88) : Midi(95);  // E6, B6
    Play(t, Note{.start = s, .length = 0.3, .freq = base, .amp = 0.5, .attack = 0.002, .release = 0.15});
    // 2.76 is not a whole multiple, so this overtone clashes slightly with the base and sounds
    // like struck metal. It dies away faster than the base, as a ring does.
    Play(t,
         Note{.start = s, .length = 0.3, .freq = base * 2.76, .amp = 0.12, .attack = 0.002, .release = 0.06});
  }
  return Finish(t, 0.7);
}

WavData Coin() {
  Track t(0.45);
  // Sustained for exactly 0.07 seconds, so it drops away just as the higher note starts.
  Play(t, Note{.length = 0.07,
               .freq = Midi(83),
               .wave = Wave::Square,
               .amp = 0.4,
               .attack = 0.002,
               .release = 0.05,
               .sustain = true});
  Play(t, Note{.start = 0.07,
               .length = 0.3,
               .freq = Midi(88),
               .wave = Wave::Square,
               .amp = 0.4,
               .attack = 0.002,
               .release = 0.09});
  Smooth(t, 6000);
  return Finish(t, 0.65);
}

WavData Star() {
  Track t(0.9);
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    Play(t, Note{.start = 0.075 * i,
                 .length = 0.25,
                 .freq = Midi(notes[i]),
                 .amp = 0.4,
                 .attack = 0.002,
                 .release = 0.12});
    // The third harmonic, quiet and short, adds a sparkle to the front of each note.
    Play(t, Note{.start = 0.075 * i,
                 .length = 0.25,
                 .freq = Midi(notes[i]) * 3,
                 .amp = 0.08,
                 .attack = 0.002,
                 .release = 0.05});
  }
  return Finish(t, 0.7);
}

WavData Jump() {
  Track t(0.3);
  Play(t, Note{.length = 0.2,
               .freq = 220,
               .freqEnd = 700,
               .wave = Wave::Square,
               .amp = 0.45,
               .attack = 0.003,
               .release = 0.08});
  Smooth(t, 3500);
  return Finish(t, 0.65);
}

WavData Win() {
  Track t(2.0);
  const double notes[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i)
    Play(t, Note{.start = 0.1 * i,
                 .length = 0.1,
                 .freq = Midi(notes[i]),
                 .wave = Wave::Triangle,
                 .amp = 0.45,
                 .release = 0.1});
  for (double n : {72.0, 76.0, 79.0, 84.0})
    Play(t, Note{.start = 0.42,
                 .length = 1.0,
                 .freq = Midi(n),
                 .wave = Wave::Triangle,
                 .amp = 0.28,
                 .attack = 0.02,
                 .vibrato = 0.1,
                 .vibratoRate = 5.5,
                 .sustain = true});
  // Quiet high notes over the held chord: i % 3 runs through 96, 100 and 104 twice.
  for (int i = 0; i < 6; ++i)
    Play(t, Note{.start = 0.45 + 0.12 * i,
                 .length = 0.2,
                 .freq = Midi(96 + (i % 3) * 4),
                 .amp = 0.08,
                 .release = 0.06});
  return Finish(t, 0.8);
}

WavData Fail() {
  Track t(1.6);
  const double notes[] = {67, 66, 65, 64};
  // Four falling semitones, played an octave below the table. Notes start 0.3 apart and last 0.26
  // + 0.08, so they overlap a little; the last ends at 0.9 + 0.6 + 0.08 = 1.58 of the 1.6 seconds.
  for (int i = 0; i < 4; ++i)
    Play(t, Note{.start = 0.3 * i,
                 .length = i == 3 ? 0.6 : 0.26,
                 .freq = Midi(notes[i] - 12),
                 .wave = Wave::Saw,
                 .amp = 0.5,
                 .attack = 0.02,
                 .vibrato = i == 3 ? 0.25 : 0.05,
                 .vibratoRate = 6,
                 .sustain = true});
  Smooth(t, 1400);
  return Finish(t, 0.6);
}

// --- Music -------------------------------------------------------------------------------------

// A chord: root and the notes above it (MIDI numbers).
struct Chord {
  double root;
  double third, fifth;
};

// Upbeat level music: 120 bpm, four bars of C - G - Am - F.
WavData MusicLevel() {
  const double beat = 0.5;
  // 16 beats make 8 seconds. Wrapping carries late tails into the start: the last bass note begins
  // at 7.75 and ends at 8.575, so its final 0.575 seconds sound under the first bar.
  Track t(16 * beat, true);
  const Chord chords[] = {{48, 52, 55}, {43, 47, 50}, {45, 48, 52}, {41, 45, 48}};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    double b0 = bar * 4 * beat;
    // Bass: root, root, fifth, root on eighths of each beat pair.
    const double bassLine[] = {c.root, c.root, c.fifth - 12 + 12, c.root + 12,
                               c.root, c.root, c.fifth,           c.root + 12};
    for (int i = 0; i < 8; ++i)
      Play(t, Note{.start = b0 + i * beat / 2,
                   .length = beat / 2 * 0.9,
                   .freq = Midi(bassLine[i] - 12),
                   .wave = Wave::Triangle,
                   .amp = 0.42,
                   .attack = 0.005,
                   .release = 0.12});
    // Arpeggio in sixteenths over two octaves.
    const double arp[] = {c.root + 24, c.third + 24, c.fifth + 24, c.third + 36,
                          c.root + 36, c.fifth + 24, c.third + 24, c.fifth + 24};
    // The eight-note pattern plays twice per bar, as 16 steps of a quarter beat fill four beats.
    for (int i = 0; i < 16; ++i)
      Play(t, Note{.start = b0 + i * beat / 4,
                   .length = beat / 4,
                   .freq = Midi(arp[i % 8]),
                   .wave = Wave::Square,
                   .amp = 0.12,
                   .attack = 0.003,
                   .release = 0.07});
    // Drums: kick on 1 and 3, claps on 2 and 4, hats on the off-beats.
    for (int b = 0; b < 4; ++b) {
      double s = b0 + b * beat;
      if (b % 2 == 0) Kick(t, s, 0.7);
      // The seed changes with bar and beat, so repeated hits do not use identical noise.
      if (b % 2 == 1) NoiseBurst(t, s, 0.15, 0.28, 3000, 1200, 0.04, 1000 + bar * 4 + b);
      NoiseBurst(t, s + beat / 2, 0.05, 0.12, 9000, 7000, 0.012, 2000 + bar * 4 + b);
    }
  }
  // A simple tune on top, in C major.
  const double tune[] = {76, 79, 81, 79, 74, 76, 79, 74, 72, 76, 77, 76, 72, 69, 72, 0};
  // One entry per beat across the four bars; 0 is a rest and must be skipped, since Midi would
  // turn it into a very low tone.
  for (int i = 0; i < 16; ++i)
    if (tune[i] > 0)
      Play(t, Note{.start = i * beat,
                   .length = beat * 0.8,
                   .freq = Midi(tune[i]),
                   .wave = Wave::Triangle,
                   .amp = 0.2,
                   .attack = 0.01,
                   .vibrato = 0.06,
                   .sustain = true});
  Smooth(t, 6500);
  return Finish(t, 0.8);
}

// Calm menu music: 90 bpm, four bars of Am - F - C - G with a soft pad and bells.
WavData MusicMenu() {
  const double beat = 60.0 / 90.0;
  Track t(16 * beat, true);
  const Chord chords[] = {{45, 48, 52}, {41, 45, 48}, {48, 52, 55}, {43, 47, 50}};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    double b0 = bar * 4 * beat;
    // Each pad note is two saws 0.12 semitones apart, which drift in and out of phase; around 220
    // Hz that is a slow swell of about 1.5 times a second. With its 0.08 second tail the pad
    // reaches 0.03 into the next bar, under the slow attack of the next chord.
    for (double n : {c.root + 12, c.third + 12, c.fifth + 12})
      for (double detune : {-0.06, 0.06})
        Play(t, Note{.start = b0,
                     .length = 4 * beat - 0.05,
                     .freq = Midi(n + detune),
                     .wave = Wave::Saw,
                     .amp = 0.07,
                     .attack = 0.35,
                     .sustain = true});
    Play(t, Note{.start = b0,
                 .length = 2 * beat,
                 .freq = Midi(c.root - 12),
                 .wave = Wave::Sine,
                 .amp = 0.4,
                 .attack = 0.02,
                 .release = 0.6});
    Play(t, Note{.start = b0 + 2 * beat,
                 .length = 2 * beat,
                 .freq = Midi(c.fifth - 12),
                 .wave = Wave::Sine,
                 .amp = 0.32,
                 .attack = 0.02,
                 .release = 0.6});
  }
  // Bells in A minor pentatonic.
  const double bells[] = {81, 0, 76, 79, 77, 0, 72, 74, 76, 0, 79, 81, 79, 76, 74, 0};
  for (int i = 0; i < 16; ++i)
    if (bells[i] > 0) {
      Play(t, Note{.start = i * beat,
                   .length = beat,
                   .freq = Midi(bells[i]),
                   .amp = 0.22,
                   .attack = 0.003,
                   .release = 0.35});
      // An octave above the bell and shorter, so the strike is bright and the ring is plain.
      Play(t, Note{.start = i * beat,
                   .length = beat,
                   .freq = Midi(bells[i]) * 2,
                   .amp = 0.05,
                   .attack = 0.003,
                   .release = 0.15});
    }
  // Soft ticks every half beat through the whole loop, with those on the beat louder than those
  // between.
  for (int i = 0; i < 32; ++i)
    NoiseBurst(t, i * beat / 2, 0.04, i % 2 ? 0.05 : 0.08, 9000, 6000, 0.01, 3000 + i);
  Smooth(t, 4500);
  return Finish(t, 0.75);
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid. Listing a
// function here does not run it. A new clip needs an entry here to be reachable, since the
// functions themselves are local to this source.
const std::vector<ClipRecipe>& Recipes() {
  static const std::vector<ClipRecipe> recipes = {
      {"click", Click},
      {"eat", Eat},
      {"cut", Cut},
      {"finish", FinishLine},
      {"bomb", Bomb},
      {"key", Key},
      {"coin", Coin},
      {"star", Star},
      {"jump", Jump},
      {"win", Win},
      {"fail", Fail},
      {"music_level", MusicLevel},
      {"music_menu", MusicMenu},
  };
  return recipes;
}

}  // namespace wr::clipgen
