/*
 * Reads the outside page addresses from the content and opens them through the platform. Bind
 * reports a failure if one is empty.
 */
#include "game/controllers/common/OutsideLinks.h"

#include "engine/Engine.h"
#include "engine/content/Binder.h"

namespace game {

void OutsideLinks::Bind(engine::Binder& binder) {
  binder.Value("storePage", storePage);
  binder.Value("packageId", packageId);
  binder.Value("quorvelPage", quorvelPage);
  binder.Value("brannickPage", brannickPage);
  if (storePage.empty() || packageId.empty() || quorvelPage.empty() || brannickPage.empty()) {
    binder.Fail("links", "every outside link needs a value");
  }
}

void OutsideLinks::Open(const std::string& url) {
  // A platform without a link service has a null pointer here, and the call then does nothing.
  if (engine::Links* links = GetEngine().GetPlatform().links) links->Open(url);
}

}  // namespace game
