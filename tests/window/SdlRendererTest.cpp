#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "PictureCheck.h"
#include "ProgramRun.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SpriteCache.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {
namespace {

using engine::Color;

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kMagenta{255, 0, 255, 255};

// Plain shapes on black: a bar half full, a ring a quarter full, a column filled a quarter
// from the bottom, a list whose entry is taller than its viewport, a tinted sprite half filled
// and turned a quarter, labels on either side.
const char* const kScene = R"({"objects": [
  {"name": "black", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"color": "#000000"}},
  {"name": "bar", "x": 300, "y": 200, "w": 400, "h": 100,
   "image": {"color": "#ff0000", "fillMethod": "horizontal", "fill": 0.5}},
  {"name": "ring", "x": 800, "y": 200, "w": 200, "h": 200,
   "image": {"color": "#00ff00", "fillMethod": "radial", "fill": 0.25}},
  {"name": "column", "x": 300, "y": 600, "w": 200, "h": 400,
   "image": {"color": "#0000ff", "fillMethod": "vertical", "fill": 0.25}},
  {"name": "list", "x": 800, "y": 600, "w": 200, "h": 200, "scroll": {},
   "children": [{"name": "content", "children": [
     {"name": "entry", "w": 200, "h": 400, "image": {"color": "#ffff00"}}]}]},
  {"name": "turned", "x": 300, "y": 1000, "w": 200, "h": 200, "rotation": 90,
   "image": {"sprite": "white", "color": "#ff00ff", "fillMethod": "radial", "fill": 0.5}},
  {"name": "left", "x": 540, "y": 1200, "w": 800, "h": 120,
   "label": {"text": "Left", "size": 80, "align": "left", "color": "#ffffff"}},
  {"name": "right", "x": 540, "y": 1400, "w": 800, "h": 120,
   "label": {"text": "Right", "size": 80, "align": "right", "color": "#ffffff"}},
  {"name": "wrapped", "x": 540, "y": 1700, "w": 300, "h": 300,
   "label": {"text": "one two three four", "size": 60, "valign": "top", "color": "#ffffff"}},
  {"name": "broken", "x": 900, "y": 1700, "w": 300, "h": 300,
   "label": {"text": "up\ndown", "size": 60, "valign": "top", "wrap": false, "color": "#ffffff"}}
]})";

// A scene of its own, with a white square sprite, drawn on an offscreen canvas.
class SceneOnCanvas : public ::testing::Test {
 protected:
  void Start(const char* scene, int width, int height, const char* clips = nullptr) {
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    if (clips) {
      std::ofstream(scratch_.Path() + "/scenes.json")
          << R"({"scenes": ["scene.json"], "clips": ["clips.json"]})";
      std::ofstream(scratch_.Path() + "/clips.json") << clips;
    } else {
      std::ofstream(scratch_.Path() + "/scenes.json") << R"({"scenes": ["scene.json"]})";
    }
    std::ofstream(scratch_.Path() + "/scene.json") << scene;
    std::ofstream(scratch_.Path() + "/white.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
           R"(<rect width="10" height="10" fill="#ffffff"/></svg>)";
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.spritesDirectory = scratch_.Path();
    setup.fonts = *fonts;
    canvas_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(canvas_) << error;
    game::GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = scratch_.Path();
    settings.spritesDirectory = scratch_.Path();
    settings.dataDirectory = scratch_.Path() + "/data";
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
  }

  ScratchDirectory scratch_;
  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

class SdlRendererTest : public SceneOnCanvas {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(kScene, 540, 960));
    std::string error;
    host_->Frame(1.0 / 60);
    canvas_->Draw(host_->GetEngine());
    picture_ = canvas_->Capture();
    engine::PngFile::Save(picture_, scratch_.Picture("shapes.png"), error);
  }

  bool Is(engine::Vec2 design, Color colour) const {
    return PictureCheck::Near(PictureCheck(picture_).At(design), colour, 8);
  }

  engine::Picture picture_;
};

TEST_F(SdlRendererTest, PartlyFilledImagesShowOnlyTheirFilledPart) {
  EXPECT_TRUE(Is({150, 200}, kRed));    // the bar's left half
  EXPECT_TRUE(Is({450, 200}, kBlack));  // and not its right half
  EXPECT_TRUE(Is({860, 140}, kGreen));  // the ring's first quarter, clockwise from the top
  EXPECT_TRUE(Is({860, 260}, kBlack));
  EXPECT_TRUE(Is({740, 140}, kBlack));
  EXPECT_TRUE(Is({300, 760}, kBlue));  // the column's bottom quarter
  EXPECT_TRUE(Is({300, 500}, kBlack));
  // Clockwise from the top to the bottom, turned a quarter: the lower half, tinted.
  EXPECT_TRUE(Is({300, 1060}, kMagenta));
  EXPECT_TRUE(Is({300, 940}, kBlack));
}

TEST_F(SdlRendererTest, AListShowsItsEntriesOnlyInsideItsViewport) {
  EXPECT_TRUE(Is({800, 600}, kYellow));
  EXPECT_TRUE(Is({800, 780}, kBlack));
}

TEST_F(SdlRendererTest, LabelsLineUpAndWrapInsideTheirRectangle) {
  PictureCheck check(picture_);
  EXPECT_GT(check.Share({{340, 1200}, {400, 100}}, kWhite, 60), 0.02);
  EXPECT_EQ(check.Share({{740, 1200}, {400, 100}}, kWhite, 60), 0);
  EXPECT_EQ(check.Share({{340, 1400}, {400, 100}}, kWhite, 60), 0);
  EXPECT_GT(check.Share({{740, 1400}, {400, 100}}, kWhite, 60), 0.02);
  // Too long for one line: the text goes on below its first line, from the top down.
  EXPECT_GT(check.Share({{540, 1585}, {300, 40}}, kWhite, 60), 0.02);
  EXPECT_GT(check.Share({{540, 1655}, {300, 40}}, kWhite, 60), 0.02);
  EXPECT_EQ(check.Share({{540, 1800}, {300, 100}}, kWhite, 60), 0);
  // A line break breaks even where nothing wraps.
  EXPECT_GT(check.Share({{900, 1585}, {300, 40}}, kWhite, 60), 0.02);
  EXPECT_GT(check.Share({{900, 1655}, {300, 40}}, kWhite, 60), 0.02);
}

TEST_F(SdlRendererTest, SpritesAreRasterisedOnceForEachSizeTheyAreDrawnAt) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  size_t first = sprites.Rasterisations();
  EXPECT_EQ(first, 1u);  // the white square of the turned ring
  for (int frame = 0; frame < 10; ++frame) {
    host_->Frame(1.0 / 60);
    canvas_->Draw(host_->GetEngine());
  }
  EXPECT_EQ(sprites.Rasterisations(), first);
  // Drawn bigger, it is drawn afresh at its new size, once.
  host_->GetEngine().Find("turned")->SetSize({300, 300});
  for (int frame = 0; frame < 3; ++frame)
    canvas_->Draw(host_->GetEngine());
  EXPECT_EQ(sprites.Rasterisations(), first + 1);
}

// A room change (a scene load) lets go of every picture before the new scene is drawn; the new
// scene's are rasterised again.
TEST_F(SdlRendererTest, ASceneLoadLetsGoOfThePicturesOfTheScenesBefore) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  host_->GetEngine().Find("turned")->SetSize({300, 300});
  canvas_->Draw(host_->GetEngine());
  EXPECT_EQ(sprites.Pictures(), 2u);  // the white square at both sizes
  size_t before = sprites.Rasterisations();
  host_->GetEngine().LoadScene(0);
  host_->GetEngine().FinishLoads();
  canvas_->Draw(host_->GetEngine());
  EXPECT_EQ(sprites.Pictures(), 1u);
  EXPECT_EQ(sprites.Rasterisations(), before + 1);
}

// A sprite that keeps changing size (a bump, a pill fitting its text) is rasterised in steps,
// not once for every size it passes through.
TEST_F(SdlRendererTest, ASpriteGrowingFrameByFrameIsRasterisedInSteps) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  size_t before = sprites.Rasterisations();
  engine::Node& turned = *host_->GetEngine().Find("turned");
  for (int size = 200; size < 260; size += 2) {
    turned.SetSize({static_cast<float>(size), static_cast<float>(size)});
    canvas_->Draw(host_->GetEngine());
  }
  size_t made = sprites.Rasterisations() - before;
  EXPECT_GE(made, 3u);
  EXPECT_LE(made, 12u);  // 30 sizes at 4 % steps of about 120 pixels
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// A phone-sized picture with a small sprite under a whole-screen one.
const char* const kCoveredScene = R"({"objects": [
  {"name": "under", "x": 300, "y": 300, "w": 120, "h": 120, "image": {"sprite": "white"}},
  {"name": "cover", "x": 540, "y": 960, "w": 1080, "h": 1920,
   "image": {"sprite": "white", "color": "#808080ff"}}
]})";

class CoveredSceneTest : public SceneOnCanvas {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(kCoveredScene, 1080, 1920)); }

  void Draw() {
    host_->Frame(1.0 / 60);
    canvas_->Draw(host_->GetEngine());
  }
  engine::Node& Cover() { return *host_->GetEngine().Find("cover"); }
};

// While a whole-screen opaque picture is up (the loading overlay), what it hides is not drawn
// but made ahead, so the frame the cover goes draws it at once. A cover that hid something is
// kept while its scene lives (a room change shows the overlay again at once).
TEST_F(CoveredSceneTest, AWholeScreenPictureHidesWhatIsUnderItAndGoesOnceNotDrawn) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  Draw();
  EXPECT_TRUE(
      PictureCheck::Near(PictureCheck(canvas_->Capture()).At({300, 300}), {128, 128, 128, 255}, 2));
  // Made aside: a few frames (and a moment) later it is there.
  for (int frame = 0; frame < 200 && sprites.Pictures() < 2; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Draw();
  }
  EXPECT_EQ(sprites.Pictures(), 2u);
  size_t made = sprites.Rasterisations();
  Cover().SetActive(false);
  Draw();
  EXPECT_EQ(sprites.Rasterisations(), made);
  EXPECT_TRUE(
      PictureCheck::Near(PictureCheck(canvas_->Capture()).At({300, 300}), {255, 255, 255, 255}, 2));
  Cover().SetActive(true);
  Draw();
  EXPECT_EQ(sprites.Rasterisations(), made);  // the cover, kept
  // A scene load lets go of both.
  host_->GetEngine().LoadScene(0);
  host_->GetEngine().FinishLoads();
  Cover().SetActive(false);
  host_->GetEngine().Find("under")->SetActive(false);
  Draw();
  EXPECT_EQ(sprites.Pictures(), 0u);
}

// A room fills the budget with pictures while the overlay is away; the overlay is still there
// when the next room change shows it, rather than rasterised again in that frame.
TEST_F(CoveredSceneTest, ACoverThatHidSomethingOutlivesTheBudget) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  for (int frame = 0; frame < 200 && sprites.Pictures() < 2; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Draw();
  }
  ASSERT_EQ(sprites.Pictures(), 2u);
  Cover().SetActive(false);
  // Pictures of 3 MB each at sizes apart, more than the budget of four screens holds, each
  // older than a second by the end.
  engine::Node& under = *host_->GetEngine().Find("under");
  for (int size = 880; size < 880 + 14 * 40; size += 40) {
    under.SetSize({static_cast<float>(size), static_cast<float>(size * 2 / 3)});
    Draw();
  }
  under.SetActive(false);
  for (int frame = 0; frame < 70; ++frame)
    Draw();
  size_t made = sprites.Rasterisations();
  Cover().SetActive(true);
  Draw();
  EXPECT_EQ(sprites.Rasterisations(), made);
}

// A picture that lets anything through hides nothing and stays: see-through, turned, or cut.
TEST_F(CoveredSceneTest, APictureThatLetsAnythingThroughHidesNothing) {
  struct Case {
    const char* what;
    engine::Color color;
    float rotation;
    float fill;
  };
  const Case cases[] = {{"see-through", {128, 128, 128, 200}, 0, 1},
                        {"turned", {128, 128, 128, 255}, 1, 1},
                        {"half filled", {128, 128, 128, 255}, 0, 0.5f}};
  for (const Case& c : cases) {
    engine::Image& image = *Cover().GetImage();
    image.color = c.color;
    image.fillMethod = c.fill < 1 ? engine::FillMethod::kHorizontal : engine::FillMethod::kNone;
    image.fillAmount = c.fill;
    Cover().SetRotation(c.rotation);
    Draw();
    EXPECT_EQ(canvas_->Sprites().Pictures(), 2u) << c.what;
  }
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// A window that grows open as the game's do (0.9 to 1 of its size in 0.15 s), with a picture
// and a text inside it.
const char* const kGrowingScene = R"({"objects": [
  {"name": "black", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"color": "#000000"}},
  {"name": "window", "x": 540, "y": 960, "w": 1080, "h": 1920, "active": false,
   "animator": {"default": "Grow", "unscaled": true}, "children": [
     {"name": "panel", "w": 600, "h": 600, "image": {"sprite": "white"}},
     {"name": "title", "y": 500, "w": 800, "h": 120,
      "label": {"text": "Robot 2", "size": 80, "color": "#ffffff"}}]}
]})";
const char* const kGrowingClips = R"({"clips": {"Grow": {"length": 0.15, "loop": false,
  "tracks": [{"prop": "scale", "keys": [[0, 0.9], [0.15, 1]]}]}}})";

class GrowingWindowTest : public SceneOnCanvas {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start(kGrowingScene, 1080, 1920, kGrowingClips));
    host_->Frame(1.0 / 60);
    canvas_->Draw(host_->GetEngine());
  }
  engine::Node& Window() { return *host_->GetEngine().Find("window"); }
  engine::Picture Frame() {
    host_->Frame(1.0 / 60);
    canvas_->Draw(host_->GetEngine());
    return canvas_->Capture();
  }
};

// While it grows, its picture is made once at its final size and scaled to each size of the
// motion (made aside, the window shows once it is there, never at another size); a frame to
// keep shows it at once. At rest it is copied pixel for pixel, as a window opened without
// motion would be.
TEST_F(GrowingWindowTest, AGrowingWindowIsDrawnFromOnePictureAtItsFinalSize) {
  const engine::SpriteCache& sprites = canvas_->Sprites();
  size_t before = sprites.Rasterisations();
  Window().SetActive(true);
  // At 90 % the panel's 600 units are 540: its edge at 1.0 is still black, its middle white.
  canvas_->DrawWhole(host_->GetEngine());
  engine::Picture shot = canvas_->Capture();
  PictureCheck whole(shot);
  EXPECT_TRUE(PictureCheck::Near(whole.At({540 + 280, 960}), {0, 0, 0, 255}, 2));
  EXPECT_TRUE(PictureCheck::Near(whole.At({540, 960}), {255, 255, 255, 255}, 2));
  engine::Picture last;
  while (Window().GetAnimator()->IsPlaying()) {
    last = Frame();
    // Not there yet, or at its size of this moment, never at its final size.
    float edge = 540 + 300 * Window().Scale().x;
    PictureCheck check(last);
    EXPECT_TRUE(PictureCheck::Near(check.At({edge + 4, 960}), {0, 0, 0, 255}, 2));
    EXPECT_EQ(check.At({edge - 4, 960}).r, check.At({540, 960}).r);
  }
  last = Frame();
  EXPECT_EQ(sprites.Rasterisations(), before + 1);

  // The same window shown at rest from the start.
  Window().SetActive(false);
  Frame();
  Window().GetAnimator()->defaultClip.clear();
  Window().SetScale({1, 1});
  Window().SetActive(true);
  engine::Picture still = Frame();
  EXPECT_EQ(last.pixels, still.pixels);
  EXPECT_EQ(sprites.Rasterisations(), before + 1);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// A quiet room: a floor, forty crates that stay, a label whose text changes once, and a shoe
// that crosses the crates frame by frame.
std::string QuietRoom() {
  std::string objects =
      R"({"name": "floor", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"color": "#304050"}})";
  for (int i = 0; i < 40; ++i) {
    objects += R"(,{"name": "crate)" + std::to_string(i) + R"(", "x": )" +
               std::to_string(80 + 120 * (i % 8)) + R"(, "y": )" +
               std::to_string(200 + 300 * (i / 8)) +
               R"(, "w": 100, "h": 100, "image": {"sprite": "white", "color": "#c08040c0"}})";
  }
  objects += R"(,{"name": "stock", "x": 540, "y": 1800, "w": 600, "h": 100,)"
             R"( "label": {"text": "5", "size": 60, "color": "#ffffff"}})";
  objects += R"(,{"name": "shoe", "x": 0, "y": 500, "w": 90, "h": 60, "rotation": 20,)"
             R"( "image": {"sprite": "white", "color": "#40ff80a0"}})";
  return R"({"objects": [)" + objects + "]}";
}

class StillLayerTest : public SceneOnCanvas {
 protected:
  void SetUp() override {
    scene_ = QuietRoom();
    ASSERT_NO_FATAL_FAILURE(Start(scene_.c_str(), 540, 960));
    std::string error;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = 540;
    setup.height = 960;
    setup.spritesDirectory = scratch_.Path();
    setup.fonts = *fonts;
    setup.stillLayer = false;
    everything_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(everything_) << error;
  }

  std::string scene_;
  std::unique_ptr<engine::SdlCanvas> everything_;  // draws everything every frame
};

// Frame after frame, as the shoe crosses the crates and the label changes, the picture drawn
// over the still layer is the one drawn whole, pixel for pixel.
TEST_F(StillLayerTest, DrawingOverTheStillLayerGivesThePictureDrawnWhole) {
  engine::Engine& engine = host_->GetEngine();
  engine::Node& shoe = *engine.Find("shoe");
  for (int frame = 0; frame < 60; ++frame) {
    shoe.SetLocalPosition({static_cast<float>(frame * 18), 500 + static_cast<float>(frame * 5)});
    if (frame == 30) engine.Find("stock")->GetLabel()->text = "4";
    if (frame == 45) engine.Find("crate3")->SetActive(false);
    host_->Frame(1.0 / 60);
    canvas_->Draw(engine);
    everything_->Draw(engine);
    engine::Picture layered = canvas_->Capture();
    engine::Picture whole = everything_->Capture();
    ASSERT_EQ(layered.pixels, whole.pixels) << "frame " << frame;
  }
  // Settled after a few frames, most of them came over the layer.
  EXPECT_GT(canvas_->StillFrames(), 40u);
  EXPECT_EQ(everything_->StillFrames(), 0u);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// A window over a busy floor: crates and a shoe on the floor, the window's dim backdrop over
// all of it, its opaque panel and a label on the panel.
std::string WindowOverTheRoom() {
  std::string objects =
      R"({"name": "floor", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"sprite": "white", "color": "#304050"}})";
  for (int i = 0; i < 24; ++i) {
    objects += R"(,{"name": "crate)" + std::to_string(i) + R"(", "x": )" +
               std::to_string(80 + 120 * (i % 8)) + R"(, "y": )" +
               std::to_string(300 + 400 * (i / 8)) +
               R"(, "w": 100, "h": 100, "image": {"sprite": "white", "color": "#c08040c0"}})";
  }
  objects += R"(,{"name": "shoe", "x": 0, "y": 700, "w": 90, "h": 60,)"
             R"( "image": {"sprite": "white", "color": "#40ff80"}})";
  objects += R"(,{"name": "backdrop", "x": 540, "y": 960, "w": 1080, "h": 1920,)"
             R"( "image": {"color": "#0000009e"}})";
  objects += R"(,{"name": "panel", "x": 540, "y": 900, "w": 800, "h": 1000,)"
             R"( "image": {"sprite": "white", "color": "#f0e8d8"}, "children": [)"
             R"({"name": "title", "y": -400, "w": 600, "h": 100,)"
             R"( "label": {"text": "Robot 1", "size": 60, "color": "#203040"}}]})";
  return R"({"objects": [)" + objects + "]}";
}

class HiddenDrawsTest : public SceneOnCanvas {
 protected:
  void SetUp() override {
    scene_ = WindowOverTheRoom();
    ASSERT_NO_FATAL_FAILURE(Start(scene_.c_str(), 540, 960));
    std::string error;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = 540;
    setup.height = 960;
    setup.spritesDirectory = scratch_.Path();
    setup.fonts = *fonts;
    setup.stillLayer = false;
    setup.leaveOutHidden = false;
    everything_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(everything_) << error;
  }

  std::string scene_;
  std::unique_ptr<engine::SdlCanvas> everything_;  // draws everything whole
};

// Frame after frame, as the shoe goes under the panel and out again and the panel moves over
// crates it hid and crates it did not, leaving out what the panel hides and drawing the floor
// and the backdrop only around it gives the picture drawn whole, pixel for pixel.
TEST_F(HiddenDrawsTest, LeavingOutWhatAPanelHidesGivesThePictureDrawnWhole) {
  engine::Engine& engine = host_->GetEngine();
  engine::Node& shoe = *engine.Find("shoe");
  engine::Node& panel = *engine.Find("panel");
  for (int frame = 0; frame < 40; ++frame) {
    shoe.SetLocalPosition({static_cast<float>(frame * 27), 700});
    panel.SetLocalPosition({540 + static_cast<float>((frame % 10) * 13), 900});
    host_->Frame(1.0 / 60);
    canvas_->Draw(engine);
    everything_->Draw(engine);
    ASSERT_EQ(canvas_->Capture().pixels, everything_->Capture().pixels) << "frame " << frame;
  }
}

}  // namespace
}  // namespace window_test
