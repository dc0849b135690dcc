/*
 * Runs the practice room: start() decides whether this is practice, loads the stored settings and
 * remembers the menu's difficulty flags. From then on lateUpdate() finds the fighters, caps the
 * time scale, samples input and combat state into the two logs, and writes the results to the text
 * rows and the overlay. Button handlers change a setting, store it, and apply it to the enemy or
 * the game flags. The two free functions let other code ask about the enemy's behaviour through
 * the shared instance, and onDestroyed() undoes the listener, the overlay and the borrowed
 * difficulty flags.
 */
#include "modes/TrainingRoom.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "combat/Enemy_Health_Script.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "fighter/player/touchControl.h"
#include "fighter/projectiles/NewFXSampleScript.h"
#include "fighter/projectiles/fire_flame_tesing.h"
#include "fighter/projectiles/firevortelshuriken.h"
#include "fighter/projectiles/shuriken_Throw.h"
#include "match/GamePlayManeger.h"
#include "match/Tutorial.h"
#include "modes/TrainingRoomRules.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Overlay.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"

aloft::Ref<TrainingRoom> TrainingRoom::instance;

namespace {

constexpr const char* kOverlayKey = "training_overlay";
constexpr const char* kEnemyKey = "training_enemy";
constexpr const char* kSpeedKey = "training_speed";
constexpr const char* kDifficultyKey = "training_difficulty";

constexpr aloft::Color kHitBoxColour{1.0f, 0.25f, 0.25f, 1};
constexpr aloft::Color kBodyColour{0.3f, 1.0f, 0.45f, 1};
constexpr aloft::Color kTriggerColour{1.0f, 0.85f, 0.2f, 1};
constexpr aloft::Color kLabelColour{1, 1, 1, 1};

const char* const kDifficulties[] = {"easy", "normal", "hell", "impossible"};

bool KnownDifficulty(const std::string& level) {
  return std::find(std::begin(kDifficulties), std::end(kDifficulties), level) !=
         std::end(kDifficulties);
}

// Accepts a stored speed only if it is one of the three the panel offers, and falls back to 1
// otherwise. All three are exact in binary, so comparing with == is reliable.
float KnownSpeed(float speed) {
  for (float s : {1.0f, 0.5f, 0.25f})
    if (speed == s) return s;
  return 1;
}

// The root counts as being under itself. A null root matches nothing, because the loop ends before
// p becomes null.
bool Under(const aloft::GameObject& o, const aloft::GameObject* root) {
  for (const aloft::GameObject* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

// Visits parents before children and drops a hidden object's whole subtree. The lambda is held in
// a std::function so that it can call itself by name.
void ForEachShown(aloft::Engine& engine, const std::function<void(aloft::GameObject&)>& visit) {
  std::function<void(aloft::GameObject&)> walk = [&](aloft::GameObject& o) {
    if (!o.isShown()) return;
    visit(o);
    for (const auto& ch : o.children()) walk(*ch);
  };
  for (const auto& root : engine.roots()) walk(*root);
}

// Something on this object can touch the enemy now: an attached trigger or colliding particles.
bool LiveDamageArea(const aloft::GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* col = dynamic_cast<aloft::Collider2D*>(c.get()); col && col->isAttached())
      return true;
    // Particles already in the air still count after the system stops playing, so a burst stays
    // live until its last particle is gone.
    if (auto* ps = dynamic_cast<aloft::ParticleSystem*>(c.get());
        ps && ps->collides && (ps->isPlaying() || ps->particleCount() > 0))
      return true;
  }
  return false;
}

}  // namespace

bool PracticeEnemyFightsBack() {
  TrainingRoom* room = TrainingRoom::instance.get();
  return room && room->practice &&
         room->enemyBehaviour == static_cast<int>(PracticeEnemy::FightsBack);
}

bool PracticeEnemyStandsStill() {
  TrainingRoom* room = TrainingRoom::instance.get();
  return room && room->practice &&
         room->enemyBehaviour == static_cast<int>(PracticeEnemy::StandsStill);
}

// Set here rather than in start(), but the free functions above still answer false until start()
// has set practice.
void TrainingRoom::awake() { instance = this; }

void TrainingRoom::start() {
  GameManager* gm = GameManager::instance.get();
  practice = gm && gm->ComingFromePracticeMode && !engine().findObjectOfType<Tutorial>();
  // Runs before the early return, so that outside practice the pieces are hidden rather than left
  // as the scene had them.
  showPieces(practice);
  if (TrainingPanel) TrainingPanel->setActive(false);
  if (!practice) return;
  engine().input().addListener(&tap_);
  tapping_ = true;
  // Seeds the stick with its present position, so the log has a true direction even before
  // axisTaken() is first called.
  tap_.horizontal = engine().input().axisRaw("Horizontal");
  tap_.vertical = engine().input().axisRaw("Vertical");
  playerStart_ = engine().find("Player_pos");
  enemyStart_ = engine().find("Enemy_pos");
  if (GamePlayManeger* match = GamePlayManeger::instance.get()) pausePanel_ = match->PauseMenupanel;

  aloft::Settings& s = engine().settings();
  overlayOn = s.getInt(kOverlayKey, 0) == 1;
  // A stored number outside 0 to 2 falls back to Follows, and an unknown difficulty or speed below
  // falls back in the same way.
  const int behaviour = s.getInt(kEnemyKey, static_cast<int>(PracticeEnemy::Follows));
  enemyBehaviour =
      behaviour >= 0 && behaviour <= 2 ? behaviour : static_cast<int>(PracticeEnemy::Follows);
  const std::string level = s.getString(kDifficultyKey, "normal");
  fightBackDifficulty = KnownDifficulty(level) ? level : "normal";
  gameSpeed = KnownSpeed(s.getFloat(kSpeedKey, 1));
  if (gm) {
    // The menu's flags must be copied before applyDifficulty() runs, since it may overwrite them
    // at once when the stored behaviour is FightsBack. savedDifficulty_ tells it that there is a
    // copy to go back to.
    savedDifficulty_ = true;
    menuEasy_ = gm->Easy;
    menuNormal_ = gm->Normal;
    menuHell_ = gm->Hell;
    menuImpossible_ = gm->Impossible;
  }
  applyDifficulty();
  refreshCaptions();
}

void TrainingRoom::onDestroyed() {
  // Clears the pointer only if it still names this room, so a newer room that has already run
  // awake() keeps its place.
  if (instance.get() == this) instance = nullptr;
  // tap_ is a member of this room, so the input system must let go of it before the room's memory
  // does. tapping_ is true only if start() added it.
  if (tapping_) engine().input().removeListener(&tap_);
  if (auto* overlay = engine().system<aloft::Overlay>()) overlay->clear();
  // The room's fight-back difficulty is its own: the menu's choice comes back.
  if (GameManager* gm = GameManager::instance.get(); gm && difficultyChanged_) {
    gm->Easy = menuEasy_;
    gm->Normal = menuNormal_;
    gm->Hell = menuHell_;
    gm->Impossible = menuImpossible_;
  }
}

void TrainingRoom::showPieces(bool on) {
  for (const auto& piece : {OverlayButton, InputDisplay, FrameDataBox})
    if (piece) piece->setActive(on);
  // Hidden whatever `on` says: lateUpdate() shows this button together with the pause panel.
  if (PauseTrainingButton) PauseTrainingButton->setActive(false);
}

// Runs each practice frame and looks up a fighter only while its reference is empty, so one that
// appears after start() is still picked up. The components are fetched once, together with their
// owner.
void TrainingRoom::findFighters() {
  if (!player_) {
    player_ = engine().findWithTag("Player");
    if (player_) {
      attack_ = player_->getComponent<attack>();
      controller_ = player_->getComponent<playercontroller>();
      techniques_ = player_->getComponent<Player_Special_jutsu>();
      playerChakra_ = player_->getComponent<Chakra_load_Script_player>();
      // Starts from the present flag, so a technique already under way when the player is found
      // isn't taken for one that begins now.
      if (techniques_) lastTechniqueReady_ = techniques_->JutsuIsOn;
    }
  }
  if (!enemy_) {
    enemy_ = engine().findWithTag("enemy");
    if (enemy_) {
      enemyAi_ = enemy_->getComponent<universal_anemy_attck>();
      enemyChakra_ = enemy_->getComponent<Chakra_load_Script>();
      enemyHealth_ = enemy_->getComponent<Enemy_Health_Script>();
      // The enemy starts the fight as practice always has, unless it is to stand still.
      if (PracticeEnemyStandsStill()) applyEnemyBehaviour();
    }
  }
}

void TrainingInputTap::axisTaken(const std::string& axis, float raw) {
  if (axis == "Horizontal") horizontal = raw;
  if (axis == "Vertical") vertical = raw;
}

void TrainingInputTap::pointerTaken(aloft::GameObject& target, bool down) {
  const touchControl* b = target.getComponent<touchControl>();
  if (!b) return;
  // The first flag set decides, so a control stands for one bit at most. One with none of these
  // flags gives 0, which leaves `held` unchanged on both press and release.
  const std::uint16_t bit = b->Ismeleeattacking       ? kTrainStrike
                            : b->IsBlockingButton     ? kTrainShield
                            : b->ChakraLoadButton     ? kTrainCharge
                            : b->jutsu_2              ? kTrainSmallTechnique
                            : b->bigJutsu             ? kTrainBigTechnique
                            : b->Shuriken_Shooting    ? kTrainStar
                            : b->Instent_transmission ? kTrainTeleport
                            : b->isTranforming        ? kTrainTransform
                                                      : 0;
  // Other held buttons keep their bits: with strike and shield down held is 3, and releasing
  // strike gives 3 & ~1 = 2, shield alone.
  held = down ? (held | bit) : (held & ~bit);
}

// The order matters: the fighters are found first, then the samples are taken, and only then are
// the texts and overlay filled, so what is shown belongs to this same frame.
void TrainingRoom::lateUpdate() {
  if (!practice) return;
  findFighters();
  // TRAINING sits under the pause panel's frame while it shows.
  if (PauseTrainingButton) {
    const bool paused = pausePanel_ && pausePanel_->isShown();
    // Compares first, so setActive() is called only when the pause panel's state has changed.
    if (PauseTrainingButton->activeSelf() != paused) PauseTrainingButton->setActive(paused);
  }
  // Slow motion and time stops still work under the chosen speed; only faster is held back.
  if (aloft::Time::timeScale() > gameSpeed) aloft::Time::setTimeScale(gameSpeed);
  // applyEnemyBehaviour() stops the body once; this repeats it each frame, so velocity given to
  // the enemy later doesn't build up while it is to stand still.
  if (PracticeEnemyStandsStill() && enemy_)
    if (auto* body = enemy_->getComponent<aloft::Rigidbody2D>()) body->setVelocity({0, 0});

  sampleInputs();
  sampleFrame();
  if (player_ && enemy_) {
    // Measured in the x-y plane; a difference in depth between the fighters doesn't count.
    const aloft::Vec3 a = player_->transform().position(), b = enemy_->transform().position();
    distance = aloft::Distance(aloft::Vec2{a.x, a.y}, aloft::Vec2{b.x, b.y});
  }
  enemyActivity = activityOfEnemy();

  const auto& entries = inputLog_.entries();
  // Rows past the end of the log are blanked, which also wipes old text after ResetPositions()
  // empties it. Rows not set in the scene are skipped.
  for (std::size_t i = 0; i < InputRows.size(); ++i)
    if (InputRows[i])
      InputRows[i]->text = i < entries.size() ? TrainingInputLog::Describe(entries[i]) : "";
  if (MoveText) MoveText->text = frameData_.moveLine();
  if (HitText) HitText->text = frameData_.hitLine();
  drawOverlay();
}

void TrainingRoom::sampleInputs() {
  inputLog_.frame(TrainingDirection(tap_.horizontal, tap_.vertical), tap_.held);
}

// Looks for a live attack of the player among the shown objects: thrown stars when `stars` is
// true, technique effects otherwise. An object is first recognised by its script, then searched
// with its children for something that can touch.
bool TrainingRoom::playerAttackLive(bool stars) const {
  bool live = false;
  ForEachShown(engine(), [&](aloft::GameObject& o) {
    // Once one is found the remaining objects are still walked, but each returns here at once. The
    // enemy's own subtree is left out, so effects attached to it don't count for the player.
    if (live || (enemy_ && Under(o, enemy_.get()))) return;
    bool attackObject = false;
    // This branch is taken for a star in either mode, so a star never counts as a technique,
    // whatever other scripts it carries.
    if (auto* star = o.getComponent<shuriken_Throw>()) {
      attackObject = stars && star->isplayer;
    } else if (!stars) {
      auto* fx = o.getComponent<NewFXSampleScript>();
      attackObject = (fx && !fx->isEnemy) || o.getComponent<firevortelshuriken>() ||
                     o.getComponent<fire_flame_tesing>();
    }
    if (!attackObject) return;
    // The script may sit on a parent while the collider or particles sit on a child, so the whole
    // shown subtree is searched.
    std::function<bool(const aloft::GameObject&)> anyLive = [&](const aloft::GameObject& x) {
      if (!x.isShown()) return false;
      if (LiveDamageArea(x)) return true;
      for (const auto& ch : x.children())
        if (anyLive(*ch)) return true;
      return false;
    };
    live = anyLive(o);
  });
  return live;
}

// Finds where a move begins by comparing this frame with the last one, so each `last...` field
// must be updated every time, whether or not a move began. If several begin in one frame the later
// check wins: throw over technique over strike.
void TrainingRoom::sampleFrame() {
  TrainingFrameSample s;
  if (attack_) {
    const int strike = static_cast<int>(attack_->attackmove);
    // A change to any other non-zero value starts a new move, so a chain going from 1 to 2
    // restarts the measurement, while going from 2 back to 0 does not.
    if (strike != lastStrike_ && strike != 0) s.started = TrainingMove::Strike;
    lastStrike_ = strike;
  }
  if (techniques_) {
    // JutsuIsOn going from true to false marks the start; while it stays false nothing new begins.
    if (lastTechniqueReady_ && !techniques_->JutsuIsOn) s.started = TrainingMove::Technique;
    lastTechniqueReady_ = techniques_->JutsuIsOn;
  }
  if (player_)
    if (auto* anim = player_->getComponent<aloft::Animator>()) {
      const std::string& state = anim->currentState();
      // Only entering the state counts; staying in it for many frames is still one throw.
      if (state == "shuriken_shoot" && lastPlayerState_ != state) s.started = TrainingMove::Throw;
      lastPlayerState_ = state;
    }

  // frameData_ hasn't seen this sample yet, so its last move is the previous one. A move that
  // starts now has to take precedence, or its first frame would be judged by the wrong rule.
  const TrainingMove move = s.started != TrainingMove::None ? s.started : frameData_.last().move;
  bool hitBoxLive = false;
  if (player_)
    if (auto* hitBox = player_->getComponentInChildren<aloft::CircleCollider2D>())
      hitBoxLive = hitBox->enabled() && hitBox->isAttached();
  switch (move) {
    case TrainingMove::Strike:
      s.active = hitBoxLive;
      break;
    case TrainingMove::Technique:
      // A technique may hit with the body or with a projectile, so either makes the frame active.
      // A throw counts its stars alone, and a strike the hit box alone.
      s.active = hitBoxLive || playerAttackLive(false);
      break;
    case TrainingMove::Throw:
      s.active = playerAttackLive(true);
      break;
    case TrainingMove::None:
      break;
  }
  // Goes by the values, not the names: IsAttacking has to be true and allowA false for the player
  // to count as free. A component that wasn't found doesn't hold the player back.
  s.canAct = (!controller_ || (controller_->canwalk && controller_->IsAttacking)) &&
             (!attack_ || (!attack_->allowA && attack_->OkNowMove));
  if (enemyHealth_) {
    const float h = enemyHealth_->Current_health;
    // -1 means no health has been read yet, so the first reading gives no damage. A drop from 100
    // to 92 gives 8, and a refill from 92 to 100 gives 0.
    if (lastEnemyHealth_ >= 0 && h < lastEnemyHealth_) s.damage = lastEnemyHealth_ - h;
    lastEnemyHealth_ = h;
  }
  frameData_.frame(s);
}

// The first match wins, so being hit outranks whatever the enemy was doing. Standing still is
// tested before anything is read from the AI, which is disabled then.
std::string TrainingRoom::activityOfEnemy() const {
  if (PracticeEnemyStandsStill()) return "STANDING";
  const universal_anemy_attck* ai = enemyAi_.get();
  if (!ai) return "";
  if (ai->enemyIsGettingHitByPlayerAndTimerIsRunning) return "STAGGER";
  if (ai->hitWithShuriken) return "STAR RECOVERY";
  if (ai->hitwithR) return "SPIRAL RECOVERY";
  if (ai->jutsuIsGoingOn) return "TECHNIQUE";
  if (enemyChakra_ && enemyChakra_->ch) return "CHARGING";
  if (ai->attackplayer || ai->attackP) return "MELEE";
  if (ai->followPlayer) return "FOLLOW";
  return "HOVER";
}

void TrainingRoom::drawOverlay() {
  auto* overlay = engine().system<aloft::Overlay>();
  if (!overlay) return;
  // Clears before looking at overlayOn, so switching the view off also removes the shapes of the
  // previous frame.
  overlay->clear();
  if (!overlayOn) return;
  ForEachShown(engine(), [&](aloft::GameObject& o) {
    const bool fighterPart =
        (player_ && Under(o, player_.get())) || (enemy_ && Under(o, enemy_.get()));
    const bool hitBox = o.getComponent<collision_detection>() != nullptr;
    for (const auto& c : o.components()) {
      auto* col = dynamic_cast<aloft::Collider2D*>(c.get());
      if (!col || !col->enabled() || !col->isAttached()) continue;
      // The hit-box colour comes first, as such a collider may also be a trigger. Solid colliders
      // that belong to neither fighter, such as scenery, match no branch and aren't drawn.
      if (hitBox)
        overlay->collider(*col, kHitBoxColour);
      else if (!col->isTrigger && fighterPart)
        overlay->collider(*col, kBodyColour);
      else if (col->isTrigger)
        overlay->collider(*col, kTriggerColour);
    }
  });
  if (enemy_) {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f m  %s", distance, enemyActivity.c_str());
    const aloft::Vec3 p = enemy_->transform().position();
    overlay->label({p.x, p.y + 2.6f}, text, kLabelColour, 16);
  }
}

// ---- settings ----

void TrainingRoom::refreshCaptions() {
  static const char* const kEnemyNames[] = {"STANDS STILL", "FOLLOWS", "FIGHTS BACK"};
  if (EnemyText) {
    // enemyBehaviour is a public int, so the index is clamped to keep it inside the three names.
    std::string t = std::string("ENEMY: ") + kEnemyNames[std::clamp(enemyBehaviour, 0, 2)];
    if (enemyBehaviour == static_cast<int>(PracticeEnemy::FightsBack)) {
      std::string level = fightBackDifficulty;
      // The cast to unsigned char is needed because toupper() is undefined for negative values
      // other than EOF.
      for (char& ch : level) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      t += " (" + level + ")";
    }
    EnemyText->text = t;
  }
  if (SpeedText) {
    char buf[32];
    // %g drops trailing zeros, giving "SPEED: 1x", "SPEED: 0.5x" and "SPEED: 0.25x".
    std::snprintf(buf, sizeof buf, "SPEED: %gx", gameSpeed);
    SpeedText->text = buf;
  }
  if (OverlayText) OverlayText->text = overlayOn ? "HIT BOXES: ON" : "HIT BOXES: OFF";
}

void TrainingRoom::ToggleOverlay() {
  if (!practice) return;
  overlayOn = !overlayOn;
  engine().settings().setInt(kOverlayKey, overlayOn ? 1 : 0);
  refreshCaptions();
  // Redraws at once instead of waiting for the next lateUpdate().
  drawOverlay();
}

void TrainingRoom::Training_Panel_On() {
  if (!practice || !TrainingPanel) return;
  refreshCaptions();
  TrainingPanel->setActive(true);
}

void TrainingRoom::Training_Panel_Off() {
  if (TrainingPanel) TrainingPanel->setActive(false);
}

void TrainingRoom::EnemyStandStill() { setEnemyBehaviour(PracticeEnemy::StandsStill); }
void TrainingRoom::EnemyFollow() { setEnemyBehaviour(PracticeEnemy::Follows); }
void TrainingRoom::EnemyFightBack() { setEnemyBehaviour(PracticeEnemy::FightsBack); }

void TrainingRoom::setEnemyBehaviour(PracticeEnemy behaviour) {
  if (!practice) return;
  // Must be read before enemyBehaviour changes, as the function looks at that field.
  const bool wasStill = PracticeEnemyStandsStill();
  enemyBehaviour = static_cast<int>(behaviour);
  engine().settings().setInt(kEnemyKey, enemyBehaviour);
  applyDifficulty();
  // Waking makes the enemy follow again. It is asked for after standing still and whenever
  // fighting back is chosen; choosing Follows when it already follows leaves its current action
  // alone.
  applyEnemyBehaviour(wasStill || behaviour == PracticeEnemy::FightsBack);
  refreshCaptions();
}

// The level is stored even while the enemy isn't fighting back. The game's flags then keep the
// menu's choice until FightsBack is selected.
void TrainingRoom::FightBackDifficulty(const std::string& level) {
  if (!practice || !KnownDifficulty(level)) return;
  fightBackDifficulty = level;
  engine().settings().setString(kDifficultyKey, level);
  applyDifficulty();
  refreshCaptions();
}

// The enemy's decisions read the game's difficulty flags; while it fights back they carry the
// room's choice, otherwise the menu's.
void TrainingRoom::applyDifficulty() {
  GameManager* gm = GameManager::instance.get();
  if (!gm || !savedDifficulty_) return;
  if (enemyBehaviour != static_cast<int>(PracticeEnemy::FightsBack)) {
    // Puts the menu's flags back only if the room had replaced them, so repeated calls don't write
    // over the flags for nothing.
    if (!difficultyChanged_) return;
    difficultyChanged_ = false;
    gm->Easy = menuEasy_;
    gm->Normal = menuNormal_;
    gm->Hell = menuHell_;
    gm->Impossible = menuImpossible_;
    return;
  }
  difficultyChanged_ = true;
  // A known level matches exactly one of the four names, so one flag becomes true and the other
  // three false.
  gm->Easy = fightBackDifficulty == "easy";
  gm->Normal = fightBackDifficulty == "normal";
  gm->Hell = fightBackDifficulty == "hell";
  gm->Impossible = fightBackDifficulty == "impossible";
}

void TrainingRoom::applyEnemyBehaviour(bool wake) {
  if (!enemy_) return;
  const bool still = enemyBehaviour == static_cast<int>(PracticeEnemy::StandsStill);
  if (enemyAi_) {
    enemyAi_->setEnabled(!still);
    if (still) {
      // Cleared as well as disabling the script, so it doesn't wake up in the middle of an old
      // attack. Only followPlayer is set again on waking.
      enemyAi_->followPlayer = false;
      enemyAi_->attackplayer = false;
      enemyAi_->attackP = false;
    } else if (wake) {
      enemyAi_->followPlayer = true;  // back to work after standing
    }
  }
  if (enemyChakra_) enemyChakra_->setEnabled(!still);
  if (still) {
    if (auto* anim = enemy_->getComponent<aloft::Animator>()) {
      // The disabled AI can't reset these itself, so they are cleared here to keep the animator
      // from holding a flying or moving state.
      anim->setBool("fly", false);
      anim->setBool("movement", false);
    }
    if (auto* body = enemy_->getComponent<aloft::Rigidbody2D>()) body->setVelocity({0, 0});
  }
}

void TrainingRoom::RefillChakra() {
  if (!practice || !playerChakra_) return;
  playerChakra_->Chakra = playerChakra_->maxChakra;
}

void TrainingRoom::ResetPositions() {
  if (!practice) return;
  auto place = [](aloft::GameObject* fighter, aloft::GameObject* spot) {
    if (!fighter || !spot) return;
    fighter->transform().setPosition(spot->transform().position());
    // Without this the fighter would leave the start spot with the speed it had before the move.
    if (auto* body = fighter->getComponent<aloft::Rigidbody2D>()) body->setVelocity({0, 0});
  };
  place(player_.get(), playerStart_.get());
  place(enemy_.get(), enemyStart_.get());
  // Drops the move and combo measured before the jump. Buttons still held stay in tap_, so the
  // emptied input log begins again with them on the next sample.
  frameData_.clear();
  inputLog_.clear();
}

// The callers pass 1, 0.5 or 0.25, the same values KnownSpeed() accepts, so a stored choice comes
// back unchanged at the next start(). A new speed has to be added in both places.
void TrainingRoom::setSpeed(float speed) {
  if (!practice) return;
  gameSpeed = speed;
  engine().settings().setFloat(kSpeedKey, speed);
  refreshCaptions();
}

void TrainingRoom::SpeedFull() { setSpeed(1); }
void TrainingRoom::SpeedHalf() { setSpeed(0.5f); }
void TrainingRoom::SpeedQuarter() { setSpeed(0.25f); }

// Lists the scene pieces, settings, measured values and button methods by name for the engine's
// reflection. The private sampling state is left out, so renaming it doesn't affect the names
// registered here.
ALOFT_REFLECT(TrainingRoom) {
  ALOFT_MEMBER(OverlayButton);
  ALOFT_MEMBER(PauseTrainingButton);
  ALOFT_MEMBER(InputDisplay);
  ALOFT_MEMBER(InputRows);
  ALOFT_MEMBER(FrameDataBox);
  ALOFT_MEMBER(MoveText);
  ALOFT_MEMBER(HitText);
  ALOFT_MEMBER(TrainingPanel);
  ALOFT_MEMBER(EnemyText);
  ALOFT_MEMBER(SpeedText);
  ALOFT_MEMBER(OverlayText);
  ALOFT_MEMBER(overlayOn);
  ALOFT_MEMBER(enemyBehaviour);
  ALOFT_MEMBER(fightBackDifficulty);
  ALOFT_MEMBER(gameSpeed);
  ALOFT_MEMBER(practice);
  ALOFT_MEMBER(distance);
  ALOFT_MEMBER(enemyActivity);
  ALOFT_MEMBER(ToggleOverlay);
  ALOFT_MEMBER(Training_Panel_On);
  ALOFT_MEMBER(Training_Panel_Off);
  ALOFT_MEMBER(EnemyStandStill);
  ALOFT_MEMBER(EnemyFollow);
  ALOFT_MEMBER(EnemyFightBack);
  ALOFT_MEMBER(FightBackDifficulty);
  ALOFT_MEMBER(RefillChakra);
  ALOFT_MEMBER(ResetPositions);
  ALOFT_MEMBER(SpeedFull);
  ALOFT_MEMBER(SpeedHalf);
  ALOFT_MEMBER(SpeedQuarter);
}
