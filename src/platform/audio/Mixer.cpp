/*
 * Adds the active voices into a stereo buffer, resampling each clip to the output rate, and bends
 * the sum to stay within -1..1. Voices are kept in starting order and leave the list when stopped,
 * finished or pushed out by newer ones; calls with the id of a voice that has left do nothing.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace aloft {

namespace {
// Voices add up; past about 1 this bends the sum softly instead of clipping it.
float SoftLimit(float x) {
  // The curve reaches exactly 1 at 1.5, with no slope left, so it joins the flat part smoothly. A
  // sum of 1 comes out as about 0.85.
  if (x > 1.5f) return 1.0f;
  if (x < -1.5f) return -1.0f;
  return x - (4.0f / 27.0f) * x * x * x;
}
constexpr std::size_t kMostVoices = 32;
}  // namespace

void Mixer::setMasterVolume(float v) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(v, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void Mixer::setMuted(bool m) {
  std::lock_guard lock(mutex_);
  muted_ = m;
}

Mixer::VoiceId Mixer::start(std::shared_ptr<const SampleBuffer> clip, float volume, bool loop) {
  // Ids count up from 1, so 0 stands for no voice.
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard lock(mutex_);
  if (voices_.size() >= kMostVoices) voices_.erase(voices_.begin());  // the oldest gives way
  Voice v;
  v.id = next_++;
  // Read before the clip is moved away below. A 22050 Hz clip in a 44100 Hz mixer advances 0.5
  // samples per frame.
  v.step = static_cast<double>(clip->sampleRate) / sampleRate_;
  v.clip = std::move(clip);
  v.volume = volume;
  v.loop = loop;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void Mixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

void Mixer::setVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_)
    if (v.id == id) v.volume = volume;
}

bool Mixer::isPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

std::size_t Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::render(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  // Muted voices still advance, so unmuting picks them up where they would have been.
  const float gain = muted_ ? 0.0f : master_;
  for (auto& v : voices_) {
    const auto& s = v.clip->samples;
    const double n = static_cast<double>(s.size());
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) break;
        // Keeps the overshoot, so the loop stays in time: 100.5 in a clip of 100 becomes 0.5.
        v.position = std::fmod(v.position, n);
      }
      std::size_t k = static_cast<std::size_t>(v.position);
      float frac = static_cast<float>(v.position - static_cast<double>(k));
      // Blends towards the next sample; after the last one, that is the first when looping and
      // silence otherwise.
      float a = s[k], b = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
      float x = (a + (b - a) * frac) * v.volume * gain;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      v.position += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.clip->samples.size());
  });
  for (int i = 0; i < frames * 2; ++i) out[i] = SoftLimit(out[i]);
}

}  // namespace aloft
