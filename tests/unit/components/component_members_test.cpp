// Every game component is registered with the members other components reach on it, and each
// member holds its documented value until something writes it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/Enemy_Health_Script.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Widgets.h"
#include "presentation/Player_Speedline_BG.h"
#include "state/GameManager.h"
#include "support/TempDir.h"

using aloft::Value;

namespace {

// Checks the game components through the reflection registry: that their names resolve, that new
// instances can be made, and what their members hold. One table of rows feeds three tests: one
// looks up the names whatever the kind of check, one makes a bare instance for a Fresh row, and
// one runs the Started types for a single frame in a shared scene. The latter two hand the
// component to ExpectValue, which reads the field through its type-erased place. The remaining
// tests work without the rows: they make the listed components, wire some of them to named and
// tagged objects, and format durations.
constexpr double kFrame = 1.0 / 60.0;

// clang-format off
const char* const kComponents[] = {
    "GameManager", "scene", "Transision",
    "GamePlayManeger", "timeManager", "Animation_Events_Pause_menu", "Tutorial",
    "HealthScript", "Enemy_Health_Script", "collision_detection", "collision_detection_Enemy",
    "playercontroller", "Blocking", "attack", "Chakra_load_Script_player", "Player_Special_jutsu",
    "Instent_tranmission", "PlayerTranformation", "touchControl", "sp_p", "playerwalk", "joy",
    "firevortelshuriken",
    "universal_anemy_attck", "Chakra_load_Script", "Shoot_script", "Enemy_Tranformation",
    "cameraCS", "Doly_Player_camera", "Doly_Enemy_Camera", "Dynamic_BG", "BG",
    "Player_Speedline_BG", "SpeedLine_BG", "Skeleton_Animation_Utilities",
    "Player_and_Enemy_sounder_holder_script",
    "MainMenuController", "CharacterSelection", "Character_info", "UIManager",
    "StoryModeAndTournamentController", "shop", "AdsManager", "AchievmentsManager",
};
// clang-format on

enum class Check {
  // The weakest check: no value is read, so a row of this kind must not carry an expectation, as
  // nothing would compare it. Fresh and Started rows get this lookup too, since the registration
  // test does not filter by kind.
  Exists,   // a field, operation or static of that name is registered
  // Such an instance comes straight from the type's create function, with no engine behind it, so
  // the value seen is the one set on construction. A member may differ later: the player's Chakra
  // is 1 here and 100 once started, which is why it has two rows.
  Fresh,    // a fresh instance (not in a scene) holds `expected`
  // Leaving out the value is meaningful only here, where it turns the check into one for a
  // reference that found nothing. A row meant to test a plain value must therefore spell it out,
  // even when that value is 0 or false.
  Started,  // after its first frame in a scene holds `expected` (no value: a null reference)
};

// The members are filled by position in the table, so their order here must stay as it is.
struct Row {
  const char* type;
  const char* member;
  Check check;
  // Defaults to a null Value, so rows can stop after the check. ExpectValue branches on exactly
  // this null to choose between reading a reference and reading a plain value.
  Value expected = {};
};

// clang-format off
const Row kRows[] = {
    // Game state.
    {"GameManager", "instance", Check::Exists},
    {"GameManager", "GameSaveFile_Name", Check::Fresh, "Data.dat"},
    {"GameManager", "ComingFromVSMove", Check::Fresh, false},
    {"GameManager", "ComingFromeStoryMode", Check::Fresh, false},
    {"GameManager", "ComingFromeTornament", Check::Fresh, false},
    {"GameManager", "ComingFromePracticeMode", Check::Fresh, false},
    {"GameManager", "CoinCount_M", Check::Fresh, 0},
    {"GameManager", "GemCount_M", Check::Fresh, 0},
    {"GameManager", "UnLockHeros_M", Check::Exists},
    {"GameManager", "UnlockStage_M", Check::Exists},
    {"GameManager", "stageSelected_index_M", Check::Fresh, 0},
    {"GameManager", "CharacterSelectedIndexPlayer", Check::Fresh, 1},
    {"GameManager", "EnemySelectedIndex", Check::Fresh, 2},
    {"GameManager", "star_1_M", Check::Exists},
    {"GameManager", "star_2_M", Check::Exists},
    {"GameManager", "star_3_M", Check::Exists},
    {"GameManager", "dontRepeatStage_M", Check::Exists},
    {"GameManager", "Easy", Check::Fresh, false},
    {"GameManager", "Normal", Check::Fresh, true},
    {"GameManager", "Hell", Check::Fresh, false},
    {"GameManager", "Impossible", Check::Fresh, false},
    {"GameManager", "attackBooster", Check::Fresh, false},
    {"GameManager", "HealthBooster", Check::Fresh, false},
    {"GameManager", "fullChakra", Check::Fresh, false},
    {"GameManager", "PlayerDisplayName", Check::Exists},
    {"GameManager", "EnemyDisPlayName", Check::Exists},
    {"GameManager", "HowMANyStageIsUnlocked_M", Check::Fresh, 0},
    {"GameManager", "localStarIndex", Check::Exists},
    {"GameManager", "TournamentState", Check::Exists},
    {"GameManager", "TournamentsgameLose", Check::Fresh, false},
    {"GameManager", "LocalCoinReward", Check::Exists},
    {"GameManager", "LocalGemReward", Check::Exists},
    {"GameManager", "Button_ID", Check::Exists},
    {"GameManager", "Temp_Button_id", Check::Exists},
    {"GameManager", "PlayingForfirstTime_M", Check::Exists},
    {"GameManager", "IsPlaying1stTimeFuturePenal_M", Check::Exists},
    {"GameManager", "TempCharacterIndex", Check::Fresh, 0},
    {"GameManager", "HinchMenIndex", Check::Exists},
    {"GameManager", "HinchMen_DP", Check::Exists},
    {"GameManager", "CoinOrGems", Check::Exists},
    {"GameManager", "MakeSingleton", Check::Exists},
    {"GameManager", "initialisationOfGameData", Check::Exists},
    {"GameManager", "LocalLoadData", Check::Exists},
    {"GameManager", "LocalSaveData", Check::Exists},
    {"GameManager", "savingT", Check::Exists},
    {"GameManager", "Button_id_giver", Check::Exists},
    {"GameManager", "GetFormattedTime", Check::Exists},

    // Scene loading.
    {"scene", "Instance", Check::Exists},
    {"scene", "LoadButton", Check::Exists},
    {"scene", "LoadButtonwithIndex", Check::Exists},
    {"scene", "LoadingPenal", Check::Exists},
    {"scene", "m_Text", Check::Exists},
    {"scene", "loadingBar", Check::Exists},
    {"scene", "SceneIndex", Check::Exists},
    {"Transision", "m_Text", Check::Exists},
    {"Transision", "loadingBar", Check::Exists},
    {"Transision", "LoadingPenal", Check::Exists},
    {"Transision", "SceneIndex", Check::Exists},

    // Player fighter.
    {"playercontroller", "canwalk", Check::Started, true},
    {"playercontroller", "IsAttacking", Check::Exists},
    {"playercontroller", "timerstart", Check::Fresh, false},
    {"Blocking", "blocking_is_on", Check::Fresh, false},
    {"Blocking", "shieldBlock", Check::Started},
    {"Blocking", "ShieldBlockingOn", Check::Exists},
    {"attack", "canDoUltimateJutsu", Check::Started, true},
    {"attack", "DolyCameraStatus", Check::Fresh, false},
    {"attack", "DolyCameraOn", Check::Exists},
    {"attack", "DolyCameraOff", Check::Exists},
    {"Chakra_load_Script_player", "Chakra", Check::Fresh, 1},
    {"Chakra_load_Script_player", "Chakra", Check::Started, 100},
    {"Chakra_load_Script_player", "maxChakra", Check::Exists},
    {"Chakra_load_Script_player", "ch", Check::Fresh, false},
    {"Chakra_load_Script_player", "chakratext", Check::Started},
    {"Chakra_load_Script_player", "chackra_bar", Check::Started},
    {"Chakra_load_Script_player", "chakracalculation", Check::Exists},
    {"Chakra_load_Script_player", "startChakraLoad", Check::Exists},
    {"Chakra_load_Script_player", "stopChakraLoad", Check::Exists},
    {"Chakra_load_Script_player", "ChakraFxOff", Check::Exists},
    {"Player_Special_jutsu", "JutsuIsOn", Check::Started, true},
    {"Player_Special_jutsu", "MinimumAmountOfChakraForJustsu1", Check::Exists},
    {"Player_Special_jutsu", "MinimumAmountOfChakraForJustsu2", Check::Exists},
    {"Player_Special_jutsu", "BiG_jutsu", Check::Exists},
    {"Player_Special_jutsu", "Small_jutsu", Check::Exists},
    {"Player_Special_jutsu", "shurikenShoot", Check::Exists},
    {"Instent_tranmission", "CanDoInstentTranmmision", Check::Fresh, true},
    {"Instent_tranmission", "instant_tranMission", Check::Exists},
    {"Instent_tranmission", "AllowMovement", Check::Exists},
    {"PlayerTranformation", "istranformed", Check::Fresh, false},
    {"PlayerTranformation", "TranformStart", Check::Exists},
    {"HealthScript", "Current_health", Check::Exists},
    {"HealthScript", "Max_health", Check::Fresh, 100},
    {"HealthScript", "dead", Check::Fresh, false},
    {"HealthScript", "DealDamage", Check::Exists},
    {"HealthScript", "CalculateHealth", Check::Exists},
    {"Player_Speedline_BG", "JutsuOne", Check::Fresh, false},
    {"Player_Speedline_BG", "JutsuTwo", Check::Fresh, false},
    {"Player_Speedline_BG", "BG_M", Check::Started},
    {"Player_Speedline_BG", "Speedline_BG_new", Check::Exists},
    {"Skeleton_Animation_Utilities", "Iton", Check::Exists},
    {"Skeleton_Animation_Utilities", "CharacterTranformationSkinChange", Check::Exists},
    {"sp_p", "instance", Check::Exists},

    // Hit boxes.
    {"collision_detection", "DamagePlayer", Check::Exists},
    {"collision_detection", "DamageEnemy", Check::Exists},
    {"collision_detection", "hitplayer", Check::Fresh, false},
    {"collision_detection", "hitEnemy", Check::Fresh, false},
    {"collision_detection", "Enemyknockdown", Check::Fresh, false},
    {"collision_detection", "InvencibleTypeJustuGoingOnOfPlayer", Check::Fresh, false},

    // Enemy fighter.
    {"universal_anemy_attck", "followPlayer", Check::Fresh, false},
    {"universal_anemy_attck", "attackplayer", Check::Fresh, false},
    {"universal_anemy_attck", "attackP", Check::Fresh, false},
    {"universal_anemy_attck", "KnockDownHit", Check::Fresh, false},
    {"universal_anemy_attck", "EnemyCanDoJutsu", Check::Fresh, true},
    {"universal_anemy_attck", "DolyCameraStatus", Check::Fresh, false},
    {"universal_anemy_attck", "jutsuIsGoingOn", Check::Fresh, false},
    {"universal_anemy_attck", "col", Check::Fresh, false},
    {"universal_anemy_attck", "col2", Check::Fresh, false},
    {"universal_anemy_attck", "GameEdge_push1", Check::Started},
    {"universal_anemy_attck", "GameEdge_push2", Check::Started},
    {"universal_anemy_attck", "IsSkeleton", Check::Exists},
    {"universal_anemy_attck", "anime", Check::Started},
    {"universal_anemy_attck", "CounterAttack", Check::Exists},
    {"universal_anemy_attck", "SpecialAttack_1", Check::Exists},
    {"universal_anemy_attck", "SpecialAttack2", Check::Exists},
    {"universal_anemy_attck", "ShurikenShoot", Check::Exists},
    {"universal_anemy_attck", "Instent_Transmission", Check::Exists},
    {"universal_anemy_attck", "DolyCameraOn", Check::Exists},
    {"universal_anemy_attck", "DolyCameraOff", Check::Exists},
    {"universal_anemy_attck", "resumeTime", Check::Exists},
    {"Chakra_load_Script", "Chakra", Check::Fresh, 1},
    {"Chakra_load_Script", "maxChakra", Check::Fresh, 250},
    {"Chakra_load_Script", "ch", Check::Fresh, false},
    {"Chakra_load_Script", "fxon", Check::Fresh, false},
    {"Chakra_load_Script", "ChakraFX", Check::Started},
    {"Chakra_load_Script", "chakratext", Check::Started},
    {"Chakra_load_Script", "chackra_bar", Check::Started},
    {"Chakra_load_Script", "ChakraFxChange", Check::Exists},
    {"Shoot_script", "Shoot_pos", Check::Exists},
    {"Shoot_script", "ShootPos2", Check::Exists},
    {"Shoot_script", "projectile1_N", Check::Exists},
    {"Shoot_script", "Projectile2_N", Check::Exists},
    {"Enemy_Tranformation", "enemytranformed", Check::Fresh, false},
    {"Enemy_Health_Script", "Current_health", Check::Exists},
    {"Enemy_Health_Script", "Max_health", Check::Exists},
    {"Enemy_Health_Script", "dead", Check::Fresh, false},
    {"Enemy_Health_Script", "DealDamage", Check::Exists},
    {"Enemy_Health_Script", "culculateHealth", Check::Exists},
    {"SpeedLine_BG", "JutsuOne", Check::Fresh, false},
    {"SpeedLine_BG", "JutsuTwo", Check::Fresh, false},

    // Player technique projectile.
    {"firevortelshuriken", "jutsu1", Check::Exists},
    {"firevortelshuriken", "jutsu2", Check::Exists},
    {"firevortelshuriken", "TwoprojectileJustu2", Check::Exists},
    {"firevortelshuriken", "speed", Check::Exists},
    {"firevortelshuriken", "NumberOfBlastFXcanInstantiate", Check::Started, true},
    {"firevortelshuriken", "OldMathodeProjectile", Check::Exists},
    {"firevortelshuriken", "NewMathodeProjectile", Check::Exists},

    // Fight-scene services.
    {"GamePlayManeger", "instance", Check::Exists},
    {"GamePlayManeger", "WarningText", Check::Exists},
    {"GamePlayManeger", "warningTextAnimator", Check::Exists},
    {"GamePlayManeger", "disAbleTheText", Check::Fresh, false},
    {"GamePlayManeger", "collisionPlayer", Check::Exists},
    {"GamePlayManeger", "collisionEnemy", Check::Exists},
    {"GamePlayManeger", "GameWin", Check::Exists},
    {"GamePlayManeger", "NoThanksForRewardPAnel", Check::Exists},
    {"cameraCS", "BlastCameraSHakeTimerON", Check::Fresh, false},
    {"cameraCS", "SoftpunchCameraShakeTimerON", Check::Fresh, false},
    {"cameraCS", "HardpunchCameraShakeTimerON", Check::Fresh, false},
    {"cameraCS", "TimerForBlast", Check::Exists},
    {"Player_and_Enemy_sounder_holder_script", "Instance", Check::Exists},
    {"Player_and_Enemy_sounder_holder_script", "play", Check::Exists},
    {"Player_and_Enemy_sounder_holder_script", "chakraSound", Check::Fresh, false},
    {"Player_and_Enemy_sounder_holder_script", "run", Check::Fresh, false},

    // Menu scene.
    {"MainMenuController", "instance", Check::Exists},
    {"MainMenuController", "StoryModeCharacterSelection", Check::Exists},
    {"MainMenuController", "Fixing", Check::Exists},
    {"MainMenuController", "FixingTornamentandpractice", Check::Exists},
    {"CharacterSelection", "instance", Check::Exists},
    {"CharacterSelection", "Player", Check::Exists},
    {"CharacterSelection", "Enemy", Check::Exists},
    {"CharacterSelection", "stt_mode", Check::Fresh, false},
    {"CharacterSelection", "Index", Check::Fresh, 0},
    {"CharacterSelection", "IdleNewCha", Check::Exists},
    {"CharacterSelection", "IdleNewChaStoryMode", Check::Exists},
    {"CharacterSelection", "CoinButtonOnFromShop", Check::Exists},
    {"CharacterSelection", "gemsButtonOnFromShop", Check::Exists},
    {"Character_info", "instance", Check::Exists},
    {"Character_info", "CHARACTER_INFO", Check::Exists},
    {"Character_info", "HinchMens", Check::Exists},
    {"Character_info", "TrailImageOnkrrheh", Check::Exists},
    {"UIManager", "instance", Check::Exists},
    {"shop", "instance", Check::Exists},
    {"shop", "price_COIN", Check::Exists},
    {"shop", "video_txt", Check::Exists},
    {"shop", "Character_Info_Text_About_Coin_gems_and_trail", Check::Exists},
    {"shop", "Coin_button", Check::Exists},
    {"shop", "Gems_button", Check::Exists},
    {"shop", "VIDEO_ADS_BUTTON", Check::Exists},
    {"shop", "Trail_button", Check::Exists},
    {"shop", "buy_with_coin_stage", Check::Exists},
    {"shop", "Buy_With_gems", Check::Exists},
    {"shop", "CharacterCurruntVideoCount", Check::Fresh, 0},
    {"shop", "displayingprice", Check::Exists},
    {"shop", "CanTrailTheCharacter", Check::Fresh, false},
    {"StoryModeAndTournamentController", "Instance", Check::Exists},
    {"StoryModeAndTournamentController", "TournamentInitialization", Check::Exists},
    {"StoryModeAndTournamentController", "RestartingTheTournament", Check::Exists},
    {"StoryModeAndTournamentController", "tournament_image", Check::Exists},

    // Persistent services.
    {"AdsManager", "Instance", Check::Exists},
    {"AdsManager", "ShowReawardedVideoAds", Check::Exists},
    {"AdsManager", "ShowIntertialAds", Check::Exists},
    {"AchievmentsManager", "Instance", Check::Exists},
    {"AchievmentsManager", "achievemnets", Check::Exists},
};
// clang-format on

const aloft::TypeInfo* Find(const char* type) { return aloft::Registry::get().find(type); }

// The three lookups are alternatives, so a name passes whichever kind of member it is. A field
// turned into an operation of the same name would still pass here; only the value checks insist on
// a field.
bool IsRegistered(const aloft::TypeInfo& info, const char* member) {
  return info.findField(member) || info.findOperation(member) || info.findStatic(member);
}

// Compares a field with the row's value; an empty value asks for a null reference.
void ExpectValue(const Row& row, const aloft::TypeInfo& info, aloft::Component& component) {
  // The rows are checked in loops, so without this trace a failure would not tell which one it
  // came from. For the first Fresh row it reads "GameManager.GameSaveFile_Name".
  SCOPED_TRACE(std::string(row.type) + "." + row.member);
  const aloft::FieldInfo* field = info.findField(row.member);
  // A name registered as an operation or static gets this far, because IsRegistered accepts those
  // as well. The failure is recorded and the helper returns before the null field is used.
  if (!field) {
    ADD_FAILURE() << "not a field";
    return;
  }
  // The place pairs a pointer to the member inside this component with the operations for its
  // type, so the component has to outlive the reads below. An ASSERT that fails in this helper
  // leaves only the helper: the calling loop goes on with the next row.
  aloft::Place place = field->place(component);
  ASSERT_TRUE(place);
  // A null expectation cannot go through the plain comparison below: a reference is followed with
  // deref, while a value is copied out with get. Not every type supplies both operations, so the
  // one needed is tested before it is called.
  if (row.expected.isNull()) {
    ASSERT_NE(place.ops->deref, nullptr) << "not a reference";
    // Following the reference must give nothing. For Blocking.shieldBlock, for instance, no shield
    // object exists in the test scene, so its lookup has nothing to find.
    EXPECT_FALSE(place.ops->deref(place.ptr));
    return;
  }
  Value actual;
  ASSERT_NE(place.ops->get, nullptr) << "not a plain value";
  // The read reports success separately from the value, so a failed conversion stops here instead
  // of comparing an actual that was never filled.
  ASSERT_TRUE(place.ops->get(place.ptr, actual));
  // Both sides are printed in display form, as the message needs the stored value as well as the
  // expected one to be of use.
  EXPECT_EQ(actual, row.expected) << actual.toDisplay() << " vs " << row.expected.toDisplay();
}

TEST(ComponentMembers, EveryComponentIsRegisteredAndMakesItself) {
  for (const char* type : kComponents) {
    SCOPED_TRACE(type);
    const aloft::TypeInfo* info = Find(type);
    // The pointer is dereferenced on the next line, so an unknown type has to end the test here.
    // Types later in the list are then not looked at in that run.
    ASSERT_NE(info, nullptr);
    // The create function is itself tested before the call, as calling an empty one would fail
    // without saying which type lacked it.
    ASSERT_TRUE(info->create);
    EXPECT_NE(info->create(), nullptr);
  }
  // The game state loads before anything reads it; the spawner runs before anything that
  // looks the fighters up.
  EXPECT_EQ(Find("GameManager")->executionOrder, -200);
  // The two numbers also fix the order between them: the game state at -200 comes ahead of the
  // spawner at -100. A change to either has to keep that distance in sign, not just the value.
  EXPECT_EQ(Find("sp_p")->executionOrder, -100);
}

// Runs through the whole table, including the rows whose values are checked elsewhere, so a
// misspelt member shows up here as a plain missing name. Missing members are collected over the
// full run; a missing type ends it.
TEST(ComponentMembers, EveryListedMemberIsRegistered) {
  for (const Row& row : kRows) {
    const aloft::TypeInfo* info = Find(row.type);
    ASSERT_NE(info, nullptr) << row.type;
    EXPECT_TRUE(IsRegistered(*info, row.member)) << row.type << "." << row.member;
  }
}

TEST(ComponentMembers, FreshInstancesHoldTheirValuesBeforeAnyWriter) {
  for (const Row& row : kRows) {
    if (row.check != Check::Fresh) continue;
    const aloft::TypeInfo* info = Find(row.type);
    ASSERT_NE(info, nullptr) << row.type;
    // Made anew for the row, so nothing done to one instance can colour the next row's value. The
    // local keeps it alive while ExpectValue reads through a pointer into it.
    auto component = info->create();
    ExpectValue(row, *info, *component);
  }
}

// Alone in an empty scene: the wake and start values are set, and lookups of objects that are
// not there leave their references null.
TEST(ComponentMembers, StartedInstancesHoldTheirValuesBeforeAnyWriter) {
  // Declared before the engine so that it is destroyed after it: the engine is given this path and
  // may still use the directory while shutting down.
  aloft::test::TempDir tmp;
  aloft::Engine engine({ALOFT_SOURCE_DIR "/assets", tmp.path()});
  // Keyed by std::string, so rows naming the same type share an entry by text and not by pointer.
  // The map only refers to the components; they belong to the objects in the scene, which the
  // engine keeps.
  std::map<std::string, aloft::Component*> live;
  for (const Row& row : kRows) {
    // One component per type is enough for all its Started rows. Chakra_load_Script_player has
    // three of them (Chakra, chakratext and chackra_bar), and they must be read from the same
    // instance after the same frame.
    if (row.check != Check::Started || live.count(row.type)) continue;
    const aloft::TypeInfo* info = Find(row.type);
    ASSERT_NE(info, nullptr) << row.type;
    // Each type gets an object of its own, named after it, with no other component added by the
    // test. A lookup on the same object, such as the enemy's for its Animator, therefore comes up
    // empty.
    live[row.type] = &engine.createObject(row.type).addComponent(*info);
  }
  // The frame runs after the last component has been added, so they start together and none is
  // read before its start values are set. A single short frame also leaves little time for running
  // timers to change them.
  engine.runFrame(kFrame);
  for (const Row& row : kRows)
    if (row.check == Check::Started) ExpectValue(row, *Find(row.type), *live.at(row.type));
}

// The counterpart of the null checks above: the same references, now with something to find. The
// objects are built first, one frame runs, and the references are compared by address with what
// was built, so a match on the wrong object of the right type fails.
TEST(ComponentMembers, LookupsFindTheNamedAndTaggedObjects) {
  aloft::test::TempDir tmp;
  aloft::Engine engine({ALOFT_SOURCE_DIR "/assets", tmp.path()});
  auto& playerText = engine.createObject("Player_chakra_text").addComponent<aloft::Text>();
  // The trailing space belongs to the name. Trimming it here would create an object under a
  // different name from the one this test sets out to have found.
  auto& playerBar = engine.createObject("Player chakra bar ").addComponent<aloft::Slider>();
  // The enemy's text goes by this name, which has no "Enemy" in it, unlike its bar below. The
  // expectation on enemyChakra.chakratext ties the two together.
  auto& enemyText = engine.createObject("dorvel chakra_text").addComponent<aloft::Text>();
  auto& enemyBar = engine.createObject("Enemy chakra bar").addComponent<aloft::Slider>();
  // The object name is arbitrary here, as the tag set on the next line is what should lead the
  // enemy to this edge. The same goes for the second edge and the backdrop.
  aloft::GameObject& edge1 = engine.createObject("edge 1");
  edge1.setTag("GameEdge_push1");
  aloft::GameObject& edge2 = engine.createObject("edge 2");
  edge2.setTag("GameEdge_push2");
  aloft::GameObject& backdrop = engine.createObject("backdrop");
  // Despite the wording of the tag, the member expected to hold this object is BG_M of the
  // speed-line component.
  backdrop.setTag("ChakraFX_P");

  aloft::GameObject& player = engine.createObject("player");
  // Made a child of the player, since the shield is searched for below the component's own object
  // and not in the scene at large.
  aloft::GameObject& shield = engine.createObject("BlockingShield", &player);
  shield.setActive(false);  // found by child lookup even while hidden
  // The reference is to the particle system and not to the object carrying it, so the shield needs
  // this component for the lookup to have a result.
  auto& shieldFx = shield.addComponent<aloft::ParticleSystem>();
  auto& blocking = player.addComponent<Blocking>();
  auto& playerChakra = player.addComponent<Chakra_load_Script_player>();
  auto& speedLines = player.addComponent<Player_Speedline_BG>();

  aloft::GameObject& enemy = engine.createObject("enemy");
  // Sits on the same object as the enemy's AI, whose anime reference is expected to pick it up
  // from there.
  auto& enemyAnimator = enemy.addComponent<aloft::Animator>();
  auto& ai = enemy.addComponent<universal_anemy_attck>();
  auto& enemyChakra = enemy.addComponent<Chakra_load_Script>();
  auto& enemyHealth = enemy.addComponent<Enemy_Health_Script>();
  // Set after the component is added but before the first frame. Current_health ending at 80 shows
  // that it is filled from the maximum when the component starts, not when it is constructed, so a
  // template's value takes effect.
  enemyHealth.Max_health = 80;  // as the enemy's template would set it

  // Everything the components look for must exist by now: the references are read right after this
  // one frame, with no later chance to resolve.
  engine.runFrame(kFrame);

  EXPECT_EQ(blocking.shieldBlock, &shieldFx);
  EXPECT_EQ(playerChakra.chakratext, &playerText);
  EXPECT_EQ(playerChakra.chackra_bar, &playerBar);
  EXPECT_EQ(speedLines.BG_M, &backdrop);
  EXPECT_EQ(ai.anime, &enemyAnimator);
  // The edges are held as transforms while the backdrop is held as an object, hence the different
  // right-hand sides.
  EXPECT_EQ(ai.GameEdge_push1, &edge1.transform());
  EXPECT_EQ(ai.GameEdge_push2, &edge2.transform());
  EXPECT_EQ(enemyChakra.chakratext, &enemyText);
  EXPECT_EQ(enemyChakra.chackra_bar, &enemyBar);
  EXPECT_EQ(enemyHealth.Current_health, 80);
}

// Durations in 100 ns ticks, as the shop's timers pass them.
TEST(ComponentMembers, FormattedTimeShowsHoursMinutesAndSecondsComponents) {
  // Ten million ticks of 100 ns make one second. The type is 64 bits wide because the 26-hour case
  // already comes to about 972 billion ticks, far beyond 32 bits.
  constexpr std::int64_t kSecond = 10'000'000;
  struct Case {
    std::int64_t ticks;
    const char* text;
  };
  // The third case is 97,199 s; taking off one day of 86,400 s leaves 10,799 s, or 02:59:59. In
  // the last, -3,723 s splits into -1 h, -2 min and -3 s: each part carries its own minus sign and
  // is still padded to two digits, so the text is not a single sign before a positive time.
  const Case cases[] = {
      {0, "00:00:00"},
      {kSecond * (3 * 3600 + 4 * 60 + 5) + kSecond / 2, "03:04:05"},  // part seconds drop
      {kSecond * (26 * 3600 + 59 * 60 + 59), "02:59:59"},             // whole days drop
      {-kSecond * (1 * 3600 + 2 * 60 + 3), "-01:-02:-03"},
  };
  // A plain local, with no engine or scene, is enough because the formatting is given its ticks as
  // an argument. The one instance serves the four cases in turn.
  GameManager manager;
  for (const Case& c : cases) EXPECT_EQ(manager.GetFormattedTime(c.ticks), c.text) << c.ticks;
}

}  // namespace
