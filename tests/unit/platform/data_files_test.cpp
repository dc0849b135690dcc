// Sound recipes, pose tables and pictures: the game's own files read, broken files stop
// start-up naming the file, the place and the problem, and pictures paint from their
// descriptions.
#include <gtest/gtest.h>

#include <vector>

#include "apps/sim/SimApp.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureBook.h"
#include "platform/render/Pictures.h"
#include "platform/skeleton/PoseTable.h"
#include "support/AssetsFixture.h"
#include "support/LogCheck.h"

using namespace aloft;

namespace {

// Runs the simulator's command line in-process and uses the content loaders directly, to test
// sounds, poses and pictures. Broken files go through the "check" command, whose exit code and
// error output are compared with a table. Colour and picture tests work on Paint and a DrawList,
// counting triangles instead of looking at pixels. This helper builds argv from pointers into its
// own copy of the arguments, which therefore live until the call returns.
int RunSim(std::vector<std::string> args) {
  std::vector<char*> argv;
  static std::string program = "aloft-sim";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  return sim::RunSimCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(DataFiles, TheGamesOwnFilesRead) {
  // The two strings are joined at compile time, so ALOFT_SOURCE_DIR has to be defined as a string
  // literal.
  ContentLibrary content(ALOFT_SOURCE_DIR "/assets");
  EXPECT_FALSE(LoadSoundBook(content)->empty());
  EXPECT_NO_THROW(ValidatePoseTables(content));
  auto pictures = LoadPictureBook(content);
  EXPECT_FALSE(pictures->empty());
}

TEST(DataFiles, ABrokenFileStopsStartUpNamingFilePlaceAndProblem) {
  // The text in where is searched for within the error output, so it may stop early, as "must be
  // more than 0" does for a message that goes on to give the upper limit.
  struct Case {
    std::string file, text, where;
  };
  // Limits are tried from both sides where there are two: seconds of 0 and of 1e9 both break the
  // range of more than 0 and at most 30. The huge star and the two-point polygon do the same for
  // point counts.
  const std::vector<Case> cases = {
      {"sounds/boom.json", "{\"seconds\": 0.2, \"layers\": [",
       "sounds/boom.json: /: not valid JSON"},
      {"sounds/boom.json", R"({"seconds": 0, "layers": []})",
       "sounds/boom.json: /seconds: must be more than 0"},
      {"sounds/boom.json", R"({"seconds": 1e9, "layers": []})",
       "sounds/boom.json: /seconds: must be more than 0 and at most 30"},
      {"sounds/boom.json", R"({"seconds": 0.2})", "sounds/boom.json: /: 'layers' is missing"},
      {"sounds/boom.json", R"({"seconds": 0.2, "layers": [{"kind": "bang"}]})",
       "sounds/boom.json: /layers/0/kind: unknown layer kind 'bang'"},
      {"sounds/boom.json",
       R"({"seconds": 0.2, "layers": [{"kind": "thump", "from": 90, "decay": 0}]})",
       "sounds/boom.json: /layers/0/decay: must be more than 0"},
      {"sounds/boom.json",
       R"({"seconds": 0.2, "layers": [{"kind": "tone", "length": 0.1, "from": "high"}]})",
       "sounds/boom.json: /layers/0/from: expected a number, got the text \"high\""},
      {"sounds/boom.json", R"({"seconds": 0.2, "loud": true, "layers": []})",
       "sounds/boom.json: /loud: unknown key"},
      {"poses/boxer.json", R"({"states": {"stand": "slouch"}})",
       "poses/boxer.json: /states/stand: unknown pose 'slouch'"},
      {"poses/boxer.json", R"({"states": {"jab": "Strike"}})",
       "poses/boxer.json: /states/jab: the animator 'boxer' has no state 'jab'"},
      {"poses/boxer.json", R"({"states": {"stand": {"pose": "Kick", "variant": 9}}})",
       "poses/boxer.json: /states/stand/variant: a variant is 1 to 5"},
      {"poses/boxer.json", R"({"blockingWhen": {"equals": 1}})",
       "poses/boxer.json: /blockingWhen: 'parameter' is missing"},
      {"poses/nobody.json", R"({"states": {}})",
       "poses/nobody.json: /: no animator is named 'nobody'"},
      {"pictures/blob.json", R"({"shapes": [{"shape": "blob"}]})",
       "pictures/blob.json: /shapes/0/shape: unknown shape 'blob'"},
      {"pictures/blob.json",
       R"({"shapes": [{"shape": "circle", "centre": [0], "radius": 1, "color": "tint"}]})",
       "pictures/blob.json: /shapes/0/centre: expected a list of 2 numbers"},
      {"pictures/blob.json",
       R"({"shapes": [{"shape": "rect", "min": [0, 0], "max": [1, 1], "fill": "red"}]})",
       "pictures/blob.json: /shapes/0/fill: expected \"tint\" or a colour object"},
      {"pictures/blob.json",
       R"({"shapes": [{"shape": "polygon", "star": {"points": 100000, "outer": 1, "inner": 1},
                       "fill": "tint"}]})",
       "pictures/blob.json: /shapes/0/star/points: a star has 2 to 128 points"},
      {"pictures/blob.json",
       R"({"shapes": [{"shape": "polygon", "points": [[0, 0], [1, 1]], "fill": "tint"}]})",
       "pictures/blob.json: /shapes/0/points: a polygon has 3 to 256 points"},
      {"pictures/blob.json", R"({"figure": {"scale": -1}})",
       "pictures/blob.json: /figure/scale: must be more than 0"},
      {"pictures/blob.json", R"({})", "pictures/blob.json: /: a picture needs"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that one broken file cannot cause the error expected of the
    // next.
    test::AssetsFixture fx;
    fx.write("build.json", R"({"scenes": ["menu"]})");
    fx.write("scenes/menu.json", R"({"objects": [{"name": "A"}]})");
    // The pose cases need this animator: its only state is "stand", so a table naming "jab" fails
    // on the state, while poses/nobody.json fails because no animator has its name.
    fx.write("animators/boxer.json",
             R"({"defaultState": "stand", "states": {"stand": {"clip": {"length": 1}}}})");
    fx.write(c.file, c.text);
    // The message is read from standard error, so capturing has to begin before the run and end
    // before the checks, whose own output would otherwise be mixed in.
    testing::internal::CaptureStderr();
    int rc = RunSim({"--assets", fx.assets().string(), "--data-dir", fx.data().string(), "check"});
    std::string err = testing::internal::GetCapturedStderr();
    // A content error must also show in the exit code, so a script running "check" can tell
    // without reading the text.
    EXPECT_EQ(rc, 2) << c.text;
    EXPECT_NE(err.find(c.where), std::string::npos) << c.text << "\n" << err;
  }
}

TEST(Paint, ColoursFollowTheTint) {
  const Color tint{0.8f, 0.4f, 0.2f, 0.5f};
  struct Case {
    Paint paint;
    Color want;
  };
  Paint shaded, white, perChannel;
  // Shade multiplies the tint channel by channel: 0.8, 0.4, 0.2 at half shade give 0.4, 0.2, 0.1,
  // and a shade alpha of 1 leaves the tint's 0.5 as it is.
  shaded.shade = {0.5f, 0.5f, 0.5f, 1};
  // A fixed rgb takes the place of the tint's colour, but the tint's alpha still counts: 0.5 times
  // the paint's own 0.5 gives 0.25.
  white.rgb = Color{1, 1, 1, 1};
  white.alpha = 0.5f;
  // Shade may go above 1 to brighten a channel: 0.8 × 0.5, 0.4 × 1 and 0.2 × 2 all come to 0.4.
  perChannel.shade = {0.5f, 1, 2, 1};
  const std::vector<Case> cases = {{Paint{}, tint},
                                   {shaded, {0.4f, 0.2f, 0.1f, 0.5f}},
                                   {white, {1, 1, 1, 0.25f}},
                                   {perChannel, {0.4f, 0.4f, 0.4f, 0.5f}}};
  for (const auto& c : cases) {
    Color got = c.paint.resolve(tint);
    EXPECT_FLOAT_EQ(got.r, c.want.r);
    EXPECT_FLOAT_EQ(got.g, c.want.g);
    EXPECT_FLOAT_EQ(got.b, c.want.b);
    EXPECT_FLOAT_EQ(got.a, c.want.a);
  }
}

TEST(Pictures, NamesComeFromTheBookAndFigurePicturesTakeASkeleton) {
  test::AssetsFixture fx;
  fx.write(
      "pictures/dot.json",
      R"({"shapes": [{"shape": "circle", "centre": [0, 0], "radius": 0.5, "color": "tint"}]})");
  fx.write("pictures/badge.json", R"({"shapes": [{"shape": "rect", "min": [-0.5, -0.5],
             "max": [0.5, 0.5], "fill": {"shade": 0.5}}], "figure": {"scale": 1.2}})");
  // The picture functions below take no library or engine as an argument; they find this fixture's
  // files through the engine built here, so the files must be written first and the engine must
  // outlive the calls.
  Engine engine{{fx.assets(), fx.data()}};
  EXPECT_TRUE(HasPicture("dot"));
  // Having a "figure" is what lets badge take a skeleton name after the slash, and a skin after
  // that. No skeleton "anyone" exists, so the answer does not depend on the file being there.
  EXPECT_TRUE(HasPicture("badge/anyone"));
  EXPECT_TRUE(HasPicture("badge/anyone/skin"));
  EXPECT_FALSE(HasPicture("dot/anyone"));  // no figure
  EXPECT_FALSE(HasPicture("nothing"));
  // One entry for each file, without skeleton or skin parts, and in name order although dot was
  // written first.
  EXPECT_EQ(PictureNames(), (std::vector<std::string>{"badge", "dot"}));

  DrawList list;
  Painter painter(list, Affine{});
  EXPECT_TRUE(DrawPicture("dot", painter, Color::White()));
  const std::size_t dot = list.triangleCount();
  EXPECT_GT(dot, 2u);  // a disc, not a rectangle
  // The painter keeps adding to the same list, so it is emptied between drawings to make each
  // count stand for one picture.
  list.clear();
  test::ExpectLog standIn("skeletons/anyone.json");  // no such skeleton: a stand-in is drawn
  EXPECT_TRUE(DrawPicture("badge/anyone", painter, Color::White()));
  EXPECT_GT(list.triangleCount(), 2u);  // the badge and a (stand-in) figure over it
  list.clear();
  // An unknown name returns false but still draws something, two triangles, so a missing picture
  // shows up on screen as a rectangle instead of a gap.
  EXPECT_FALSE(DrawPicture("nothing", painter, Color::White()));
  EXPECT_EQ(list.triangleCount(), 2u);  // a plain rectangle
}

}  // namespace
