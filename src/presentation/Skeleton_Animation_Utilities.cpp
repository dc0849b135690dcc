#include "presentation/Skeleton_Animation_Utilities.h"

#include "platform/core/Registrar.h"

void Skeleton_Animation_Utilities::Iton() {}
void Skeleton_Animation_Utilities::CharacterTranformationSkinChange() {}

ALOFT_REFLECT(Skeleton_Animation_Utilities) {
  ALOFT_MEMBER(Iton);
  ALOFT_MEMBER(CharacterTranformationSkinChange);
}
