#pragma once
// Sound clips made from oscillators and noise (no recordings): a clip whose name has a recipe
// (SoundRecipe.h) is made from it; any other name gets a short tone of its own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace aloft {

struct SampleBuffer {
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  bool loopable = false;       // made to repeat without a click
  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
  }
};

SampleBuffer SynthesiseClip(const SoundRecipe& recipe, int sampleRate);
// The tone of a name without a recipe: its pitch comes from the name.
SampleBuffer SynthesiseStandIn(std::string_view name, int sampleRate);

// Clips by name, made once each.
class ClipBank {
 public:
  ClipBank(int sampleRate, std::shared_ptr<const SoundBook> recipes);
  // Makes every recipe's clip now, so play never waits for one.
  void prepareAll();
  std::shared_ptr<const SampleBuffer> get(std::string_view name);
  std::size_t size() const { return clips_.size(); }

 private:
  int sampleRate_;
  std::shared_ptr<const SoundBook> recipes_;
  std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> clips_;
};

}  // namespace aloft
