#pragma once
// The game's sound clips, made at start from oscillators and noise (no recordings). Each name
// of the fight's sound table has a recipe; any other name gets a short tone of its own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {

struct SampleBuffer {
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  bool loopable = false;       // made to repeat without a click
  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
  }
};

// The names with a recipe of their own.
const std::vector<std::string>& SynthesisedClipNames();
bool HasRecipe(std::string_view name);
SampleBuffer SynthesiseClip(std::string_view name, int sampleRate);

// Clips by name, made once each.
class ClipBank {
 public:
  explicit ClipBank(int sampleRate) : sampleRate_(sampleRate) {}
  // Makes every named recipe now, so the fight never waits for one.
  void prepareAll();
  std::shared_ptr<const SampleBuffer> get(std::string_view name);
  std::size_t size() const { return clips_.size(); }

 private:
  int sampleRate_;
  std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> clips_;
};

}  // namespace aloft
