#include "platform/audio/AudioSource.h"

#include "platform/core/Registrar.h"

namespace aloft {

void AudioSource::play() {
  if (clip.empty()) return;
  playing_ = true;
  playhead = 0;
  ++playCount;
}

void AudioSource::stop() {
  playing_ = false;
  playhead = 0;
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  if (c.empty()) return;
  ++playCount;
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

}  // namespace aloft

using aloft::AudioSource;

ALOFT_REFLECT(AudioSource) {
  ALOFT_MEMBER(clip);
  ALOFT_MEMBER(volume);
  ALOFT_MEMBER(spatialBlend);
  ALOFT_MEMBER(loop);
  ALOFT_MEMBER(playOnAwake);
  ALOFT_MEMBER(mute);
  ALOFT_MEMBER(playCount);
  r.property("isPlaying", [](AudioSource& a) { return aloft::Value(a.isPlaying()); });
  ALOFT_MEMBER(play);
  ALOFT_MEMBER(stop);
}
