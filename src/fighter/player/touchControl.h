#pragma once
// An on-screen fight button. One role flag from the scene picks what it does: charge chakra,
// shield, big technique, melee strike, small technique, instant teleport, star throw or
// transformation. It reaches the player fighter's components 0.6 s after it starts (the
// fighter is created when the scene starts); presses before then are ignored.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class playercontroller;
class Chakra_load_Script_player;
class Blocking;
class attack;
class Player_Special_jutsu;
class Instent_tranmission;
class PlayerTranformation;

class touchControl : public aloft::Component {
 public:
  bool ChakraLoadButton = false;
  bool IsBlockingButton = false;
  bool bigJutsu = false;
  bool Ismeleeattacking = false;
  bool jutsu_2 = false;
  bool Instent_transmission = false;
  bool Shuriken_Shooting = false;
  bool isTranforming = false;

  aloft::Ref<playercontroller> PlayerC;
  aloft::Ref<Chakra_load_Script_player> chakraLoad;
  aloft::Ref<Blocking> block;
  aloft::Ref<::attack> attack;  // the class shares the member's name
  aloft::Ref<Player_Special_jutsu> Player_jutsu;
  aloft::Ref<Instent_tranmission> Itransmission;
  aloft::Ref<PlayerTranformation> Ptransform;

  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;

  // Looks up the player fighter's components (run 0.6 s after start).
  void FindPlayer();

 private:
  aloft::Routine FindPlayerAfter(float seconds);
  bool frozen() const;
  bool shieldUp() const;
  bool techniqueReady() const;
  float chakra() const;

  bool lookedUp_ = false;
};
