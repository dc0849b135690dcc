#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace aloft {

namespace {

constexpr double kTau = 6.283185307179586;

// A tiny deterministic noise source, so every run makes the same sounds.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

struct OnePole {
  float a = 0, y = 0;
  void cutoff(float hz, int rate) { a = 1.0f - std::exp(static_cast<float>(-kTau * hz / rate)); }
  float lowpass(float x) { return y += a * (x - y); }
};

float Saw(double phase) { return static_cast<float>(2.0 * (phase - std::floor(phase + 0.5))); }
float Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f; }

// Attack then exponential decay.
float Env(double t, double attack, double decay) {
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

struct Builder {
  int rate;
  std::vector<float> out;
  Builder(int r, double seconds) : rate(r), out(static_cast<std::size_t>(seconds * r), 0.0f) {}
  double t(std::size_t i) const { return static_cast<double>(i) / rate; }
  // A thud: a sine whose pitch falls from f0 to f1.
  void thump(double start, double f0, double f1, double decay, float gain) {
    double phase = 0;
    for (std::size_t i = static_cast<std::size_t>(start * rate); i < out.size(); ++i) {
      double tt = t(i) - start;
      double f = f1 + (f0 - f1) * std::exp(-tt * 25);
      phase += f / rate;
      out[i] += gain * Env(tt, 0.002, decay) * static_cast<float>(std::sin(kTau * phase));
    }
  }
  // Noise through a low-pass whose cutoff moves from c0 to c1 hertz.
  void hiss(double start, double len, float c0, float c1, double attack, double decay, float gain,
            std::uint32_t seed) {
    Noise n(seed);
    OnePole lp;
    std::size_t end = std::min(out.size(), static_cast<std::size_t>((start + len) * rate));
    for (std::size_t i = static_cast<std::size_t>(start * rate); i < end; ++i) {
      double tt = t(i) - start;
      lp.cutoff(c0 + (c1 - c0) * static_cast<float>(tt / len), rate);
      out[i] += gain * Env(tt, attack, decay) * lp.lowpass(n.next());
    }
  }
  // A voiced shout: a sawtooth with vibrato, its pitch moving from f0 to f1, softened.
  void voice(double start, double len, double f0, double f1, float gain, float brightness) {
    double phase = 0;
    OnePole lp, lp2;
    lp.cutoff(900 * brightness, rate);
    lp2.cutoff(2400 * brightness, rate);
    std::size_t end = std::min(out.size(), static_cast<std::size_t>((start + len) * rate));
    for (std::size_t i = static_cast<std::size_t>(start * rate); i < end; ++i) {
      double tt = t(i) - start;
      double f = (f0 + (f1 - f0) * tt / len) * (1 + 0.02 * std::sin(kTau * 5.5 * tt));
      phase += f / rate;
      float s = Saw(phase);
      float env = Env(tt, 0.02, len * 0.45) * static_cast<float>(std::min(1.0, (len - tt) * 20));
      out[i] += gain * env * (0.6f * lp.lowpass(s) + 0.4f * lp2.lowpass(s));
    }
  }
  void tone(double start, double len, double f0, double f1, float gain, bool square) {
    double phase = 0;
    std::size_t end = std::min(out.size(), static_cast<std::size_t>((start + len) * rate));
    for (std::size_t i = static_cast<std::size_t>(start * rate); i < end; ++i) {
      double tt = t(i) - start;
      phase += (f0 + (f1 - f0) * tt / len) / rate;
      float s = square ? Square(phase) * 0.5f : static_cast<float>(std::sin(kTau * phase));
      float env = static_cast<float>(std::min({1.0, tt * 200, (len - tt) * 60}));
      out[i] += gain * env * s;
    }
  }
  void normalise(float peak) {
    float m = 0;
    for (float v : out) m = std::max(m, std::fabs(v));
    if (m > 1e-6f)
      for (float& v : out) v *= peak / m;
  }
  SampleBuffer done(float peak, bool loop = false) {
    normalise(peak);
    SampleBuffer b;
    b.sampleRate = rate;
    b.samples = std::move(out);
    b.loopable = loop;
    return b;
  }
};

using Recipe = std::function<SampleBuffer(int)>;

const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> r = {
      {"hit",
       [](int rate) {
         Builder b(rate, 0.18);
         b.thump(0, 180, 70, 0.05, 1.0f);
         b.hiss(0, 0.06, 6000, 1500, 0.001, 0.015, 0.8f, 11);
         return b.done(0.9f);
       }},
      {"punch 2",
       [](int rate) {
         Builder b(rate, 0.2);
         b.thump(0, 210, 80, 0.06, 1.0f);
         b.hiss(0, 0.08, 8000, 2000, 0.001, 0.02, 0.9f, 12);
         return b.done(0.9f);
       }},
      {"punch 3",
       [](int rate) {
         Builder b(rate, 0.28);
         b.thump(0, 150, 50, 0.09, 1.0f);
         b.hiss(0, 0.1, 9000, 1200, 0.001, 0.03, 1.0f, 13);
         b.thump(0.015, 400, 200, 0.02, 0.4f);
         return b.done(0.95f);
       }},
      {"hurt",
       [](int rate) {
         Builder b(rate, 0.3);
         b.voice(0, 0.26, 240, 170, 1.0f, 1.0f);
         b.hiss(0, 0.1, 3000, 1000, 0.005, 0.04, 0.2f, 14);
         return b.done(0.75f);
       }},
      {"hurt big",
       [](int rate) {
         Builder b(rate, 0.55);
         b.voice(0, 0.45, 190, 110, 1.0f, 0.9f);
         b.thump(0, 120, 40, 0.15, 0.9f);
         b.hiss(0, 0.2, 4000, 600, 0.002, 0.06, 0.4f, 15);
         return b.done(0.9f);
       }},
      {"shuriken shoot",
       [](int rate) {
         Builder b(rate, 0.3);
         b.hiss(0, 0.28, 9000, 1500, 0.03, 0.09, 1.0f, 16);
         b.tone(0, 0.12, 2400, 2100, 0.25f, false);
         return b.done(0.7f);
       }},
      {"shuriken_blast",
       [](int rate) {
         Builder b(rate, 0.7);
         b.hiss(0, 0.7, 5000, 300, 0.003, 0.18, 1.0f, 17);
         b.thump(0, 110, 35, 0.2, 0.9f);
         return b.done(0.95f);
       }},
      {"instent",
       [](int rate) {
         Builder b(rate, 0.32);
         b.tone(0, 0.3, 300, 2200, 0.6f, false);
         b.tone(0.02, 0.28, 450, 3300, 0.3f, false);
         b.hiss(0, 0.3, 9000, 9000, 0.05, 0.1, 0.25f, 18);
         return b.done(0.7f);
       }},
      {"jutsu",
       [](int rate) {
         Builder b(rate, 0.6);
         b.voice(0, 0.5, 210, 260, 1.0f, 1.2f);
         b.voice(0.12, 0.45, 105, 130, 0.25f, 1.0f);  // an echo an octave down
         return b.done(0.8f);
       }},
      {"warning",
       [](int rate) {
         Builder b(rate, 0.34);
         b.tone(0, 0.12, 880, 880, 0.8f, true);
         b.tone(0.18, 0.12, 660, 660, 0.8f, true);
         return b.done(0.55f);
       }},
      {"SolenCharge",
       [](int rate) {
         Builder b(rate, 1.2);
         b.tone(0, 1.2, 90, 420, 0.7f, false);
         b.tone(0, 1.2, 181, 841, 0.25f, false);
         b.hiss(0, 1.2, 800, 4000, 0.6, 0.6, 0.35f, 19);
         return b.done(0.7f);
       }},
      {"SolenWave",
       [](int rate) {
         Builder b(rate, 1.5);
         b.voice(0, 1.45, 110, 100, 0.8f, 1.5f);
         b.voice(0, 1.45, 165, 150, 0.5f, 1.5f);
         b.hiss(0, 1.5, 2500, 1200, 0.05, 0.9, 0.6f, 20);
         return b.done(0.85f);
       }},
      {"Solen_HAAA",
       [](int rate) {
         Builder b(rate, 1.0);
         b.voice(0, 0.95, 230, 200, 1.0f, 1.3f);
         b.voice(0, 0.95, 460, 400, 0.2f, 1.0f);
         return b.done(0.8f);
       }},
      {"SolenHit",
       [](int rate) {
         Builder b(rate, 0.45);
         b.hiss(0, 0.45, 7000, 900, 0.002, 0.1, 1.0f, 21);
         b.thump(0, 160, 60, 0.12, 0.7f);
         return b.done(0.9f);
       }},
      {"SolenHitPush",
       [](int rate) {
         Builder b(rate, 0.75);
         b.thump(0, 90, 30, 0.3, 1.0f);
         b.hiss(0, 0.75, 3000, 200, 0.004, 0.22, 0.8f, 22);
         return b.done(0.95f);
       }},
      {"chakra_load",
       [](int rate) {
         // One second holds whole cycles of every part, so the loop has no seam.
         Builder b(rate, 1.0);
         const double parts[][2] = {{80, 0.6}, {160, 0.25}, {240, 0.12}, {83, 0.3}};
         for (std::size_t i = 0; i < b.out.size(); ++i) {
           double tt = b.t(i);
           float s = 0;
           for (const auto& p : parts) s += static_cast<float>(p[1] * std::sin(kTau * p[0] * tt));
           b.out[i] += s * static_cast<float>(0.8 + 0.2 * std::sin(kTau * 4 * tt));
         }
         return b.done(0.5f, true);
       }},
      {"run",
       [](int rate) {
         Builder b(rate, 1.0);
         Noise n(23);
         OnePole lp;
         lp.cutoff(700, rate);
         for (std::size_t i = 0; i < b.out.size(); ++i)
           b.out[i] =
               lp.lowpass(n.next()) * static_cast<float>(0.7 + 0.3 * std::sin(kTau * 2 * b.t(i)));
         // Cross-fade the ends so the loop has no click.
         const std::size_t fade = b.out.size() / 10;
         for (std::size_t i = 0; i < fade; ++i) {
           float k = static_cast<float>(i) / fade;
           b.out[i] = b.out[i] * k + b.out[b.out.size() - fade + i] * (1 - k);
         }
         b.out.resize(b.out.size() - fade);
         return b.done(0.35f, true);
       }},
  };
  return r;
}

std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

const std::vector<std::string>& SynthesisedClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, r] : Recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

bool HasRecipe(std::string_view name) { return Recipes().count(name) > 0; }

SampleBuffer SynthesiseClip(std::string_view name, int sampleRate) {
  const auto& r = Recipes();
  if (auto it = r.find(name); it != r.end()) return it->second(sampleRate);
  // Anything else: a short pluck whose pitch the name picks (menu clicks and the like).
  Builder b(sampleRate, 0.16);
  double f = 420 + (Hash(name) % 9) * 70;
  b.tone(0, 0.15, f, f * 0.94, 0.6f, false);
  b.tone(0, 0.08, f * 2, f * 2, 0.2f, false);
  for (std::size_t i = 0; i < b.out.size(); ++i) b.out[i] *= Env(b.t(i), 0.003, 0.05);
  return b.done(0.5f);
}

void ClipBank::prepareAll() {
  for (const auto& name : SynthesisedClipNames()) get(name);
}

std::shared_ptr<const SampleBuffer> ClipBank::get(std::string_view name) {
  for (const auto& [n, clip] : clips_)
    if (n == name) return clip;
  auto clip = std::make_shared<const SampleBuffer>(SynthesiseClip(name, sampleRate_));
  clips_.emplace_back(std::string(name), clip);
  return clip;
}

}  // namespace aloft
