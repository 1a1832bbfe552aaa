#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"

namespace engine::testing {
namespace {

// A clip keeps the objects it drives from one sample to the next; these tests change the tree
// under it and check that it drives what its paths name now, as a path looked up afresh would.
class AnimationTargets : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent({{"main.json", R"({"objects": [
      {"name": "holder", "animator": {"default": "Glow"},
       "children": [{"name": "ring", "image": {"fill": 0}},
                    {"name": "spare", "image": {"fill": 0}},
                    {"name": "box", "children": [{"name": "lid", "image": {"fill": 0}}]}]},
      {"name": "shelf"}
    ]})"}},
                 R"({
      "Glow": {"length": 4, "loop": true, "tracks": [
        {"path": "ring", "prop": "fill", "keys": [[0, 0], [4, 1]]},
        {"path": "#1", "prop": "alpha", "keys": [[0, 0], [4, 1]]},
        {"path": "box/lid", "prop": "fill", "keys": [[0, 0], [4, 1]]},
        {"path": "box", "prop": "scale", "keys": [[0, 1], [4, 2]]}]}
    })");
    Start();
  }

  Node& AddImageChild(Node& parent, const std::string& name) {
    Node& child = parent.AddChild(std::make_unique<Node>(name));
    child.AddImage().fillAmount = 0;
    return child;
  }

  float Fill(const std::string& path) { return At(path).GetImage()->fillAmount; }
};

TEST_F(AnimationTargets, AChildMadeAgainIsDrivenAndOneInTheOldPlaceIsNot) {
  // Drawing nothing, so that nothing samples the clip until it is looked at.
  engine_->SetVisualsEveryFrame(false);
  Node& holder = At("holder");
  Run(1);
  EXPECT_NEAR(Fill("holder/ring"), 0.25, 1e-4);
  engine_->Destroy(*holder.Find("ring"));
  Run(0.5);  // the destroyed ring's memory goes
  // A new object in the ring's old place among the children, likely in its old memory too.
  Node& decoy = AddImageChild(holder, "decoy");
  decoy.SetAsFirstSibling();
  Run(0.5);
  EXPECT_EQ(Fill("holder/decoy"), 0);
  AddImageChild(holder, "ring");
  Run(1);
  EXPECT_NEAR(Fill("holder/ring"), 0.75, 1e-4);
  EXPECT_EQ(Fill("holder/decoy"), 0);
}

TEST_F(AnimationTargets, AMovedChildIsLeftAndItsSuccessorTakesOver) {
  Run(1);
  Node& lid = At("holder/box/lid");
  EXPECT_NEAR(lid.GetImage()->fillAmount, 0.25, 1e-4);
  lid.SetParent(At("shelf"));
  Run(1);
  EXPECT_NEAR(lid.GetImage()->fillAmount, 0.25, 1e-4);
  Node& next = AddImageChild(At("holder/box"), "lid");
  Run(1);
  EXPECT_NEAR(next.GetImage()->fillAmount, 0.75, 1e-4);
  EXPECT_NEAR(lid.GetImage()->fillAmount, 0.25, 1e-4);
}

TEST_F(AnimationTargets, APathThroughAMovedParentLeadsToItsSuccessor) {
  Run(1);
  Node& box = At("holder/box");
  Node& lid = At("holder/box/lid");
  box.SetParent(At("shelf"));  // the lid goes along
  Node& next = At("holder").AddChild(std::make_unique<Node>("box"));
  Node& nextLid = AddImageChild(next, "lid");
  Run(1);
  EXPECT_NEAR(next.Scale().x, 1.5, 1e-4);
  EXPECT_NEAR(nextLid.GetImage()->fillAmount, 0.5, 1e-4);
  EXPECT_NEAR(box.Scale().x, 1.25, 1e-4);
  EXPECT_NEAR(lid.GetImage()->fillAmount, 0.25, 1e-4);
}

TEST_F(AnimationTargets, AnIndexPathFollowsTheOrderOfChildren) {
  Run(1);
  Node& ring = At("holder/ring");
  Node& spare = At("holder/spare");
  EXPECT_NEAR(spare.GetImage()->color.a, 64, 1);
  EXPECT_EQ(ring.GetImage()->color.a, 255);
  spare.SetAsFirstSibling();  // "#1" is the ring now
  Run(1);
  EXPECT_NEAR(ring.GetImage()->color.a, 128, 1);
  EXPECT_NEAR(spare.GetImage()->color.a, 64, 1);
  // The ring's own path still leads to it wherever it stands.
  EXPECT_NEAR(ring.GetImage()->fillAmount, 0.5, 1e-4);
}

}  // namespace
}  // namespace engine::testing
