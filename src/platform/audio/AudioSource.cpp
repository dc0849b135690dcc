/*
 * Keeps a source's playing state and passes starts and stops on to the active output, if there is
 * one. Showing, hiding and destroying a source all go through play() and stop(), so the state
 * changes the same way with or without an output.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Registrar.h"

namespace aloft {

namespace {
AudioOutput* g_output = nullptr;
}

AudioOutput* AudioOutput::active() { return g_output; }
void AudioOutput::setActive(AudioOutput* output) { g_output = output; }

void AudioSource::play() {
  if (clip.empty()) return;
  playing_ = true;
  playhead = 0;
  ++playCount;
  if (g_output) g_output->play(*this);
}

void AudioSource::stop() {
  // Remembered so the output hears of a stop once, even when hiding is followed by destruction.
  const bool was = playing_;
  playing_ = false;
  playhead = 0;
  if (was && g_output) g_output->stop(*this);
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  if (c.empty()) return;
  // playing_ is left alone: a one-shot does not make isPlaying() true.
  ++playCount;
  if (g_output) g_output->playOneShot(*this, c, volumeScale);
}

void AudioSource::awake() {}

void AudioSource::onShown() {
  if (playOnAwake) play();
}

void AudioSource::onHidden() { stop(); }

void AudioSource::onDestroyed() { stop(); }

void AudioSource::finishedPlaying() {
  // A looping source keeps playing until stop().
  if (!loop) {
    playing_ = false;
    playhead = 0;
  }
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
