// The game state across launches: the save file a first launch writes, what every launch resets,
// the first-run tutorial and its end, a duplicate from a reloaded first scene, and save files
// that cannot be read.

#include "state/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/Settings.h"
#include "state/SaveFile.h"
#include "state/nrbf/GamaDataCodec.h"
#include "state/scene.h"
#include "support/LogCheck.h"
#include "unit/state/GameStateLaunch.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft::state_test {
namespace {

namespace fs = std::filesystem;

// Compared with the engine's activeSceneIndex; the menu, where a launch starts, is 0.
constexpr int kTutorialScene = 2;

// Call it only while a launched session is alive. Tests that launch twice fetch the reference
// again, because the instance belongs to the session that made it.
GameManager& Game() {
  EXPECT_TRUE(GameManager::instance) << "no live game state";
  return *GameManager::instance.get();
}

// Looked up afresh on each call, because reloading the menu brings a new panel. Null while there
// is no scene instance.
GameObject* LoadingPanel() {
  return scene::Instance ? scene::Instance->LoadingPenal.get() : nullptr;
}

// Searches below the roots too, and skips roots already marked for destruction, so a duplicate on
// its way out is not counted.
std::size_t GameManagersIn(const Engine& engine) {
  std::size_t count = 0;
  for (const auto& root : engine.roots())
    if (!root->isMarkedForDestroy())
      count += root->getComponentsInChildren<GameManager>(true).size();
  return count;
}

// Reads the file itself rather than the live state, so it shows what has really reached the disk.
// A failed load is recorded and yields a default record, which lets the caller go on.
GamaData LoadSave(const std::string& path) {
  save::LoadResult loaded = save::Load(path);
  EXPECT_EQ(loaded.status, save::LoadStatus::Loaded) << path << ": " << loaded.reason;
  return loaded.data.value_or(GamaData{});
}

// The heroes a new player owns.
const std::set<std::size_t> kStarterHeroes = {0,  1,  2,  3,  8,  10, 11, 15, 25, 31,
                                              32, 33, 34, 35, 36, 37, 38, 39, 40};

// The size checks are assertions because the loops after them index up to those sizes. For
// example, hero 8 must be owned and hero 9 locked.
void ExpectFreshRecord(const GamaData& record) {
  EXPECT_EQ(record.CoinsCount, 0);
  EXPECT_EQ(record.GemCount, 0);
  EXPECT_EQ(record.HowManyStageIsUnlocked, 0);
  EXPECT_EQ(record.UnlockIndex, 0);
  ASSERT_EQ(record.UnLockHeros.size(), 200u);
  for (std::size_t i = 0; i < 200; ++i)
    EXPECT_EQ(record.UnLockHeros[i], kStarterHeroes.count(i) == 1) << "hero " << i;
  ASSERT_EQ(record.UnlockStage.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_TRUE(record.UnlockStage[i]) << "arena " << i;
  for (const Array<bool>* stars : {&record.star_1_S, &record.star_2_S, &record.star_3_S}) {
    ASSERT_EQ(stars->size(), 1100u);
    for (bool star : stars->values()) EXPECT_FALSE(star);
  }
  EXPECT_TRUE(record.PlayingFisrtTime);
  EXPECT_TRUE(record.IsPlaying1stTimeFuturePenal);
}

void ExpectSelectionReset(const GameManager& game) {
  EXPECT_EQ(game.CharacterSelectedIndexPlayer, 1);
  EXPECT_EQ(game.EnemySelectedIndex, 2);
  EXPECT_EQ(game.stageSelected_index_M, 0);
  EXPECT_TRUE(game.Normal);
}

// The live tables and the record's tables must be the same storage, not equal copies: a write
// through one is then seen through the other, and a save picks it up without copying the table.
void ExpectSharedTables(const GameManager& game) {
  ASSERT_TRUE(game.gamedata);
  EXPECT_TRUE(game.UnLockHeros_M.sameStorage(game.gamedata->UnLockHeros));
  EXPECT_TRUE(game.UnlockStage_M.sameStorage(game.gamedata->UnlockStage));
  EXPECT_TRUE(game.star_1_M.sameStorage(game.gamedata->star_1_S));
  EXPECT_TRUE(game.star_2_M.sameStorage(game.gamedata->star_2_S));
  EXPECT_TRUE(game.star_3_M.sameStorage(game.gamedata->star_3_S));
}

// The data folder lives as long as the fixture, so launches within one test share their files
// while separate tests start from an empty folder.
class GameManagerTest : public ::testing::Test, protected GameStateLaunch {};

TEST_F(GameManagerTest, FirstLaunchSavesTheFreshStateBesideTheDataFolder) {
  auto session = launch();
  // The session is still open here, so the file comes from the launch itself and not from closing
  // the game.
  ExpectFreshRecord(LoadSave(savePath()));
  // "Data.dat" is appended to the folder's path, not joined to it.
  EXPECT_FALSE(fs::exists(fs::path(session->engine().dataPath()) / "Data.dat"));
  EXPECT_TRUE(Game().PlayingForfirstTime_M);
  ExpectSharedTables(Game());
}

// Two kinds of state are told apart: the tournament stage given to savingT comes back as 3, while
// the enemy 14 and stage 6 set on the live object return to 2 and 0.
TEST_F(GameManagerTest, EveryLaunchResetsTheSelectionAndReadsTheTournamentStage) {
  {
    auto first = launch();
    ExpectSelectionReset(Game());
    EXPECT_EQ(Game().TournamentState, 0);
    Game().savingT(3);
    Game().EnemySelectedIndex = 14;
    Game().stageSelected_index_M = 6;
  }
  // Replacing the save leaves the tournament stage alone, so the 3 read below does not come from
  // this record. The 7 in it must not leak into the selection either.
  writeSave(ReturningPlayerRecord());  // its UnlockIndex is 7
  auto later = launch();
  ExpectSelectionReset(Game());
  EXPECT_EQ(Game().TournamentState, 3);
  EXPECT_EQ(Game().CoinCount_M, 340);
}

TEST_F(GameManagerTest, ASaveSurvivesARestart) {
  {
    auto first = launch();
    GameManager& game = Game();
    game.CoinCount_M = 120;
    game.GemCount_M = 7;
    game.HowMANyStageIsUnlocked_M = 4;
    game.UnLockHeros_M[50] = true;
    game.star_2_M[33] = true;
    game.UnlockStage_M[4] = false;  // reaches the record through the shared table alone
    game.IsPlaying1stTimeFuturePenal_M = false;
    // The counts and flags set above live in the manager's own fields until this call puts them in
    // the record and writes it.
    game.LocalSaveData();
  }
  auto second = launch();
  GameManager& game = Game();
  EXPECT_EQ(game.CoinCount_M, 120);
  EXPECT_EQ(game.GemCount_M, 7);
  EXPECT_EQ(game.HowMANyStageIsUnlocked_M, 4);
  EXPECT_TRUE(game.UnLockHeros_M[50]);
  EXPECT_TRUE(game.star_2_M[33]);
  // Star 33 was set in the second table only, so this catches tables swapped on the way through
  // the file.
  EXPECT_FALSE(game.star_1_M[33]);
  EXPECT_FALSE(game.UnlockStage_M[4]);
  // Still true because the first session closed before the tutorial was played.
  EXPECT_TRUE(game.PlayingForfirstTime_M);
  EXPECT_FALSE(game.IsPlaying1stTimeFuturePenal_M);
  ExpectSharedTables(game);
}

TEST_F(GameManagerTest, FirstLaunchOpensTheTutorialAfterOneSecond) {
  auto session = launch();
  Engine& engine = session->engine();
  // launch has already run frame 1, so frame 60 is 59/60 of a second later, just short of the
  // delay.
  RunToFrame(engine, 60);
  EXPECT_FALSE(Game().ComingFromePracticeMode);
  ASSERT_NE(LoadingPanel(), nullptr);
  EXPECT_TRUE(LoadingPanel()->activeSelf());
  EXPECT_FALSE(engine.hasPendingSceneSwitch());

  // Any value but 0 would do: it makes the reset to 0 one frame later visible.
  Game().stageSelected_index_M = 4;
  RunToFrame(engine, 61);  // one second of game time since the first frame
  EXPECT_TRUE(Game().ComingFromePracticeMode);
  EXPECT_EQ(Game().stageSelected_index_M, 0);
  EXPECT_TRUE(LoadingPanel()->activeSelf());
  EXPECT_TRUE(RunUntil(
      engine, [&] { return engine.activeSceneIndex() == kTutorialScene; }, 6));
}

TEST_F(GameManagerTest, TheTutorialsEndIsSavedBeforeItsSceneChanges) {
  {
    auto first = launch();
    Engine& engine = first->engine();
    // Both waits use the default limit of 600 frames, ten seconds of game time each.
    ASSERT_TRUE(RunUntil(engine, [&] { return engine.activeSceneIndex() == kTutorialScene; }));
    ASSERT_TRUE(RunUntil(engine, [&] { return !Game().PlayingForfirstTime_M; }));
    // The way back has only begun: the game is closed during that load.
    EXPECT_EQ(engine.activeSceneIndex(), kTutorialScene);
    EXPECT_TRUE(engine.hasPendingSceneSwitch());
    EXPECT_FALSE(Game().ComingFromePracticeMode);
    // Read while the scene switch is still pending, which proves the save does not wait for the
    // menu to return.
    EXPECT_FALSE(LoadSave(savePath()).PlayingFisrtTime);
  }
  auto next = launch();
  Engine& engine = next->engine();
  EXPECT_FALSE(Game().PlayingForfirstTime_M);
  // Frame 61 is where a first launch would open the tutorial; here the panel goes away instead.
  RunToFrame(engine, 61);
  ASSERT_NE(LoadingPanel(), nullptr);
  EXPECT_FALSE(LoadingPanel()->activeSelf());
  EXPECT_FALSE(engine.hasPendingSceneSwitch());
  EXPECT_EQ(engine.activeSceneIndex(), 0);
}

TEST_F(GameManagerTest, ALaterLaunchHidesTheLoadingPanelAfterOneSecond) {
  writeSave(ReturningPlayerRecord());
  auto session = launch();
  Engine& engine = session->engine();
  RunToFrame(engine, 60);
  ASSERT_NE(LoadingPanel(), nullptr);
  EXPECT_TRUE(LoadingPanel()->activeSelf());
  RunToFrame(engine, 61);
  EXPECT_FALSE(LoadingPanel()->activeSelf());
  EXPECT_FALSE(Game().ComingFromePracticeMode);
  // Nearly three more seconds, to catch a scene change that comes late.
  RunToFrame(engine, 240);
  EXPECT_EQ(engine.activeSceneIndex(), 0);
}

TEST_F(GameManagerTest, ADuplicateFromAReloadedFirstSceneDestroysItself) {
  writeSave(ReturningPlayerRecord());
  auto session = launch();
  Engine& engine = session->engine();
  RunToFrame(engine, 61);
  GameManager* survivor = GameManager::instance.get();
  // The file holds 340 coins, so 999 afterwards means the survivor neither reloaded the save nor
  // gave way to the duplicate.
  survivor->CoinCount_M = 999;  // not saved: only the live instance knows it
  survivor->EnemySelectedIndex = 9;
  survivor->Temp_Button_id = "FightMainMenuInterstitial";

  engine.loadSceneNow("menu");
  // Both exist right after the load; the duplicate removes itself only once a frame runs.
  EXPECT_EQ(GameManagersIn(engine), 2u);
  engine.runFrame(kFrame);
  EXPECT_EQ(GameManagersIn(engine), 1u);
  EXPECT_EQ(GameManager::instance.get(), survivor);
  EXPECT_EQ(survivor->CoinCount_M, 999);
  EXPECT_EQ(survivor->EnemySelectedIndex, 9);
  EXPECT_EQ(survivor->Temp_Button_id, "FightMainMenuInterstitial");
  EXPECT_EQ(LoadSave(savePath()).CoinsCount, 340);  // the duplicate wrote nothing

  // The reloaded menu's loading panel goes after a second, as at a launch.
  ASSERT_NE(LoadingPanel(), nullptr);
  EXPECT_TRUE(LoadingPanel()->activeSelf());
  RunUntil(
      engine, [] { return !LoadingPanel()->activeSelf(); }, 61);
  EXPECT_FALSE(LoadingPanel()->activeSelf());
  EXPECT_EQ(engine.activeSceneIndex(), 0);
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A complete stream holding a class of another library, so it is turned down for what it contains
// and not for damaged bytes.
std::string ForeignStream() {
  using namespace nrbf_test;
  ByteWriter w;
  Header(w);
  Library(w, 2, "Other.Game");
  TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "PlayerProfile",
             {{"level", BinaryType::Primitive, PrimitiveType::Int32}});
  w.i32(3);
  End(w);
  return Bytes(w.bytes());
}

TEST_F(GameManagerTest, UnreadableSavesAreKeptAsideAndTheGameStartsFresh) {
  // Cut in half below, this gives a file that begins as a real save and ends too early.
  const std::string good = Bytes(EncodeGamaData(ReturningPlayerRecord()));
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"not a save", "{\"coins\": 5}"},
      {"another program's record", ForeignStream()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Overwrites the fresh save that the previous case's launch left behind.
    writeRaw(savePath(), c.bytes);
    // Must exist before the launch, which is when the message is logged.
    aloft::test::ExpectLog keptAside("unreadable (");
    auto session = launch();
    EXPECT_EQ(Game().CoinCount_M, 0);
    EXPECT_TRUE(Game().PlayingForfirstTime_M);
    ExpectFreshRecord(LoadSave(savePath()));
    // Named from the local clock of the launch.
    const std::string kept = savePath() + ".unreadable-20260101-120000";
    EXPECT_TRUE(fs::exists(kept));
    // The player's file has to survive byte for byte, even when it is empty.
    EXPECT_EQ(readRaw(kept), c.bytes);
    session.reset();
    // The scripted clock gives each launch the same time, so the next case would use this same
    // name.
    fs::remove(kept);
  }
}

// Each table is filled entry by entry from where the file's own data ends: five heroes are kept
// and 195 added, while a null table is made whole.
TEST_F(GameManagerTest, ShortOrMissingTablesInASaveAreFilledWithNewSaveValues) {
  GamaData record = ReturningPlayerRecord();
  record.UnLockHeros = Array<bool>::Make(5);  // heroes 0 to 4, all locked
  record.UnlockStage = Array<bool>();         // stored as null
  record.star_1_S = Array<bool>::Make(10);
  record.star_1_S[3] = true;
  record.star_3_S = Array<bool>();
  writeSave(record);

  auto session = launch();
  GameManager& game = Game();
  ASSERT_EQ(game.UnLockHeros_M.size(), 200u);
  // Hero 1 is a starter hero, yet the file says locked, and the file wins.
  EXPECT_FALSE(game.UnLockHeros_M[1]);  // the file's own entries stay
  EXPECT_TRUE(game.UnLockHeros_M[8]);   // the rest as a new save has them
  EXPECT_TRUE(game.UnLockHeros_M[40]);
  EXPECT_FALSE(game.UnLockHeros_M[41]);
  ASSERT_EQ(game.UnlockStage_M.size(), 10u);
  for (bool unlocked : game.UnlockStage_M.values()) EXPECT_TRUE(unlocked);
  ASSERT_EQ(game.star_1_M.size(), 1100u);
  EXPECT_TRUE(game.star_1_M[3]);
  // The last index shows that the table was filled to its full length.
  EXPECT_FALSE(game.star_1_M[1099]);
  ASSERT_EQ(game.star_3_M.size(), 1100u);
  EXPECT_GE(game.dontRepeatStage_M.size(), 1100u);
  EXPECT_EQ(game.CoinCount_M, 340);
  ExpectSharedTables(game);
}

}  // namespace
}  // namespace aloft::state_test
