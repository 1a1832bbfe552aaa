#include "app/web/PageClipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace app {

namespace {

// The text on the system clipboard where the page may write it, and in a box to copy from.
EM_JS(void, OfferText, (const char* text), {
  const value = UTF8ToString(text);
  try {
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(value);
  } catch (e) {
  }
  window.prompt("Your saved game: copy this text and keep it somewhere safe.", value);
});

// What the player pastes into a box, or an empty text when they cancel. The caller frees it.
EM_JS(char*, AskForText, (), {
  const value = window.prompt("Paste a saved game here:", "") || "";
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

}  // namespace

void PageClipboard::SetText(const std::string& text) {
  OfferText(text.c_str());
}

std::string PageClipboard::Text() const {
  char* pasted = AskForText();
  std::string text = pasted ? pasted : "";
  std::free(pasted);
  return text;
}

}  // namespace app
