#pragma once
// Mixes playing voices into stereo float frames. The game's thread starts, stops and adjusts
// voices; the audio device's thread calls render(). A mutex guards the voices; render() holds it
// only while it mixes one buffer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/ClipSynth.h"

namespace aloft {

class Mixer {
 public:
  using VoiceId = std::uint64_t;

  explicit Mixer(int sampleRate) : sampleRate_(sampleRate) {}
  int sampleRate() const { return sampleRate_; }

  void setMasterVolume(float volume);
  float masterVolume() const;
  void setMuted(bool muted);

  // Game thread.
  VoiceId start(std::shared_ptr<const SampleBuffer> clip, float volume, bool loop);
  void stop(VoiceId voice);
  void setVolume(VoiceId voice, float volume);
  bool isPlaying(VoiceId voice) const;
  std::size_t voiceCount() const;

  // Audio thread: writes `frames` stereo frames (2 floats each).
  void render(float* out, int frames);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const SampleBuffer> clip;
    double position = 0;  // in clip samples
    double step = 1;      // clip samples per output frame
    float volume = 1;
    bool loop = false;
  };
  int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  float master_ = 1;
  bool muted_ = false;
};

}  // namespace aloft
