#pragma once
// A sound source: a clip by name, volume, spatial blend, loop. The mixer (desktop) plays it;
// headless runs only keep the state, which tests can read.
//
// Like a source in any engine, one with playOnAwake starts each time it is shown (or enabled)
// and stops when it is hidden (or disabled).

#include "platform/core/Component.h"
#include "platform/render/Assets.h"

namespace aloft {

class AudioSource;

// Where sources send their sound: the desktop's mixer, while one runs. Headless runs have none.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(AudioSource& source) = 0;  // (re)starts the source's own voice
  virtual void playOneShot(AudioSource& source, const AudioClip& clip, float volume) = 0;
  virtual void stop(AudioSource& source) = 0;
  static AudioOutput* active();
  static void setActive(AudioOutput* output);
};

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
  void onShown() override;
  void onHidden() override;
  void onDestroyed() override;
  // The output reports that a clip which does not loop has played to its end.
  void finishedPlaying();

 private:
  bool playing_ = false;
};

}  // namespace aloft
