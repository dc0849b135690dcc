#pragma once
// Connects the scene's audio sources to a Mixer: a source's play() starts its voice (restarting
// the one it had), stop() ends it; each frame volumes follow the sources and clips that end
// tell their source. One-shots play beside the source's own voice.

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace aloft {

class SourceMixer : public EngineSystem, public AudioOutput {
 public:
  // Shares the mixer with the sound device, which may outlive or predecease it.
  SourceMixer(std::shared_ptr<Mixer> mixer, std::shared_ptr<ClipBank> clips);
  ~SourceMixer() override;

  void play(AudioSource& source) override;
  void playOneShot(AudioSource& source, const AudioClip& clip, float volume) override;
  void stop(AudioSource& source) override;
  void animate(float scaledDt, float unscaledDt) override;
  void sceneUnloading() override {}

  std::size_t trackedVoices() const { return voices_.size(); }

 private:
  struct Tracked {
    Ref<AudioSource> source;
    Mixer::VoiceId voice;
    float scale;  // one-shot volume scale
    bool oneShot;
  };
  static float Gain(const AudioSource& s) { return s.mute ? 0.0f : s.volume; }
  std::shared_ptr<Mixer> mixerOwned_;
  std::shared_ptr<ClipBank> clipsOwned_;
  Mixer& mixer_;
  ClipBank& clips_;
  std::vector<Tracked> voices_;
};

}  // namespace aloft
