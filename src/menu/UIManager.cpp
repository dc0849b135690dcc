/*
 * Runs the difficulty drop-down and the wallet counters through one live instance. The four
 * difficulty buttons all end in choose, which closes the list, sets the flags in GameManager and
 * copies a row of the reward table to the texts and to the pending rewards. The counters are
 * filled once shortly after start and again whenever RefreshCounters is called.
 */
#include "menu/UIManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

aloft::Ref<UIManager> UIManager::instance;

namespace {

struct Difficulty {
  int vsCoins, vsGems;
  int tournamentCoins, tournamentGems;
};

// By row: easy, normal, hell, impossible.
constexpr Difficulty kDifficulties[] = {
    {200, 2, 500, 6}, {400, 3, 800, 10}, {600, 5, 1500, 15}, {800, 8, 2400, 20}};

void SetListScale(aloft::GameObject* list, float y) {
  if (list) list->transform().localScale.y = y;
}

void SetText(const aloft::Ref<aloft::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void UIManager::MakeSingleTon() {
  // The first instance stays; a later one destroys its own object and leaves the pointer alone.
  if (instance && instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void UIManager::start() {
  MakeSingleTon();
  startRoutine(ShowWalletSoon());
}

aloft::Routine UIManager::ShowWalletSoon() {
  co_await aloft::Wait(0.1);
  RefreshCounters();
}

void UIManager::RefreshCounters() {
  UIManager* ui = instance.get();
  GameManager* game = GameManager::instance.get();
  if (!ui || !game) return;
  SetText(ui->Cointext, std::to_string(game->CoinCount_M));
  SetText(ui->Gemtext, std::to_string(game->GemCount_M));
}

void UIManager::dropdown() {
  // Scales by the old state, so the flag may only flip afterwards.
  SetListScale(container.get(), isOpen ? 0.0f : 1.0f);
  isOpen = !isOpen;
}

void UIManager::easy() { choose("EASY", 0); }
void UIManager::normal() { choose("NORMAL", 1); }
void UIManager::hell() { choose("HELL", 2); }
void UIManager::Impossible() { choose("IMPOSSIBLE", 3); }

// The row indexes kDifficulties and must be 0 to 3. Row 2 in a tournament pays 1500 coins and 15
// gems. With neither mode flag set, the earlier rewards stay.
void UIManager::choose(const char* caption, int row) {
  SetListScale(container.get(), 0);
  isOpen = false;
  SetText(AlLevel_Buttontxt, caption);
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  const bool vs = game->ComingFromVSMove;
  game->Easy = row == 0;
  game->Normal = row == 1;
  game->Hell = row == 2;
  game->Impossible = row == 3;
  const Difficulty& d = kDifficulties[row];
  auto pay = [&](int coins, int gems) {
    SetText(rewardTXTCoin, std::to_string(coins));
    SetText(rewardTXTGems, std::to_string(gems));
    game->LocalCoinReward = coins;
    game->LocalGemReward = gems;
  };
  // When both flags are set the tournament amounts win, being written last.
  if (vs) pay(d.vsCoins, d.vsGems);
  if (game->ComingFromeTornament) pay(d.tournamentCoins, d.tournamentGems);
}

ALOFT_REFLECT(UIManager) {
  ALOFT_MEMBER(container);
  ALOFT_MEMBER(Ai_levelButton);
  ALOFT_MEMBER(isOpen);
  ALOFT_MEMBER(AlLevel_Buttontxt);
  ALOFT_MEMBER(rewardTXTCoin);
  ALOFT_MEMBER(rewardTXTGems);
  ALOFT_MEMBER(Cointext);
  ALOFT_MEMBER(Gemtext);
  ALOFT_MEMBER(MakeSingleTon);
  ALOFT_MEMBER(dropdown);
  ALOFT_MEMBER(easy);
  ALOFT_MEMBER(normal);
  ALOFT_MEMBER(hell);
  ALOFT_MEMBER(Impossible);
  ALOFT_STATIC(instance);
}
