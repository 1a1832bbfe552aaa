#include "game/controllers/common/PopUpPanel.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/backends/headless/HeadlessHost.h"
#include "game/wiring/GameRegistry.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The main scene as shipped, with the pop-up panel's box and its text.
class PopUpPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "popup-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
    settings.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    settings.dataDirectory = directory_;
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
    panel_ = host_->GetEngine().FindBehaviour<PopUpPanel>();
    ASSERT_NE(panel_, nullptr);
    box_ = host_->GetEngine().Find("**/PopUpPanel/#0");
    ASSERT_NE(box_, nullptr);
  }
  void TearDown() override {
    host_.reset();
    GameRegistry::ResetProcessState();
    fs::remove_all(directory_);
  }

  bool Showing() const { return box_->ActiveInHierarchy(); }
  std::string Text() const { return box_->Child(0)->GetLabel()->text; }

  std::string directory_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
  PopUpPanel* panel_ = nullptr;
  engine::Node* box_ = nullptr;
};

TEST_F(PopUpPanelTest, ShowsTheMessageForAWhileAndThenHidesIt) {
  EXPECT_FALSE(Showing());
  panel_->PopUpMsg("Signed in as Player");
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Text(), "Signed in as Player");
  host_->Advance(2.5);
  EXPECT_TRUE(Showing());
  host_->Advance(1.0);
  EXPECT_FALSE(Showing());
  // The next message brings the box back.
  panel_->PopUpMsg("Signed out");
  EXPECT_TRUE(Showing());
}

TEST_F(PopUpPanelTest, ASecondMessageReplacesTheFirstAndStartsItsAppearanceAfresh) {
  panel_->PopUpMsg("first");
  host_->Advance(1.0);
  host_->GetEngine().SyncVisuals();
  const engine::Image& image = *box_->GetImage();
  ASSERT_EQ(image.color.a, 255);
  float shownAt = box_->LocalPosition().y;

  panel_->PopUpMsg("second");
  EXPECT_EQ(Text(), "second");
  // Back at the start of its appearance: see-through and off its resting place.
  EXPECT_EQ(image.color.a, 0);
  EXPECT_NE(box_->LocalPosition().y, shownAt);
  // It stays its whole time from the second message, past when the first would have gone.
  host_->Advance(2.5);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Text(), "second");
  host_->Advance(1.0);
  EXPECT_FALSE(Showing());
}

TEST_F(PopUpPanelTest, KeepsItsTimeWhenTheGameRunsFaster) {
  host_->GetEngine().SetTimeScale(5);
  panel_->PopUpMsg("hourglass");
  host_->Advance(1.0);
  EXPECT_TRUE(Showing());
}

}  // namespace
}  // namespace game
