// The picture in memory draws turned sprites, radial fills and its backdrop itself; a player
// must see the same picture SDL draws when it does all the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "ProgramRun.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SpriteCache.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {
namespace {

// Turned sprites are sampled between pixels as SDL does, though not at exactly the same
// points, so their edges differ a little. SDL's triangle filler samples a ring's picture
// unevenly (its thin rings come out doubled and ragged), where the direct fill copies it
// pixel for pixel: the progress rings of a busy room differ along their width.
struct Difference {
  double within2 = 0;   // share of pixels no channel of which differs by more than 2
  double within48 = 0;  // ... by more than 48 (a step along an edge, not a wrong picture)
  int largest = 0;
};

Difference Compare(const engine::Picture& a, const engine::Picture& b) {
  Difference difference;
  size_t pixels = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
  if (a.width != b.width || a.height != b.height || pixels == 0) return difference;
  size_t small = 0;
  size_t moderate = 0;
  for (size_t i = 0; i < pixels; ++i) {
    int most = 0;
    for (size_t channel = 0; channel < 4; ++channel) {
      most = std::max(most, std::abs(a.pixels[4 * i + channel] - b.pixels[4 * i + channel]));
    }
    small += most <= 2;
    moderate += most <= 48;
    difference.largest = std::max(difference.largest, most);
  }
  difference.within2 = static_cast<double>(small) / static_cast<double>(pixels);
  difference.within48 = static_cast<double>(moderate) / static_cast<double>(pixels);
  return difference;
}

class DirectDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    fonts_ = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts_) << error;
    game::GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
    settings.spritesDirectory = Sprites();
    settings.dataDirectory = scratch_.Path() + "/data";
    settings.utcOffsetSeconds = 0;
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
  }
  void TearDown() override {
    host_.reset();
    game::GameRegistry::ResetProcessState();
  }

  static std::string Sprites() { return std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites"; }

  std::unique_ptr<engine::SdlCanvas> Canvas(int width, int height, bool direct) {
    std::string error;
    engine::SdlCanvas::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.spritesDirectory = Sprites();
    setup.fonts = *fonts_;
    setup.directDrawing = direct;
    auto canvas = engine::SdlCanvas::Offscreen(setup, error);
    EXPECT_TRUE(canvas) << error;
    return canvas;
  }

  // Room 2 with every robot working and every spot selling, as a busy late game is.
  void MakeBusyRoom() {
    game::SaveManager& state = *game::SaveManager::Instance;
    state.roomId = 2;
    state.InitialData();
    state.unlockedShoes.fill(true);
    int tier = 0;
    for (int robot = 0; robot <= 21; ++robot) {
      while (game::StatManager::robotTiers[2][tier] < robot)
        ++tier;
      state.robotLevels[robot] = 30;
      state.robotActiveShoeId[robot] = game::StatManager::shoeTiers[2][tier];
    }
    for (int spot = 0; spot < 5; ++spot)
      state.shoeSpotLevels[spot] = 50;
    host_->GetEngine().LoadScene(0);
    host_->GetEngine().FinishLoads();
  }

  // The same moment drawn both ways, compared.
  Difference BothWays(int width, int height, const std::string& name) {
    auto direct = Canvas(width, height, true);
    auto plain = Canvas(width, height, false);
    if (!direct || !plain) return {};
    plain->Draw(host_->GetEngine());
    direct->Draw(host_->GetEngine());
    engine::Picture ours = direct->Capture();
    engine::Picture sdls = plain->Capture();
    std::string error;
    engine::PngFile::Save(ours, scratch_.Picture(name + "-direct.png"), error);
    engine::PngFile::Save(sdls, scratch_.Picture(name + "-sdl.png"), error);
    Difference difference = Compare(ours, sdls);
    std::printf("%s: %.2f %% of pixels within 2, %.2f %% within 48, largest %d\n", name.c_str(),
                100 * difference.within2, 100 * difference.within48, difference.largest);
    return difference;
  }

  ScratchDirectory scratch_;
  engine::SdlRuntime sdl_;
  std::optional<engine::FontFiles> fonts_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(DirectDrawingTest, ABusyRoomLooksAsSdlDrawsIt) {
  MakeBusyRoom();
  // Robots mid-swing at several moments, progress rings part filled.
  for (double after : {60.0, 0.37, 0.61}) {
    host_->Advance(after);
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
      SCOPED_TRACE(std::to_string(width) + " wide, " + std::to_string(after) + " s later");
      Difference difference = BothWays(width, height, "busy-" + std::to_string(width));
      // Edges of rings and rounded plates round differently from SDL's triangles; the bar's
      // two rows of buttons hold many of them.
      EXPECT_GE(difference.within2, 0.95);
      EXPECT_GE(difference.within48, 0.99);
    }
  }
}

TEST_F(DirectDrawingTest, TheLoadingOverlayAndTheBarsOfAWideWindowLookAsSdlDrawsThem) {
  // Under the loading overlay its spinner turns; a window wider than the game has bars.
  host_->Advance(1);
  for (auto [width, height] : {std::pair{540, 960}, std::pair{800, 960}, std::pair{540, 1200}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Difference difference = BothWays(width, height, "loading-" + std::to_string(width));
    EXPECT_GE(difference.within2, 0.99);
    EXPECT_GE(difference.within48, 0.998);
  }
}

// A scene of its own, `objects` in design units with its sprites (name, SVG text), drawn both
// ways at 540 x 960 and compared.
Difference SceneBothWays(const std::string& name, const std::string& objects,
                         const std::vector<std::pair<std::string, std::string>>& sprites) {
  ScratchDirectory scratch;
  std::ofstream(scratch.Path() + "/scenes.json") << R"({"scenes": ["scene.json"]})";
  std::ofstream(scratch.Path() + "/scene.json") << R"({"objects": [)" + objects + "]}";
  for (const auto& [sprite, svg] : sprites)
    std::ofstream(scratch.Path() + "/" + sprite + ".svg") << svg;
  std::string error;
  engine::SdlRuntime sdl;
  EXPECT_TRUE(sdl.Start(false, error)) << error;
  std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
  EXPECT_TRUE(fonts) << error;
  if (!fonts) return {};
  engine::BehaviourRegistry registry;
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = scratch.Path();
  settings.spritesDirectory = scratch.Path();
  settings.dataDirectory = scratch.Path() + "/data";
  engine::HeadlessHost host(settings, registry);
  host.Start();
  engine::Picture pictures[2];
  for (bool direct : {true, false}) {
    engine::SdlCanvas::Setup setup;
    setup.width = 540;
    setup.height = 960;
    setup.spritesDirectory = scratch.Path();
    setup.fonts = *fonts;
    setup.directDrawing = direct;
    auto canvas = engine::SdlCanvas::Offscreen(setup, error);
    EXPECT_TRUE(canvas) << error;
    if (!canvas) return {};
    canvas->Draw(host.GetEngine());
    pictures[direct] = canvas->Capture();
    engine::PngFile::Save(pictures[direct],
                          scratch.Picture(name + (direct ? "-direct.png" : "-sdl.png")), error);
  }
  Difference difference = Compare(pictures[0], pictures[1]);
  std::printf("%s: %.2f %% of pixels within 2, %.2f %% within 48, largest %d\n", name.c_str(),
              100 * difference.within2, 100 * difference.within48, difference.largest);
  return difference;
}

const char* const kWhiteDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                               R"(<circle cx="5" cy="5" r="4.5" fill="#ffffff"/></svg>)";

// Rings filled by every amount, either way round, turned or not, tinted, on a sprite of a
// size no whole pixel divides, and on a plain rectangle.
TEST(DirectDrawing, RadialFillsOfEveryAmountLookAsSdlDrawsThem) {
  std::string objects;
  for (int i = 0; i < 16; ++i) {
    double fill = (i % 8 + 0.5) / 8;
    objects += std::string(i ? "," : "") + R"({"name": "ring)" + std::to_string(i) + R"(", "x": )" +
               std::to_string(135 + 270 * (i % 4)) + R"(, "y": )" +
               std::to_string(240 + 480 * (i / 4)) + R"(, "w": 201, "h": 199, "rotation": )" +
               std::to_string(i >= 8 ? 30 : 0) + R"(, "image": {"sprite": "white", "color": )" +
               R"("#ff8040", "fillMethod": "radial", "fill": )" + std::to_string(fill) +
               R"(, "clockwise": )" + (i % 2 ? "true" : "false") + "}}";
  }
  Difference difference = SceneBothWays("rings", objects, {{"white", kWhiteDisc}});
  EXPECT_GE(difference.within2, 0.99);
  EXPECT_GE(difference.within48, 0.995);
}

// Soft sprites and texts of several tints and alphas, plain rectangles seen through, sprites
// reaching past every edge of the picture and of a scroll list's viewport, a sprite one pixel
// big, a half-full bar and sprites drawn from another size step: no turning, nothing sampled
// between pixels, so the pictures are all but the same (SDL's stretch picks a column or two of
// the stretched sprites differently).
TEST(DirectDrawing, CopiesTextsAndRectanglesOfEveryTintLookAsSdlDrawsThem) {
  const char* const soft =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
      R"(<defs><radialGradient id="g"><stop offset="0" stop-color="#ffe080"/>)"
      R"(<stop offset="1" stop-color="#2040ff" stop-opacity="0.2"/></radialGradient></defs>)"
      R"svg(<rect x="2" y="2" width="36" height="26" rx="8" fill="url(#g)"/>)svg"
      R"(<rect x="10" y="8" width="20" height="14" fill="#804020"/></svg>)";
  std::string objects =
      R"({"name": "ground", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"color": "#203040"}},)"
      R"({"name": "veil", "x": 540, "y": 500, "w": 900, "h": 300, "image": {"color": "#ff000080"}},)"
      R"({"name": "faint", "x": 400, "y": 600, "w": 300, "h": 500, "image": {"color": "#00ff4010"}},)"
      R"({"name": "bar", "x": 540, "y": 1700, "w": 700, "h": 90,)"
      R"( "image": {"sprite": "soft", "fillMethod": "horizontal", "fill": 0.43}},)"
      R"({"name": "grown", "x": 540, "y": 1500, "w": 333, "h": 171,)"
      R"( "image": {"sprite": "soft", "color": "#ffffffc0"}},)"
      R"({"name": "dot", "x": 101, "y": 1301, "w": 2, "h": 2, "image": {"sprite": "soft"}},)"
      R"({"name": "list", "x": 800, "y": 1100, "w": 300, "h": 200, "scroll": {},)"
      R"( "children": [{"name": "content", "children": [)"
      R"({"name": "inside", "y": 90, "w": 380, "h": 160, "image": {"sprite": "soft"},)"
      R"( "label": {"text": "Cut by the list", "size": 50, "color": "#ffffff"}}]}]})";
  const char* const tints[] = {"#ffffff", "#ffcc00c8", "#40a0ff5a", "#ff00ff"};
  // The same soft sprite and a label at every edge and in the middle, in each tint.
  const int places[][2] = {{-30, 300}, {1100, 420}, {500, -20}, {640, 1935}, {300, 900}};
  for (int tint = 0; tint < 4; ++tint) {
    for (int place = 0; place < 5; ++place) {
      objects += R"(,{"name": "soft)" + std::to_string(tint) + std::to_string(place) +
                 R"(", "x": )" + std::to_string(places[place][0] + 40 * tint) + R"(, "y": )" +
                 std::to_string(places[place][1] + 140 * tint) +
                 R"(, "w": 160, "h": 120, "image": {"sprite": "soft", "color": ")" + tints[tint] +
                 R"("}, "label": {"text": "Shoes )" + std::to_string(tint) + R"(", "size": )" +
                 std::to_string(30 + 20 * tint) + R"(, "color": ")" + tints[3 - tint] + R"("}})";
    }
  }
  Difference difference = SceneBothWays("copies", objects, {{"soft", soft}});
  EXPECT_GE(difference.within2, 0.993);
  EXPECT_GE(difference.within48, 0.9995);
}

}  // namespace
}  // namespace window_test
