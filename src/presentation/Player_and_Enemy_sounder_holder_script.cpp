/*
 * Plays the fight's sounds by name. The constructor fills the list with defaults, awake gives each
 * entry its own audio source, and the play and stop calls then look up the entry and drive that
 * source. Looping sounds go through switchLoop instead, which may be called every frame with the
 * wanted state. Calls made before awake find no source and do nothing.
 */
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"

aloft::Ref<Player_and_Enemy_sounder_holder_script> Player_and_Enemy_sounder_holder_script::Instance;

namespace {
struct DefaultSound {
  const char* name;
  float volume;
  bool loop;
};
// Scene data may replace the list; these keep a bare holder complete.
constexpr DefaultSound kDefaultSounds[] = {
    {"hit", 0.9f, false},
    {"punch 2", 0.9f, false},
    {"punch 3", 0.9f, false},
    {"hurt", 0.8f, false},
    {"hurt big", 0.9f, false},
    {"shuriken shoot", 0.8f, false},
    {"shuriken_blast", 0.9f, false},
    {"instent", 0.8f, false},
    {"jutsu", 0.9f, false},
    {"warning", 0.7f, false},
    {"SolenCharge", 0.8f, false},
    {"SolenWave", 0.9f, false},
    {"Solen_HAAA", 0.9f, false},
    {"SolenHit", 0.9f, false},
    {"SolenHitPush", 0.9f, false},
    {"chakra_load", 0.6f, true},
    {"run", 0.4f, true},
};
}  // namespace

Player_and_Enemy_sounder_holder_script::Player_and_Enemy_sounder_holder_script() {
  for (const auto& d : kDefaultSounds) {
    Player_sounds s;
    s.Name = d.name;
    s.Clip.name = d.name;
    s.Volume = d.volume;
    s.loop = d.loop;
    sound.push_back(s);
  }
}

// The latest holder to wake takes over Instance. Entries added to `sound` after this point get no
// source and stay silent.
void Player_and_Enemy_sounder_holder_script::awake() {
  Instance = this;
  for (auto& s : sound) {
    auto& source = gameObject().addComponent<aloft::AudioSource>();
    source.clip = s.Clip;
    source.volume = s.Volume;
    source.spatialBlend = s.spatialBlend;
    source.loop = s.loop;
    s.Source = &source;
  }
}

// Only the charge loop is driven from here; the loop that follows `run` changes when offon is
// called.
void Player_and_Enemy_sounder_holder_script::update() { chakraSoundOn("chakra_load"); }

// With duplicate names the first entry wins, and the later ones cannot be reached by name.
Player_sounds* Player_and_Enemy_sounder_holder_script::entry(const std::string& name) {
  for (auto& s : sound)
    if (s.Name == name) return &s;
  return nullptr;
}

void Player_and_Enemy_sounder_holder_script::play(const std::string& name) {
  Player_sounds* s = entry(name);
  if (!s) {
    // Shared by all holders and kept for the whole run, so a missing name is logged once however
    // often it is requested.
    static std::set<std::string> warned;
    if (warned.insert(name).second) aloft::Log::warn("sound", "no sound named '" + name + "'");
    return;
  }
  if (auto* source = s->Source.get()) source->play();
}

void Player_and_Enemy_sounder_holder_script::PlayOnInstance(const std::string& name) {
  if (auto* sounds = Instance.get()) sounds->play(name);
}

void Player_and_Enemy_sounder_holder_script::Stop(const std::string& name) {
  if (Player_sounds* s = entry(name))
    if (auto* source = s->Source.get()) source->stop();
}

// Safe to repeat with the same state. For example, on a source that is enabled but has never
// looped, the first "on" sets playOnAwake and calls play; the next "on" skips that block and only
// enables a source already enabled, so the loop does not restart. "Off" disables the source, and
// the next "on" starts it by enabling it.
void Player_and_Enemy_sounder_holder_script::switchLoop(const std::string& name, bool on) {
  Player_sounds* s = entry(name);
  aloft::AudioSource* source = s ? s->Source.get() : nullptr;
  if (!source) return;
  if (!on) {
    source->setEnabled(false);
    return;
  }
  // Play-on-enable: turning the source on starts the loop; an already running one goes on.
  if (!source->playOnAwake) {
    source->playOnAwake = true;
    if (source->enabled()) {
      // Enabling an already enabled source would not start it, so this case needs the explicit
      // play.
      source->play();  // switched on before it was ever switched off
      return;
    }
  }
  source->setEnabled(true);
}

void Player_and_Enemy_sounder_holder_script::chakraSoundOn(const std::string& name) {
  switchLoop(name, chakraSound);
}

void Player_and_Enemy_sounder_holder_script::offon(const std::string& name) {
  switchLoop(name, run);
}

ALOFT_REFLECT(Player_and_Enemy_sounder_holder_script) {
  ALOFT_MEMBER(sound);
  ALOFT_MEMBER(chakraSound);
  ALOFT_MEMBER(run);
  ALOFT_MEMBER(play);
  ALOFT_MEMBER(Stop);
  ALOFT_MEMBER(chakraSoundOn);
  ALOFT_MEMBER(offon);
  ALOFT_STATIC(Instance);
}
