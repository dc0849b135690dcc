#pragma once
// A sound source: a clip by name, volume, spatial blend, loop. The mixer (desktop) plays it;
// headless runs only keep the state, which tests can read.

#include "platform/core/Component.h"
#include "platform/render/Assets.h"

namespace aloft {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float spatialBlend = 0;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void play();
  void stop();
  void playOneShot(const AudioClip& clip, float volumeScale = 1);
  bool isPlaying() const { return playing_; }
  // Seconds into the clip (the mixer advances it; headless runs end one-shots at once).
  double playhead = 0;
  int playCount = 0;  // times play() or playOneShot() started a sound

  void awake() override;

 private:
  bool playing_ = false;
};

}  // namespace aloft
