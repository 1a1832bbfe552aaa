/*
 * Checks that SvgSizing::Resize rewrites an SVG's root element so the drawing fills a given pixel
 * size. One table compares the new root with its expected text, and a second test expects texts
 * without a usable size back unchanged.
 */
#include "engine/backends/sdl/SvgSizing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SvgSizingTest, SetsThePixelSizeAndStretchesTheViewBox) {
  struct Case {
    const char* name;
    std::string svg;
    std::string root;  // the root element as it must come out
  };
  // Each row asks for 40 by 20. The new size goes after the attributes that stay, and a size
  // without a view box becomes one: 100px by 50px gives 0 0 100 50.
  const Case cases[] = {
      {"a view box is kept",
       R"(<svg xmlns="s" width="160" height="160" viewBox="0 0 160 160"><rect/></svg>)",
       R"(<svg xmlns="s" width="40" height="20" viewBox="0 0 160 160" preserveAspectRatio="none">)"},
      {"a size without a view box makes one",
       R"(<svg width='100px' height='50px' xmlns="s"><rect/></svg>)",
       R"(<svg xmlns="s" width="40" height="20" viewBox="0 0 100 50" preserveAspectRatio="none">)"},
      {"an aspect rule of its own gives way",
       R"(<svg viewBox="0 0 10 10" preserveAspectRatio="xMidYMid meet"><rect/></svg>)",
       R"(<svg width="40" height="20" viewBox="0 0 10 10" preserveAspectRatio="none">)"},
      {"other attributes ending in width stay",
       R"(<svg stroke-width="3" width="10" height="10"><rect/></svg>)",
       R"(<svg stroke-width="3" width="40" height="20" viewBox="0 0 10 10" preserveAspectRatio="none">)"},
  };
  for (const Case& c : cases) {
    std::string sized = SvgSizing::Resize(c.svg, 40, 20);
    // Compares the root element alone, up to its closing bracket; the next check makes sure the
    // content after it survived.
    EXPECT_EQ(sized.substr(0, sized.find('>') + 1), c.root) << c.name;
    EXPECT_NE(sized.find("<rect/></svg>"), std::string::npos) << c.name;
  }
}

TEST(SvgSizingTest, LeavesWhatItCannotSizeAlone) {
  // In turn: another root element, neither size nor view box, and a width in percent.
  for (std::string svg : {std::string("<html></html>"), std::string("<svg><rect/></svg>"),
                          std::string("<svg width=\"50%\" height=\"10\"/>")}) {
    EXPECT_EQ(SvgSizing::Resize(svg, 40, 20), svg);
  }
}

}  // namespace
}  // namespace engine
