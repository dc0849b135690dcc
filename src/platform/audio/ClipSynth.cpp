/*
 * Turns sound recipes into sample buffers and caches them by name. A Builder holds one clip's
 * samples while each layer adds its wave on top of the others; then the loop seam is folded, if
 * asked for, and the sum is scaled to its peak. ClipBank runs this on the first request for a name
 * and hands out the same buffer afterwards. Noise seeds and name hashes are fixed, so a name keeps
 * its sound.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace aloft {

namespace {

constexpr double kTau = 6.283185307179586;

// A tiny deterministic noise source, so every run makes the same sounds.
class Noise {
 public:
  // A zero state would stay zero through the shifts and xors below, giving a constant instead of
  // noise, so seed 0 becomes 1.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to about -1..1; a state of 2147483648 gives 0.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

struct OnePole {
  float a = 0, y = 0;
  // The nearer a is to 1, the more closely the output follows the input. 1000 Hz at a rate of
  // 44100 gives about 0.13.
  void cutoff(float hz, int rate) { a = 1.0f - std::exp(static_cast<float>(-kTau * hz / rate)); }
  float lowpass(float x) { return y += a * (x - y); }
};

// Phase counts cycles: 0.25 gives 0.5 and 0.75 gives -0.5, with the jump at half a cycle.
float Saw(double phase) { return static_cast<float>(2.0 * (phase - std::floor(phase + 0.5))); }
float Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f; }

// Attack then exponential decay.
float Env(double t, double attack, double decay) {
  if (t < attack) return static_cast<float>(t / attack);
  // Starts from 1, where the attack ended, and is down to about 0.37 after `decay` seconds.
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
      // The gap to f1 shrinks to 37% every 0.04 s: from 150 to 50 Hz, the pitch is about 87 Hz by
      // then.
      double f = f1 + (f0 - f1) * std::exp(-tt * 25);
      // The phase is summed step by step because the frequency changes; multiplying the current
      // frequency by the time would give the wrong pitch.
      phase += f / rate;
      out[i] += gain * Env(tt, 0.002, decay) * static_cast<float>(std::sin(kTau * phase));
    }
  }
  // Noise through a low-pass whose cutoff moves from c0 to c1 hertz.
  void hiss(double start, double len, float c0, float c1, double attack, double decay, float gain,
            std::uint32_t seed) {
    Noise n(seed);
    OnePole lp;
    // A layer that runs past the end of the clip is cut there.
    std::size_t end = std::min(out.size(), static_cast<std::size_t>((start + len) * rate));
    for (std::size_t i = static_cast<std::size_t>(start * rate); i < end; ++i) {
      double tt = t(i) - start;
      // The cutoff moves with each sample while the filter keeps its memory, so the sweep has no
      // steps.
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
      // The vibrato swings the pitch by 2% either way, 5.5 times a second: 200 Hz moves between
      // 196 and 204.
      double f = (f0 + (f1 - f0) * tt / len) * (1 + 0.02 * std::sin(kTau * 5.5 * tt));
      phase += f / rate;
      float s = Saw(phase);
      // The last factor brings the voice down to zero over its final 0.05 s, so it does not end in
      // a click.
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
      // Ramps in over 5 ms and out over about 17 ms, to avoid clicks at both ends.
      float env = static_cast<float>(std::min({1.0, tt * 200, (len - tt) * 60}));
      out[i] += gain * env * s;
    }
  }
  // The loudest sample ends up at `peak`, whether that means raising or lowering the clip, so
  // layer gains only set the balance between layers. A nearly silent clip is left alone, which
  // also avoids dividing by zero.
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
    // Moves the samples out, so the builder is spent after this call.
    b.samples = std::move(out);
    b.loopable = loop;
    return b;
  }
};

// Adds one layer of a recipe.
void AddLayer(Builder& b, const SoundLayer& l) {
  using Kind = SoundLayer::Kind;
  switch (l.kind) {
    case Kind::Thump:
      b.thump(l.start, l.from, l.to, l.decay, l.gain);
      break;
    case Kind::Hiss:
      b.hiss(l.start, l.length, static_cast<float>(l.from), static_cast<float>(l.to), l.attack,
             l.decay, l.gain, l.seed);
      break;
    case Kind::Voice:
      b.voice(l.start, l.length, l.from, l.to, l.gain, l.brightness);
      break;
    case Kind::Tone:
      b.tone(l.start, l.length, l.from, l.to, l.gain, l.square);
      break;
    case Kind::Hum:
      // Partials that fit whole cycles into the clip make a loop without a seam.
      for (std::size_t i = 0; i < b.out.size(); ++i) {
        double tt = b.t(i);
        float s = 0;
        for (const auto& [hz, amp] : l.partials)
          s += static_cast<float>(amp * std::sin(kTau * hz * tt));
        // The swell must fit whole cycles as well: a rate of 0.5 Hz fits a 2 s clip exactly once.
        b.out[i] += s * static_cast<float>(l.level + l.depth * std::sin(kTau * l.rate * tt));
      }
      break;
    case Kind::Rumble: {
      // Noise does not end where it began, so a looping rumble relies on the recipe's seam instead
      // of on whole cycles.
      Noise n(l.seed);
      OnePole lp;
      lp.cutoff(static_cast<float>(l.from), b.rate);
      for (std::size_t i = 0; i < b.out.size(); ++i)
        b.out[i] += lp.lowpass(n.next()) *
                    static_cast<float>(l.level + l.depth * std::sin(kTau * l.rate * b.t(i)));
      break;
    }
  }
}

// Cross-fades the last `share` of the clip into its start and cuts it off, so a loop has no
// click.
void FoldSeam(Builder& b, double share) {
  // The tiny addition makes up for rounding: 100 samples at 0.29 come to 28.999999999999996, which
  // would otherwise be cut to 28.
  const std::size_t fade = static_cast<std::size_t>(b.out.size() * share + 1e-9);
  if (fade == 0) return;
  // With 1000 samples and a fade of 100, out[0] becomes the old out[900] and the clip now ends at
  // 899, so the wrap runs on as the original did. The clip gets shorter by the fade.
  for (std::size_t i = 0; i < fade; ++i) {
    float k = static_cast<float>(i) / fade;
    b.out[i] = b.out[i] * k + b.out[b.out.size() - fade + i] * (1 - k);
  }
  b.out.resize(b.out.size() - fade);
}

// Written out rather than left to std::hash, whose values may differ between standard libraries.
// The cast keeps the result the same whether char is signed or not.
std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

SampleBuffer SynthesiseClip(const SoundRecipe& recipe, int sampleRate) {
  Builder b(sampleRate, recipe.seconds);
  for (const auto& layer : recipe.layers) AddLayer(b, layer);
  // Folding mixes samples and can change the loudest one, so it comes before the scaling in
  // done().
  if (recipe.seam > 0) FoldSeam(b, recipe.seam);
  return b.done(recipe.peak, recipe.loop);
}

SampleBuffer SynthesiseStandIn(std::string_view name, int sampleRate) {
  // A short pluck whose pitch the name picks (menu clicks and the like).
  Builder b(sampleRate, 0.16);
  // Nine pitches from 420 to 980 Hz in steps of 70, so different names can share one.
  double f = 420 + (Hash(name) % 9) * 70;
  b.tone(0, 0.15, f, f * 0.94, 0.6f, false);
  b.tone(0, 0.08, f * 2, f * 2, 0.2f, false);
  // Shapes both tones together into the pluck: a 3 ms attack and a quick decay.
  for (std::size_t i = 0; i < b.out.size(); ++i) b.out[i] *= Env(b.t(i), 0.003, 0.05);
  return b.done(0.5f);
}

// A null book becomes an empty one, so the lookups need no null check.
ClipBank::ClipBank(int sampleRate, std::shared_ptr<const SoundBook> recipes)
    : sampleRate_(sampleRate),
      recipes_(recipes ? std::move(recipes) : std::make_shared<const SoundBook>()) {}

void ClipBank::prepareAll() {
  for (const auto& [name, recipe] : *recipes_) get(name);
}

std::shared_ptr<const SampleBuffer> ClipBank::get(std::string_view name) {
  for (const auto& [n, clip] : clips_)
    if (n == name) return clip;
  auto it = recipes_->find(name);
  auto clip = std::make_shared<const SampleBuffer>(it != recipes_->end()
                                                       ? SynthesiseClip(it->second, sampleRate_)
                                                       : SynthesiseStandIn(name, sampleRate_));
  clips_.emplace_back(std::string(name), clip);
  return clip;
}

}  // namespace aloft
