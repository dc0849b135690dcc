/*
 * Plays the player's side by turning what it sees into axis values and button presses on the input
 * layer. Each update first lets go of buttons whose hold has run out; on thinking frames it then
 * measures the fight afresh and lets the chosen style steer and press. Buttons are looked up by
 * their role flags and cached, and a press lives in a list of holds until its frame count ends.
 * Between decisions the last axis values stay in force.
 */
#include "fighter/player/PlayerBot.h"

#include <algorithm>
#include <cmath>

#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/touchControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace {

// These two repeat the private cost constants in Player_Special_jutsu.cpp and
// Instent_tranmission.cpp, so a change of price there has to be made here too.
constexpr float kStarCost = 35;
constexpr float kTeleportCost = 30;
constexpr float kStrikeReach = 3.5f;
constexpr int kChargeFrames = 40;
constexpr int kShieldFrames = 20;

// The button that does `role`, by the touch control's role flag.
bool HasRole(const touchControl& c, int role) {
  // The numbers follow the order of PlayerBot::Button, from Strike at 0 to Transform at 7.
  // Reordering that enum without changing these cases would make the bot press the wrong buttons.
  switch (role) {
    case 0:
      return c.Ismeleeattacking;
    case 1:
      return c.IsBlockingButton;
    case 2:
      return c.ChakraLoadButton;
    case 3:
      return c.jutsu_2;
    case 4:
      return c.bigJutsu;
    case 5:
      return c.Shuriken_Shooting;
    case 6:
      return c.Instent_transmission;
    case 7:
      return c.isTranforming;
    default:
      return false;
  }
}

aloft::Vec2 Flat(aloft::Vec3 v) { return {v.x, v.y}; }

}  // namespace

const std::vector<std::string>& PlayerBot::Styles() {
  static const std::vector<std::string> styles = {"aggressive", "defensive", "zoner", "random"};
  return styles;
}

bool PlayerBot::IsStyle(std::string_view name) {
  const auto& s = Styles();
  return std::find(s.begin(), s.end(), name) != s.end();
}

// The seed is read once, so it has to be set before start runs.
void PlayerBot::start() { random_.seed(static_cast<std::uint64_t>(seed)); }

void PlayerBot::findButtons() {
  buttons_.clear();
  for (const auto& root : engine().roots())
    for (auto* c : root->getComponentsInChildren<touchControl>(true)) buttons_.emplace_back(c);
}

aloft::GameObject* PlayerBot::shownButton(Button button) {
  // The first pass uses the cached buttons. An empty cache or a destroyed button on the way causes
  // one fresh search and a second pass; if the whole cache is alive but no button fits, the answer
  // is null without searching again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool stale = buttons_.empty();
    for (const auto& ref : buttons_) {
      touchControl* c = ref.get();
      if (!c) {
        stale = true;
        continue;
      }
      // A person can only touch what is on the screen.
      if (c->enabled() && c->gameObject().isShown() && HasRole(*c, button)) return &c->gameObject();
    }
    if (!stale) return nullptr;
    findButtons();
  }
  return nullptr;
}

void PlayerBot::press(Button button, int frames) {
  aloft::GameObject* o = shownButton(button);
  if (!o) return;
  // Pressing a held button neither lengthens its hold nor adds to the count of presses.
  for (const auto& h : held_)
    if (h.button.get() == o) return;  // already held
  engine().input().queuePointerDown(*o);
  held_.push_back({aloft::Ref<aloft::GameObject>(o), std::max(1, frames)});
  ++presses;
}

void PlayerBot::releaseDue() {
  for (auto it = held_.begin(); it != held_.end();) {
    // The count drops once per update, starting with the update after the press: a hold of 1 ends
    // on the next update, one of 40 on the fortieth.
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    if (aloft::GameObject* o = it->button.get()) engine().input().queuePointerUp(*o);
    it = held_.erase(it);
  }
}

void PlayerBot::steer(aloft::Vec2 axes) {
  // Keeps the stick within its circle: (3, 4) becomes (0.6, 0.8), while shorter inputs keep their
  // length.
  if (axes.length() > 1) axes = axes.normalized();
  engine().input().setAxisRaw("Horizontal", axes.x);
  engine().input().setAxisRaw("Vertical", axes.y);
}

// Every roll advances the shared generator, so adding, removing or reordering calls changes how a
// given seed plays out.
bool PlayerBot::chance(float p) { return random_.value01() < p; }

bool PlayerBot::see(View& view) {
  if (!player_) player_ = engine().findWithTag("Player");
  if (!enemy_) enemy_ = engine().findWithTag("enemy");
  aloft::GameObject* player = player_.get();
  aloft::GameObject* enemy = enemy_.get();
  if (!player || !enemy) return false;
  view.toEnemy = Flat(enemy->transform().position()) - Flat(player->transform().position());
  view.distance = view.toEnemy.length();
  if (auto* chakra = player->getComponent<Chakra_load_Script_player>()) {
    view.chakra = chakra->Chakra;
    view.maxChakra = chakra->maxChakra;
  }
  // Without this component the costs stay 0, which the styles read as having no technique to use.
  if (auto* jutsu = player->getComponent<Player_Special_jutsu>()) {
    view.smallCost = static_cast<float>(jutsu->MinimumAmountOfChakraForJustsu1);
    view.bigCost = static_cast<float>(jutsu->MinimumAmountOfChakraForJustsu2);
  }
  return true;
}

void PlayerBot::update() {
  releaseDue();
  // The counter is tested before it grows, so the first update decides, then every sixth at the
  // default. The lower bound of 1 prevents a division by zero.
  if (frame_++ % std::max(1, thinkEveryFrames) != 0) return;
  View view;
  if (!see(view)) {
    // Centres the stick, since the last axis values would otherwise keep the player moving.
    steer({0, 0});
    return;
  }
  ++decisions;
  decide(view);
}

void PlayerBot::decide(const View& view) {
  if (style == "defensive")
    decideDefensive(view);
  else if (style == "zoner")
    decideZoner(view);
  else if (style == "random")
    decideRandom();
  else
    decideAggressive(view);
}

void PlayerBot::keepAt(const View& view, float distance, float slack) {
  // With both fighters on one spot there is no direction to divide out, so a random side separates
  // them.
  if (view.distance < 1e-3f) {
    steer({chance(0.5f) ? 1.0f : -1.0f, 0});
    return;
  }
  const aloft::Vec2 toward = view.toEnemy * (1.0f / view.distance);
  if (view.distance > distance + slack)
    steer(toward);
  else if (view.distance < distance - slack)
    steer(toward * -1.0f);
  else
    steer({0, random_.range(-0.3f, 0.3f)});
}

void PlayerBot::decideAggressive(const View& view) {
  // Closes in beyond 2 units, backs off below 1 and only drifts up or down in between.
  keepAt(view, 1.5f, 0.5f);
  if (view.distance < kStrikeReach) press(Strike);
  if (view.chakra >= view.bigCost && view.bigCost > 0 && chance(0.25f))
    press(BigTechnique);
  else if (view.chakra >= view.smallCost && view.smallCost > 0 && chance(0.2f))
    press(SmallTechnique);
  else if (view.chakra < view.smallCost && view.distance > 8 && chance(0.3f))
    press(Charge, kChargeFrames);
  if (view.chakra >= view.maxChakra * 0.9f && chance(0.05f)) press(Transform);
}

void PlayerBot::decideDefensive(const View& view) {
  keepAt(view, 6, 2);
  if (view.distance < kStrikeReach) {
    if (chance(0.5f))
      press(Shield, kShieldFrames);
    else
      press(Strike);
  } else if (view.distance > 8 && view.chakra < view.maxChakra && chance(0.3f)) {
    press(Charge, kChargeFrames);
  } else if (view.chakra >= view.smallCost && view.smallCost > 0 && chance(0.1f)) {
    press(SmallTechnique);
  }
}

void PlayerBot::decideZoner(const View& view) {
  keepAt(view, 12, 2);
  // An escape by teleport uses up the whole decision, so no technique or strike follows it.
  if (view.distance < kStrikeReach && view.chakra >= kTeleportCost && chance(0.4f)) {
    press(Teleport);
    return;
  }
  if (view.chakra >= view.bigCost && view.bigCost > 0 && chance(0.3f))
    press(BigTechnique);
  else if (view.chakra >= view.smallCost && view.smallCost > 0 && chance(0.3f))
    press(SmallTechnique);
  else if (view.chakra >= kStarCost && chance(0.3f))
    press(Star);
  else if (view.distance > 9 && chance(0.4f))
    press(Charge, kChargeFrames);
  else if (view.distance < kStrikeReach)
    press(Strike);
}

void PlayerBot::decideRandom() {
  steer({random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f)});
  if (chance(0.5f))
    press(static_cast<Button>(random_.range(0, kButtonCount - 1)), random_.range(1, 30));
}

ALOFT_REFLECT(PlayerBot) {
  ALOFT_MEMBER(style);
  ALOFT_MEMBER(seed);
  ALOFT_MEMBER(thinkEveryFrames);
  ALOFT_MEMBER(presses);
  ALOFT_MEMBER(decisions);
}
