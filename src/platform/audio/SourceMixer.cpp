/*
 * Keeps a list of the mixer voices started for audio sources and brings it up to date in
 * animate(). Each entry ties a voice to a source reference, and its oneShot flag decides whether
 * play() and stop() may end it.
 */
#include "platform/audio/SourceMixer.h"

#include <algorithm>

namespace aloft {

SourceMixer::SourceMixer(std::shared_ptr<Mixer> mixer, std::shared_ptr<ClipBank> clips)
    : mixerOwned_(std::move(mixer)),
      clipsOwned_(std::move(clips)),
      mixer_(*mixerOwned_),
      clips_(*clipsOwned_) {
  // From here on this object is the active output, so the members above must already be set.
  AudioOutput::setActive(this);
}

SourceMixer::~SourceMixer() {
  // Another output may have become active since; that one is left in place.
  if (AudioOutput::active() == this) AudioOutput::setActive(nullptr);
  // The mixer is shared and can live on, so voices left running would play without an owner.
  for (const auto& t : voices_) mixer_.stop(t.voice);
}

void SourceMixer::play(AudioSource& source) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->oneShot && it->source.get() == &source) {
      mixer_.stop(it->voice);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  auto voice = mixer_.start(clips_.get(source.clip.name), Gain(source), source.loop);
  if (voice) voices_.push_back({&source, voice, 1.0f, false});
}

void SourceMixer::playOneShot(AudioSource& source, const AudioClip& clip, float volume) {
  // The scale is kept with the voice because animate() works out the volume anew: a source at 0.5
  // with a scale of 0.8 plays at 0.4.
  auto voice = mixer_.start(clips_.get(clip.name), Gain(source) * volume, false);
  if (voice) voices_.push_back({&source, voice, volume, true});
}

void SourceMixer::stop(AudioSource& source) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->oneShot && it->source.get() == &source) {
      mixer_.stop(it->voice);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void SourceMixer::animate(float, float) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    AudioSource* s = it->source.get();
    // The source is gone, so its voices are cut off, one-shots included.
    if (!s) {
      mixer_.stop(it->voice);
      it = voices_.erase(it);
      continue;
    }
    if (!mixer_.isPlaying(it->voice)) {
      if (!it->oneShot) s->finishedPlaying();
      it = voices_.erase(it);
      continue;
    }
    mixer_.setVolume(it->voice, Gain(*s) * it->scale);
    ++it;
  }
}

}  // namespace aloft
