#pragma once
// Sound recipes: how a clip is made from oscillators and noise, read from
// assets/sounds/<clip name>.json. A recipe is a length, a peak level and layers that add up:
//
//   {"seconds": 0.18, "peak": 0.9,
//    "layers": [{"kind": "thump", "from": 180, "to": 70, "decay": 0.05},
//               {"kind": "hiss", "length": 0.06, "from": 6000, "to": 1500, "attack": 0.001,
//                "decay": 0.015, "gain": 0.8, "seed": 11}]}
//
// Layer kinds: "thump" (a sine falling from `from` to `to` hertz), "hiss" (noise through a
// moving low-pass), "voice" (a soft sawtooth with vibrato), "tone" (sine or square sweep),
// "hum" (whole-cycle partials with a tremolo, for loops) and "rumble" (low noise with a
// tremolo). "loop": true marks a clip made to repeat; "seam" cross-fades that share of the
// end into the start and cuts it off.

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace aloft {

class ContentLibrary;
class DataFileReader;

struct SoundLayer {
  enum class Kind { Thump, Hiss, Voice, Tone, Hum, Rumble };
  Kind kind = Kind::Tone;
  double start = 0, length = 0;  // seconds
  double from = 0, to = 0;       // hertz: pitch, or cutoff for noise
  double attack = 0.001, decay = 0.05;
  float gain = 1, brightness = 1;
  bool square = false;
  std::uint32_t seed = 1;
  std::vector<std::pair<double, double>> partials;  // hertz, amplitude
  double level = 1, depth = 0, rate = 0;            // tremolo: level + depth * sin(rate hertz)
};

struct SoundRecipe {
  double seconds = 0.2;
  float peak = 0.9f;
  bool loop = false;
  double seam = 0;  // share of the length cross-faded into the start
  std::vector<SoundLayer> layers;
};

using SoundBook = std::map<std::string, SoundRecipe, std::less<>>;

// Reads one recipe at the reader's current place. Throws ContentError.
SoundRecipe ReadSoundRecipe(DataFileReader& reader, const nlohmann::json& j);
// Every recipe under assets/sounds/, by clip name, read once per content folder. Throws
// ContentError naming the first broken file.
std::shared_ptr<const SoundBook> LoadSoundBook(ContentLibrary& content);

}  // namespace aloft
