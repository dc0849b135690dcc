#pragma once
// The sound device: plays a Mixer through SDL's audio callback. Opening may fail (no device on
// a build machine); the game then runs silent.

#include <SDL.h>

#include <memory>

#include "platform/audio/Mixer.h"

namespace aloft {

class SdlAudio {
 public:
  explicit SdlAudio(std::shared_ptr<Mixer> mixer);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return rate_; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  std::shared_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
};

}  // namespace aloft
