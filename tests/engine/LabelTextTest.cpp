#include <gtest/gtest.h>

#include "engine/ui/Label.h"

namespace {

// A label handed a way to make its text makes it when it is read, once, and not before; a text
// set afterwards replaces it unmade.
TEST(LabelText, IsMadeWhenFirstReadAndNotBefore) {
  engine::Label label;
  label.text = "344/min";
  int made = 0;
  label.text.Later([&made] {
    ++made;
    return std::string("351/min");
  });
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(label.text.Waiting());
  engine::Label copy = label;  // a template's instance carries it too
  EXPECT_EQ(label.DisplayText(), "351/min");
  EXPECT_EQ(label.text, "351/min");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(copy.text, "351/min");
  EXPECT_EQ(made, 2);

  label.text.Later([&made] {
    ++made;
    return std::string("never read");
  });
  label.text = "5";
  EXPECT_EQ(label.text, "5");
  EXPECT_EQ(made, 2);
}

}  // namespace
