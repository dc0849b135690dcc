#pragma once
// The hero pickers: a tap on a hero button picks the player's hero or the opponent, or opens
// the hero purchase panel (or the trial offer) for a locked hero. Also shows a hero in the
// previews: each preview list holds 11 slots, slot 0 a generic figure whose animator plays the
// hero's preview state, slots 1 to 10 ready-made previews of ten heroes.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class CharacterSelection : public aloft::Component {
 public:
  bool Player = false;
  bool Enemy = false;
  bool stt_mode = false;
  int Index = 0;
  int tempChIndex_charceterselction = 0;

  std::vector<aloft::Ref<aloft::GameObject>> IdleNewCha;
  std::vector<aloft::Ref<aloft::GameObject>> IdleNewChaStoryMode;
  std::vector<aloft::Ref<aloft::GameObject>> IdleBuyChPenal;
  std::vector<aloft::Ref<aloft::GameObject>> IdleUnlockCharacterpenal;
  aloft::Ref<aloft::Animator> PlayerAnim;
  aloft::Ref<aloft::Animator> PlayerAnim_StoryTournamentAndTranningMode;
  aloft::Ref<aloft::Animator> character_Info_Animator;
  aloft::Ref<aloft::Animator> CHARACTERUNLOCKPENAL_ANIM;
  aloft::Ref<aloft::Animator> EnemyAnim;
  // The price badge of the hero purchase panel: a coin, a gem or a video.
  aloft::Ref<aloft::Image> PurchasePriceIcon;

  static aloft::Ref<CharacterSelection> instance;

  void ChSelection(int index);
  void CoinButtonOnFromShop();
  void gemsButtonOnFromShop();
  // The purchase panel's close button: the panel goes and the VS preview shows the player's
  // hero again.
  void ClosePurchasePanel();

  // The preview slot of its own a hero has (1 to 10), or 0 for the generic preview, as the
  // roster says.
  int PreviewSlotOf(int hero) const;
  // The stored-setting key counting a video hero's watched videos (also its video id), or "".
  std::string VideoKeyOf(int hero) const;
  // Shows `hero` in a preview list: its own slot alone, or slot 0 with `generic` playing the
  // hero's preview state on the hero's figure.
  void ShowHeroIn(std::vector<aloft::Ref<aloft::GameObject>>& list, aloft::Animator* generic,
                  int hero);
  void ShowInVS(int hero) { ShowHeroIn(IdleNewCha, PlayerAnim.get(), hero); }
  void ShowInStoryTournamentAndPractice(int hero) {
    ShowHeroIn(IdleNewChaStoryMode, PlayerAnim_StoryTournamentAndTranningMode.get(), hero);
  }
  // The opponent always shows on the generic figure.
  void ShowOpponent(int hero) { PlayGeneric(EnemyAnim.get(), hero); }
  // Slot 0 shown, slots 1 to 10 hidden (the purchase panel covers the VS preview).
  static void ShowGenericSlotOnly(std::vector<aloft::Ref<aloft::GameObject>>& list);
  static void HideAll(std::vector<aloft::Ref<aloft::GameObject>>& list);

  // Lock badges off on every hero from 4 to 30 that is unlocked now (after a purchase, a
  // daily reward or the last video).
  void RefreshLockBadges();
  // The hero-unlocked panel for `hero`: its name, its preview, and the picker previews behind
  // it hidden.
  void ShowHeroUnlockedPanel(int hero);

  void awake() override;
  void start() override;

 private:
  void PlayGeneric(aloft::Animator* generic, int hero);
  void OfferTrial(int hero);
  void OfferPurchase(int hero);
  // What the roster says of each hero's looks and videos, by roster index.
  struct HeroLook {
    std::string skeleton, countKey;
    int previewSlot = 0;
  };
  const HeroLook* look(int hero) const;
  std::vector<HeroLook> looks_;
  bool rosterRead_ = false;
};
