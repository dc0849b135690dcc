/*
 * Turns the sound files into checked recipes. LoadSoundBook() opens each file under sounds/,
 * ReadSoundRecipe() reads the values of the whole clip, and ReadLayer() reads each entry of
 * "layers" by its kind. One DataFileReader per file is passed down through them, and Scope objects
 * mark the key or index at which a problem is reported. A finished book goes into a static cache
 * keyed by the content root, so later calls for that root share one object.
 */
#include "platform/audio/SoundRecipe.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/DataFileReader.h"

namespace aloft {

namespace {

using Json = nlohmann::json;

// Longer clips would only be a mistake in a file, and would take a long time to make.
constexpr double kLongestClip = 30;

// Opens the Scope only once the value has failed, so the error lands on the key itself and not on
// the layer around it. Zero fails here but passes NotNegative().
void Positive(DataFileReader& r, const char* key, double v) {
  if (v > 0) return;
  DataFileReader::Scope s(r, key);
  r.fail("must be more than 0");
}

void NotNegative(DataFileReader& r, const char* key, double v) {
  if (v >= 0) return;
  DataFileReader::Scope s(r, key);
  r.fail("must not be negative");
}

SoundLayer ReadLayer(DataFileReader& r, const Json& j) {
  r.object(j);
  SoundLayer l;
  const std::string kind = r.text(j, "kind", "", true);
  // These three helpers fill `l` directly and are shared by the kinds below. A branch calls just
  // the helpers whose keys it allows in onlyKeys(), so a key added to a helper must be added to
  // the list of each branch that uses it.
  auto sweep = [&](bool withLength) {
    l.start = r.number(j, "start", 0);
    NotNegative(r, "start", l.start);
    if (withLength) {
      l.length = r.number(j, "length", 0, true);
      Positive(r, "length", l.length);
    }
    l.from = r.number(j, "from", 0, true);
    // A missing "to" takes the value of "from", which makes a steady layer: "from": 440 alone
    // gives 440 to 440.
    l.to = r.number(j, "to", l.from);
    NotNegative(r, "from", l.from);
    NotNegative(r, "to", l.to);
    l.gain = static_cast<float>(r.number(j, "gain", 1));
  };
  auto tremolo = [&] {
    l.level = r.number(j, "level", 1);
    l.depth = r.number(j, "depth", 0);
    l.rate = r.number(j, "rate", 0);
    NotNegative(r, "rate", l.rate);
  };
  auto seed = [&] {
    const int s = r.whole(j, "seed", 1);
    // A negative seed wraps round instead of failing: -1 becomes 4294967295.
    l.seed = static_cast<std::uint32_t>(s);
  };
  if (kind == "thump") {
    r.onlyKeys(j, {"kind", "start", "from", "to", "decay", "gain"});
    l.kind = SoundLayer::Kind::Thump;
    // A thump has no "length": the field stays 0 and the required "decay" is its only measure of
    // time.
    sweep(false);
    l.decay = r.number(j, "decay", 0, true);
    Positive(r, "decay", l.decay);
  } else if (kind == "hiss") {
    r.onlyKeys(j, {"kind", "start", "length", "from", "to", "attack", "decay", "gain", "seed"});
    l.kind = SoundLayer::Kind::Hiss;
    sweep(true);
    l.attack = r.number(j, "attack", 0.001);
    l.decay = r.number(j, "decay", 0, true);
    NotNegative(r, "attack", l.attack);
    Positive(r, "decay", l.decay);
    seed();
  } else if (kind == "voice") {
    r.onlyKeys(j, {"kind", "start", "length", "from", "to", "gain", "brightness"});
    l.kind = SoundLayer::Kind::Voice;
    sweep(true);
    l.brightness = static_cast<float>(r.number(j, "brightness", 1));
    Positive(r, "brightness", l.brightness);
  } else if (kind == "tone") {
    r.onlyKeys(j, {"kind", "start", "length", "from", "to", "gain", "wave"});
    l.kind = SoundLayer::Kind::Tone;
    sweep(true);
    const std::string wave = r.text(j, "wave", "sine");
    if (wave != "sine" && wave != "square") {
      DataFileReader::Scope s(r, "wave");
      r.fail("unknown wave '" + wave + "' (known: sine, square)");
    }
    l.square = wave == "square";
  } else if (kind == "hum") {
    r.onlyKeys(j, {"kind", "partials", "level", "depth", "rate"});
    l.kind = SoundLayer::Kind::Hum;
    // This check has to come before j["partials"], because indexing a const JSON object by a key
    // it lacks is undefined. It also runs before the Scope opens, so the error points at the
    // layer.
    if (!j.contains("partials")) r.fail("'partials' is missing");
    DataFileReader::Scope s(r, "partials");
    const Json& list = r.array(j["partials"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      DataFileReader::Scope at(r, i);
      // numbers() is asked for two values before the entry is indexed directly below. Just the
      // pitch is range-checked; the amplitude may have either sign.
      auto p = r.numbers(list[i], 2);
      if (p[0] < 0) r.fail("a partial's pitch must not be negative");
      l.partials.emplace_back(list[i][0].get<double>(), list[i][1].get<double>());
    }
    tremolo();
  } else if (kind == "rumble") {
    r.onlyKeys(j, {"kind", "cutoff", "seed", "level", "depth", "rate"});
    l.kind = SoundLayer::Kind::Rumble;
    // The cutoff is stored in `from`, and `to` keeps its default of 0, since a rumble does not
    // sweep.
    l.from = r.number(j, "cutoff", 0, true);
    Positive(r, "cutoff", l.from);
    seed();
    tremolo();
  } else {
    DataFileReader::Scope s(r, "kind");
    r.fail("unknown layer kind '" + kind + "' (known: thump, hiss, voice, tone, hum, rumble)");
  }
  return l;
}

}  // namespace

SoundRecipe ReadSoundRecipe(DataFileReader& r, const Json& j) {
  r.object(j);
  r.onlyKeys(j, {"seconds", "peak", "loop", "seam", "layers"});
  SoundRecipe recipe;
  recipe.seconds = r.number(j, "seconds", 0, true);
  // Written as a negated range so that whatever fails to compare, such as NaN, is refused as well.
  // Exactly 30 passes.
  if (!(recipe.seconds > 0 && recipe.seconds <= kLongestClip)) {
    DataFileReader::Scope s(r, "seconds");
    // The cast to int makes the message say "30"; to_string() on a double would give "30.000000".
    r.fail("must be more than 0 and at most " + std::to_string(int(kLongestClip)));
  }
  recipe.peak = static_cast<float>(r.number(j, "peak", 0.9));
  if (!(recipe.peak > 0 && recipe.peak <= 1)) {
    DataFileReader::Scope s(r, "peak");
    r.fail("must be more than 0 and at most 1");
  }
  recipe.loop = r.flag(j, "loop", false);
  recipe.seam = r.number(j, "seam", 0);
  // The seam is a share of the clip, not seconds: 0.1 in a 2 second clip is a cross-fade of 0.2
  // seconds. Below one half, the faded end and the start it is mixed into cannot overlap.
  if (!(recipe.seam >= 0 && recipe.seam < 0.5)) {
    DataFileReader::Scope s(r, "seam");
    r.fail("must be at least 0 and less than 0.5");
  }
  if (!j.contains("layers")) r.fail("'layers' is missing");
  DataFileReader::Scope s(r, "layers");
  const Json& layers = r.array(j["layers"]);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    DataFileReader::Scope at(r, i);
    recipe.layers.push_back(ReadLayer(r, layers[i]));
  }
  return recipe;
}

std::shared_ptr<const SoundBook> LoadSoundBook(ContentLibrary& content) {
  static std::map<std::string, std::shared_ptr<const SoundBook>> cache;
  const std::string key = content.root().string();
  // A hit returns the book as first read, so files changed on disk afterwards are not noticed
  // while the program runs.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto book = std::make_shared<SoundBook>();
  for (const auto& name : JsonFilesUnder(content.root() / "sounds")) {
    DataFileReader reader(content, "sounds/" + name + ".json");
    (*book)[name] = ReadSoundRecipe(reader, reader.root());
  }
  // Stored only after every file has been read. If one throws, nothing is cached and the next call
  // starts again from the first file.
  cache[key] = book;
  return book;
}

}  // namespace aloft
