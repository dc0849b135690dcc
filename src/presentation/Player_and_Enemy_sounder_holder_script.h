#pragma once
// The fight's sounds: named entries, each with an audio source of its own made when the holder
// wakes, and the two loops switched every frame (the chakra charge and the running sound).

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/render/Assets.h"

// One named sound of the holder.
struct Player_sounds {
  std::string Name;
  aloft::AudioClip Clip;
  float Volume = 1;
  float spatialBlend = 0;
  bool loop = false;
  aloft::Ref<aloft::AudioSource> Source;  // made when the holder wakes

  static void describeRecord(aloft::RecordRegistrar<Player_sounds>& r) {
    r.add("Name", &Player_sounds::Name);
    r.add("Clip", &Player_sounds::Clip);
    r.add("Volume", &Player_sounds::Volume);
    r.add("spatialBlend", &Player_sounds::spatialBlend);
    r.add("loop", &Player_sounds::loop);
    r.add("Source", &Player_sounds::Source);
  }
};

class Player_and_Enemy_sounder_holder_script : public aloft::Component {
 public:
  Player_and_Enemy_sounder_holder_script();

  // Every sound the fight plays, by default with the clip of the same name.
  std::vector<Player_sounds> sound;
  bool chakraSound = false;
  bool run = false;

  static aloft::Ref<Player_and_Enemy_sounder_holder_script> Instance;

  void play(const std::string& name);
  // Plays `name` on the holder that woke last; nothing when the scene has none (a bare test
  // scene, a menu).
  static void PlayOnInstance(const std::string& name);
  void Stop(const std::string& name);
  void chakraSoundOn(const std::string& name);
  void offon(const std::string& name);

  void awake() override;
  void update() override;

  // The entry of that name, or null (a request for a name without one does nothing).
  Player_sounds* entry(const std::string& name);

 private:
  void switchLoop(const std::string& name, bool on);
};
