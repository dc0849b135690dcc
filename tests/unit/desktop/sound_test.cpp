// Fight sounds: the holder's entries and loops, the synthesised clips, and the mixer that plays
// audio sources.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/audio/SourceMixer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "support/AssetsFixture.h"
#include "support/LogCheck.h"

using namespace aloft;

namespace {

// Exercises fight sound at three levels: a holder component in a running Engine, recipes turned
// into sample buffers, and a Mixer that renders into plain float arrays. The holder tests watch
// the playCount and isPlaying of its AudioSources, while the mixer tests read the numbers in the
// output. The last test joins the levels: a SourceMixer system ties AudioSource calls to mixer
// voices, and an engine frame has to run before a source learns that its clip has ended.
constexpr double kFrame = 1.0 / 60.0;

// Every name the fight plays.
const std::vector<std::string> kFightSounds = {
    "hit",        "punch 2",        "punch 3",        "hurt",
    "hurt big",   "shuriken shoot", "shuriken_blast", "instent",
    "jutsu",      "warning",        "SolenCharge",    "SolenWave",
    "Solen_HAAA", "SolenHit",       "SolenHitPush",   "chakra_load"};

class SoundHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder = &engine.createObject("Sounds").addComponent<Player_and_Enemy_sounder_holder_script>();
    engine.runFrame(kFrame);
  }
  // Dereferences the entry unchecked, so the name must be one the holder has.
  AudioSource& source(const std::string& name) { return *holder->entry(name)->Source; }

  // Declared before the engine, whose initializer takes its paths from it; members are built in
  // declaration order.
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  Player_and_Enemy_sounder_holder_script* holder = nullptr;
};

TEST_F(SoundHolderTest, HasAnEntryWithItsOwnSourceForEveryFightSound) {
  EXPECT_EQ(Player_and_Enemy_sounder_holder_script::Instance.get(), holder);
  for (const auto& name : kFightSounds) {
    Player_sounds* e = holder->entry(name);
    ASSERT_NE(e, nullptr) << name;
    ASSERT_NE(e->Source.get(), nullptr) << name;
    EXPECT_EQ(e->Source->clip.name, e->Clip.name);
    EXPECT_EQ(e->Source->loop, e->loop);
    EXPECT_FLOAT_EQ(e->Source->volume, e->Volume);
  }
  EXPECT_TRUE(holder->entry("chakra_load")->loop);
  // Equal counts rule out a surplus source; entries sharing one source would leave fewer
  // components than entries.
  EXPECT_EQ(holder->gameObject().getComponents<AudioSource>().size(), holder->sound.size());
}

TEST_F(SoundHolderTest, TwoRequestsInOneFrameStartOneSoundTwice) {
  holder->play("hurt");
  holder->play("hurt");
  // No frame runs between the two requests, yet both count, and the single Stop below silences the
  // source.
  EXPECT_EQ(source("hurt").playCount, 2);
  EXPECT_TRUE(source("hurt").isPlaying());
  holder->Stop("hurt");
  EXPECT_FALSE(source("hurt").isPlaying());
}

TEST_F(SoundHolderTest, RequestForANameWithoutAnEntryDoesNothing) {
  aloft::test::ExpectLog once("no sound named 'no such sound'");
  holder->play("no such sound");
  holder->Stop("no such sound");
  // An unknown name must not fall back to some other entry, so every count is still 0.
  for (const auto& s : holder->sound) EXPECT_EQ(s.Source->playCount, 0);
}

TEST_F(SoundHolderTest, ChargeLoopFollowsItsFlagWithoutRestarting) {
  AudioSource& loop = source("chakra_load");
  engine.runFrame(kFrame);
  EXPECT_FALSE(loop.enabled());
  holder->chakraSound = true;
  // Three frames with the flag up: a holder that called play on each of them would reach a
  // playCount of 3, not 1.
  engine.runFrames(3, kFrame);
  EXPECT_TRUE(loop.enabled());
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(loop.playCount, 1);  // switched on once, kept running
  holder->chakraSound = false;
  engine.runFrame(kFrame);
  EXPECT_FALSE(loop.isPlaying());
  holder->chakraSound = true;
  engine.runFrame(kFrame);
  EXPECT_EQ(loop.playCount, 2);
}

TEST_F(SoundHolderTest, RunningLoopFollowsItsOwnFlag) {
  holder->run = true;
  // No frame runs in this test; offon itself reads the flag and starts or stops the loop.
  holder->offon("run");
  EXPECT_TRUE(source("run").isPlaying());
  holder->run = false;
  holder->offon("run");
  EXPECT_FALSE(source("run").isPlaying());
}

const SoundBook& GameSounds() {
  // Both statics are set up on the first call and live until the program ends, so the returned
  // reference stays valid and the tests share one book.
  static ContentLibrary content(ALOFT_SOURCE_DIR "/assets");
  static auto book = LoadSoundBook(content);
  return *book;
}

TEST(ClipSynth, EveryFightSoundHasARecipeThatSounds) {
  for (const auto& name : kFightSounds) {
    ASSERT_TRUE(GameSounds().count(name)) << name;
    SampleBuffer clip = SynthesiseClip(GameSounds().find(name)->second, 22050);
    EXPECT_GT(clip.seconds(), 0.1) << name;
    EXPECT_LT(clip.seconds(), 2.0) << name;
    // The loudest sample, of either sign, must exceed 0.3 to count as sounding and stay within
    // 1.0, full scale for float audio.
    float peak = 0;
    for (float v : clip.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << name;
    EXPECT_LE(peak, 1.0f) << name;
  }
}

TEST(ClipSynth, LoopsRepeatWithoutAClick) {
  for (const char* name : {"chakra_load", "run"}) {
    SampleBuffer loop = SynthesiseClip(GameSounds().find(name)->second, 44100);
    EXPECT_TRUE(loop.loopable) << name;
    // When a loop wraps, the first sample follows the last, so a large step between them would be
    // heard as a click.
    EXPECT_NEAR(loop.samples.front(), loop.samples.back(), 0.05f) << name;
  }
}

TEST(ClipSynth, ABankMakesRecipesOnceAndGivesOtherNamesATone) {
  auto book = std::make_shared<SoundBook>();
  SoundRecipe beep;
  // Half a second at the bank's 8000 Hz gives the 4000 samples expected below.
  beep.seconds = 0.5;
  beep.layers.push_back({});
  beep.layers.back().length = 0.5;
  beep.layers.back().from = beep.layers.back().to = 440;
  (*book)["beep"] = beep;
  ClipBank bank(8000, book);
  bank.prepareAll();
  EXPECT_EQ(bank.size(), 1u);
  EXPECT_EQ(bank.get("beep")->samples.size(), 4000u);
  // Compares the handles, not the samples: a second request must return the clip already made.
  EXPECT_EQ(bank.get("beep"), bank.get("beep"));
  // This name has no recipe, yet it gets a short tone, which the bank keeps: the size grows from 1
  // to 2.
  auto click = bank.get("menu click");
  EXPECT_GT(click->samples.size(), 1000u);
  EXPECT_LT(click->seconds(), 0.2);
  EXPECT_EQ(bank.size(), 2u);
}

// A constant level makes each mixed sum easy to predict. The default rate equals that of the
// mixers built with 100, so one buffer frame fills one output frame.
std::shared_ptr<SampleBuffer> Constant(float v, int frames, int rate = 100) {
  auto b = std::make_shared<SampleBuffer>();
  b->sampleRate = rate;
  b->samples.assign(frames, v);
  return b;
}

TEST(Mixer, AddsVoicesScalesByMasterVolumeAndDropsEndedOnes) {
  Mixer m(100);
  auto a = m.start(Constant(0.2f, 4), 1.0f, false);
  m.start(Constant(0.1f, 10), 0.5f, false);
  // Six stereo frames, interleaved. out[10] is the first channel of frame 5, past the end of the
  // four-frame clip, so only 0.1 * 0.5 remains.
  float out[12];
  m.render(out, 6);
  EXPECT_NEAR(out[0], 0.25f, 0.01f);  // 0.2 + 0.1 * 0.5, both channels
  EXPECT_NEAR(out[1], 0.25f, 0.01f);
  EXPECT_NEAR(out[10], 0.05f, 0.01f);  // the short one has ended
  EXPECT_FALSE(m.isPlaying(a));
  EXPECT_EQ(m.voiceCount(), 1u);
  // The second voice has used 6 of its 10 frames, so it still sounds: 0.05 * 0.5 = 0.025.
  m.setMasterVolume(0.5f);
  m.render(out, 1);
  EXPECT_NEAR(out[0], 0.025f, 0.005f);
  m.setMuted(true);
  m.render(out, 1);
  EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, LoopingVoicesRunUntilStopped) {
  Mixer m(100);
  auto v = m.start(Constant(0.3f, 3), 1.0f, true);
  float out[40];
  m.render(out, 20);
  // Frame 19 of 20, long after the three-frame clip would have ended without looping.
  EXPECT_NEAR(out[38], 0.3f, 0.02f);
  EXPECT_TRUE(m.isPlaying(v));
  m.stop(v);
  // stop drops the voice at once, with no render in between.
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(SourceMixer, SourcesRestartTheirOwnVoiceAndLearnWhenTheirClipEnds) {
  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  auto mixer = std::make_shared<Mixer>(8000);
  auto clips = std::make_shared<ClipBank>(8000, LoadSoundBook(engine.content()));
  engine.addSystem(std::make_unique<SourceMixer>(mixer, clips));
  auto& src = engine.createObject("speaker").addComponent<AudioSource>();
  src.clip.name = "hit";
  engine.runFrame(kFrame);
  src.play();
  src.play();  // a restart, not a second voice
  EXPECT_EQ(mixer->voiceCount(), 1u);
  src.playOneShot(AudioClip{"warning"});
  EXPECT_EQ(mixer->voiceCount(), 2u);
  std::vector<float> out(8000 * 2);
  mixer->render(out.data(), 8000);  // a second of sound: both clips end
  engine.runFrame(kFrame);
  EXPECT_FALSE(src.isPlaying());
  src.loop = true;
  src.play();
  // A looping voice doesn't end by itself, so the count can reach 0 only because its source was
  // destroyed.
  engine.destroy(src.gameObject());
  engine.runFrame(kFrame);
  EXPECT_EQ(mixer->voiceCount(), 0u);
}

}  // namespace
