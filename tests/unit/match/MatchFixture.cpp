/*
 * Stages a fight around the real match manager on a private copy of the game's content. The
 * constructor builds the copy, the engine, the game state and the advert manager; a test then
 * picks a mode through the presets, and StartFight adds the widgets, the two fighters and last the
 * match. The presets only write fields of the shared game state, so they belong before StartFight,
 * whose first frame starts the match. Object and Click look below the match's root and throw until
 * it exists.
 */
#include "unit/match/MatchFixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "economy/AdsManager.h"
#include "state/SaveFile.h"

namespace matchtest {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game's content with one more, empty scene in the build list.
std::filesystem::path CopyAssetsWithTestScene(const std::filesystem::path& root) {
  const std::filesystem::path assets = root / "assets";
  // The build list is edited below, so the whole tree is copied into the temporary folder and the
  // source assets stay unchanged.
  std::filesystem::copy(ALOFT_SOURCE_DIR "/assets", assets,
                        std::filesystem::copy_options::recursive);
  std::ifstream in(assets / "build.json");
  // The list must be parsed completely before the next stream opens the same file for writing,
  // because opening it empties it.
  nlohmann::json build = nlohmann::json::parse(in);
  build["scenes"].push_back(kTestScene);
  // Both output streams are temporaries, closed at the end of their statements, so the files are
  // complete when the engine reads them.
  std::ofstream(assets / "build.json") << build.dump();
  std::ofstream(assets / "scenes" / (std::string(kTestScene) + ".json")) << R"({"objects": []})";
  return assets;
}

// The menu scene's advert ids, which the fight's buttons must use.
std::vector<std::string> MenuButtonIds(aloft::Engine& engine) {
  // Takes the table of the first game state found in the scene's object trees, or an empty one if
  // there is none.
  for (const auto& tree : engine.content().scene("menu"))
    if (auto* state = tree->getComponent<GameManager>()) return state->Button_ID;
  return {};
}

// Disables the component as soon as it is added, before a frame can run, so its fields and methods
// can be used while its own updates stay off.
template <class T>
T& Inert(aloft::GameObject& object) {
  T& component = object.addComponent<T>();
  component.setEnabled(false);
  return component;
}

}  // namespace

// The data folder starts empty, so each test begins from a fresh save. In the header tmp is
// declared before engine, so the folder is removed only after the engine is gone.
MatchFixture::MatchFixture() {
  const auto assets = CopyAssetsWithTestScene(tmp.path());
  std::filesystem::create_directories(tmp.path() / "data");
  engine = std::make_unique<aloft::Engine>(aloft::EngineConfig{assets, tmp.path() / "data"});
  engine->loadSceneNow(kTestScene);

  // The game state as the first scene leaves it: loaded from a fresh save, kept across loads.
  aloft::GameObject& state = engine->createObject("GameManager");
  game = &Inert<GameManager>(state);
  GameManager::instance = game;
  engine->dontDestroyOnLoad(state);
  game->initialisationOfGameData();
  game->PlayingForfirstTime_M = false;
  // Story uses its level as an index here, so levels must lie within 0 to 1099.
  game->dontRepeatStage_M = aloft::Array<bool>::Make(1100);
  game->Button_ID = MenuButtonIds(*engine);
  game->PlayerDisplayName = "Ryu";
  game->EnemyDisPlayName = "Kage";

  // The advert manager, also created by the first scene and kept.
  engine->createObject("AdsManager").addComponent<AdsManager>();
}

MatchFixture::~MatchFixture() = default;

void MatchFixture::StartFight() {
  aloft::Engine& e = *engine;
  auto& bar = e.createObject("Player health bar").addComponent<aloft::Slider>();
  bar.maxValue = 1;
  healthBar = &bar;
  chakraBar = &e.createObject("Player chakra bar ").addComponent<aloft::Slider>();
  chakraBar->maxValue = 1;
  chakraText = &e.createObject("Player_chakra_text").addComponent<aloft::Text>();

  aloft::GameObject& player = e.createObject("Player");
  player.setTag("Player");
  playerAnimator = &player.addComponent<aloft::Animator>();
  playerHealth = &Inert<HealthScript>(player);
  playerHealth->Current_health = 100;
  playerHealth->Max_health = 100;
  playerHealth->healthBar = healthBar;
  controller = &Inert<playercontroller>(player);
  controller->canwalk = true;
  controller->IsAttacking = true;
  chakra = &Inert<Chakra_load_Script_player>(player);
  chakra->Chakra = 100;
  chakra->maxChakra = 250;
  chakra->chackra_bar = chakraBar;
  chakra->chakratext = chakraText;
  playerHitBox = &Inert<collision_detection>(e.createObject("Hit box", &player));
  // Both boxes get both base strikes. The values differ, 3 and 2, so a test can tell which field
  // the match manager scaled.
  playerHitBox->DamagePlayer = kBaseEnemyStrike;
  playerHitBox->DamageEnemy = kBasePlayerStrike;

  aloft::GameObject& enemy = e.createObject("Enemy");
  enemy.setTag("enemy");
  enemyAnimator = &enemy.addComponent<aloft::Animator>();
  ai = &Inert<universal_anemy_attck>(enemy);
  ai->anime = enemyAnimator;
  ai->followPlayer = true;
  ai->attackplayer = true;
  enemyHealth = &Inert<Enemy_Health_Script>(enemy);
  enemyHealth->Current_health = 100;
  enemyHealth->Max_health = 100;
  aloft::GameObject& enemyArm = e.createObject("Arm", &enemy);
  enemyArm.setActive(false);  // a hit box switched off between strikes still gets its damage
  // With the simpler box enemyHitBox stays null, so tests that set the flag must not read it.
  if (simpleEnemyHitBox) {
    Inert<collision_detection_Enemy>(e.createObject("Hit box", &enemyArm));
  } else {
    enemyHitBox = &Inert<collision_detection>(e.createObject("Hit box", &enemyArm));
    enemyHitBox->DamagePlayer = kBaseEnemyStrike;
    enemyHitBox->DamageEnemy = kBasePlayerStrike;
  }

  // The match comes last, so the fighters and bars already exist when its start runs in the frame
  // below.
  aloft::GameObject& copy = e.instantiate(e.content().resource("Fight/Match"));
  match = copy.getComponent<GamePlayManeger>();
  // A failed ASSERT returns from StartFight only; the calling test carries on.
  ASSERT_NE(match, nullptr);
  e.runFrame(kFrame);
}

aloft::GameObject& MatchFixture::Object(const std::string& path) {
  aloft::GameObject* root = match ? &match->gameObject() : nullptr;
  aloft::GameObject* found = root ? root->findChild(path) : nullptr;
  if (!found) throw std::runtime_error("no object 'Match/" + path + "'");
  return *found;
}

void MatchFixture::Click(const std::string& path) {
  auto* button = Object(path).getComponent<aloft::Button>();
  if (!button) throw std::runtime_error("'" + path + "' is no button");
  // A hidden button fails the test and is not clicked, so a test cannot pass by pressing what a
  // player could not reach.
  ASSERT_TRUE(Object(path).isShown()) << path << " is hidden";
  button->click();
}

// A scene switch waits for the next frame, so this runs exactly one. Afterwards the fight's
// objects are gone and the fixture's pointers to them must not be used; game stays valid because
// its object is kept across loads.
bool MatchFixture::SwitchingTo(const std::string& scene) {
  engine->runFrame(kFrame);
  return engine->activeSceneName() == scene;
}

// Reads the file anew on each call, so it shows what was written and not what the game state holds
// in memory.
aloft::GamaData MatchFixture::Saved() {
  aloft::save::LoadResult loaded = aloft::save::Load(engine->dataPath() + "Data.dat");
  if (!loaded.data) throw std::runtime_error("no save file: " + loaded.reason);
  return *loaded.data;
}

// The mode presets set their own flag and clear no other, so a test should use just one of them.
void MatchFixture::Versus() { game->ComingFromVSMove = true; }

void MatchFixture::Story(int level) {
  game->ComingFromeStoryMode = true;
  game->localStarIndex = level;
  game->dontRepeatStage_M[static_cast<std::size_t>(level)] = true;
}

void MatchFixture::Tournament(int stage) {
  game->ComingFromeTornament = true;
  game->TournamentState = stage;
}

void MatchFixture::Practice() { game->ComingFromePracticeMode = true; }

// Names are matched exactly, capital included. An unknown name, such as "hell", clears all four
// flags.
void MatchFixture::Difficulty(const std::string& name) {
  game->Easy = name == "Easy";
  game->Normal = name == "Normal";
  game->Hell = name == "Hell";
  game->Impossible = name == "Impossible";
}

}  // namespace matchtest
