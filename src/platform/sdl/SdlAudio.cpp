/*
 * Opens one SDL output device in the constructor and hands SDL a static callback that pulls stereo
 * float frames from the shared mixer. When audio cannot start, a warning is logged and device_
 * stays 0.
 */
#include "platform/sdl/SdlAudio.h"

#include <string>

#include "platform/core/Log.h"

namespace aloft {

SdlAudio::SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warn("audio", std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = mixer_->sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: strikes sound with their hits
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Log::warn("audio", std::string("no sound device: ") + SDL_GetError());
    return;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // A stereo float frame is 8 bytes, so a buffer of 4096 bytes asks for 512 frames.
  audio->mixer_->render(reinterpret_cast<float*>(stream),
                        bytes / static_cast<int>(sizeof(float) * 2));
}

}  // namespace aloft
