#pragma once
// What skeleton-drawn heroes get from this component instead of from sprite clips: the teleport
// flash, a ghost trail, a held projectile object, the beam sounds, the transformed skin and, for
// story-mode henchmen, a skin and a health pool picked by the henchman's number and the player's
// progress. It starts after the health components so the henchman pool is not refilled.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/skeleton/Skeleton.h"

class Skeleton_Animation_Utilities : public aloft::Component {
 public:
  Skeleton_Animation_Utilities();

  aloft::Ref<aloft::SkeletonAnimation> M;
  aloft::Ref<aloft::GhostTrail> Ghosting_Component;
  aloft::Ref<aloft::SkeletonAnimation> MeshRenderer;  // its renderer switch hides the body
  aloft::Ref<aloft::GameObject> It;                   // the teleport flash
  float ItTimerOff = 0;
  bool GhostingIsAlreadyOn = false;
  aloft::Ref<aloft::GameObject> ProjectileOnAndOffObject;
  bool ProjectileIsOn = false;
  aloft::Ref<aloft::GameObject> chPos;
  bool IsCharacterHaveSkinToChange = false;
  bool isHinchman = false;

  void start() override;

  void Iton();
  void Itoff();
  void ITOFF(float delay);
  void ProjectileOn();
  void ProjectileOff();
  void GhostingOn();
  void SolenCharge();
  void HAASoundSolen();
  void SolenWave();
  void LoadChargeFx();
  void CharacterTranformationSkinChange();
  void InitializeSkinForHinchMen();
  void ChangeEnemySkin(int index);
  void InitializeHealthForHinchMen();

  // The skin slot of a henchman number (0 for numbers that keep the default skin).
  static int HenchmanSkinSlot(int henchman, bool& known);

 private:
  std::array<std::string, 17> Skins_Name;
  aloft::Routine ItOffAfter(float seconds);
  aloft::Routine GhostingOffAfter(float seconds);
};
