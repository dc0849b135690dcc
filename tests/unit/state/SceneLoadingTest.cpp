// Entering a scene behind the loading panel: the progress line frame by frame, the names the
// fight will show, the menu panel that goes, and the transition scene's own load.

#include "state/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "unit/state/GameStateLaunch.h"

// Notes the progress line and bar at the end of every frame, after the routines have run.
class LoadingPanelWatcher : public aloft::Component {
 public:
  static std::vector<std::pair<std::string, float>>& seen() {
    static std::vector<std::pair<std::string, float>> lines;
    return lines;
  }
  void lateUpdate() override {
    scene* loader = scene::Instance.get();
    if (loader && loader->m_Text && loader->loadingBar)
      seen().emplace_back(loader->m_Text->text, loader->loadingBar->value);
  }
};
ALOFT_REFLECT(LoadingPanelWatcher) {}

namespace aloft::state_test {
namespace {

constexpr int kFightScene = 1;

class SceneLoadingTest : public ::testing::Test, protected GameStateLaunch {
 protected:
  void SetUp() override {
    writeSave(ReturningPlayerRecord());  // no tutorial in the way
    session_ = launch();
    RunToFrame(engine(), 61);
    ASSERT_TRUE(scene::Instance);
    LoadingPanelWatcher::seen().clear();
  }
  Engine& engine() { return session_->engine(); }
  GameManager& game() { return *GameManager::instance.get(); }
  // A hidden object that carries `T`, so that nothing of it runs on its own.
  template <class T>
  T& dormant(const char* name) {
    GameObject& holder = engine().createObject(name);
    holder.setActive(false);
    return holder.addComponent<T>();
  }

  std::unique_ptr<GameSession> session_;
};

TEST_F(SceneLoadingTest, TheFightButtonLoadsTheFightAndIsReadyFromTheFrameProgressReaches09) {
  engine().find("Menu")->addComponent<LoadingPanelWatcher>();
  GameObject* fightButton = engine().find("Fight button");
  ASSERT_NE(fightButton, nullptr);
  fightButton->getComponent<Button>()->click();
  EXPECT_TRUE(scene::Instance->LoadingPenal->activeSelf());

  ASSERT_TRUE(RunUntil(engine(), [&] { return engine().activeSceneIndex() == kFightScene; }));
  const std::vector<std::pair<std::string, float>> expected = {
      {"Loading progress: 0%", 0},  // the frame after the press: the load begins
      {"Loading progress: 25%", 0.25f},
      {"Loading progress: 50%", 0.5f},
      {"Loading progress: 75%", 0.75f},
      {"Scene is Ready", 0.9f},  // and the fight replaces the menu at the end of this frame
  };
  EXPECT_EQ(LoadingPanelWatcher::seen(), expected);
}

TEST_F(SceneLoadingTest, TheFightGetsTheRosterNamesOfTheHeroesPickedAtLaunch) {
  auto& roster = dormant<Character_info>("Roster");
  for (const char* name : {"None", "Kaito", "Rin", "Sora"}) {
    character_info_variable hero;
    hero.name = name;
    roster.CHARACTER_INFO.push_back(hero);
  }
  Character_info::instance = &roster;

  const struct {
    int player, enemy;
    const char *playerName, *enemyName;
  } kCases[] = {
      {3, 2, "Sora", "Rin"},
      {1, 4, "Kaito", "unchanged"},  // past the roster's end
      {-1, 0, "unchanged", "None"},  // no hero has a negative index
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.player) + " against " + std::to_string(c.enemy));
    game().PlayerDisplayName = "unchanged";
    game().EnemyDisPlayName = "unchanged";
    game().CharacterSelectedIndexPlayer = c.player;
    game().EnemySelectedIndex = c.enemy;
    scene::Instance->LoadButton();
    EXPECT_EQ(game().PlayerDisplayName, c.playerName);
    EXPECT_EQ(game().EnemyDisPlayName, c.enemyName);
  }
  Character_info::instance = nullptr;
}

TEST_F(SceneLoadingTest, OnlyTheFightButtonHidesTheStoryModeHeroPicker) {
  auto& menu = dormant<MainMenuController>("Main menu");
  GameObject& picker = engine().createObject("Story hero picker");
  menu.StoryModeCharacterSelection = &picker;
  MainMenuController::instance = &menu;

  scene::Instance->LoadButtonwithIndex(kFightScene);
  EXPECT_TRUE(picker.activeSelf());
  EXPECT_TRUE(scene::Instance->LoadingPenal->activeSelf());
  scene::Instance->LoadButton();
  EXPECT_FALSE(picker.activeSelf());
  MainMenuController::instance = nullptr;
}

TEST(TransitionSceneTest, LoadsItsSceneOneSecondAfterItStarts) {
  GameStateLaunch folder;
  auto session = folder.launch();
  Engine& engine = session->engine();
  engine.loadSceneNow("transition");
  const std::uint64_t started = engine.time().frameCount + 1;
  RunToFrame(engine, started + 59);
  EXPECT_FALSE(engine.hasPendingSceneSwitch());
  GameObject* progress = engine.find("Loading progress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->getComponent<Text>()->text, "");

  RunToFrame(engine, started + 60);
  EXPECT_EQ(progress->getComponent<Text>()->text, "Loading progress: 0%");
  EXPECT_TRUE(RunUntil(
      engine, [&] { return engine.activeSceneName() == "menu"; }, 4));
}

}  // namespace
}  // namespace aloft::state_test
