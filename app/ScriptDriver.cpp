/*
 * Runs a script of text commands against a running game, one line at a time. RunLine splits a line
 * into words, Execute picks the handler, and the handler acts on the host, the engine or the
 * game's state. Answers and errors both leave through Emit, which makes each a single output line.
 * A failed command is counted and reported, and the script goes on with the next line; only a
 * content error breaks out of the run.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/Engine.h"
#include "engine/backends/services/ScriptedGameServices.h"
#include "engine/content/ContentError.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Letterbox.h"
#include "game/controllers/common/SaveManager.h"
#include "game/wiring/BalanceCalculator.h"
#include "game/wiring/StateInspector.h"

namespace app {

namespace {

// The longest single `wait` in seconds, 2592000; exactly that much is still accepted.
constexpr double kLongestWait = 30.0 * 24 * 3600;

// Carriage returns count as blanks, so a script with Windows line endings reads the same. Text
// made only of blanks gives an empty string.
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Takes the whole text or nothing, and refuses infinities and NaN. The sign is left to the caller:
// `wait` refuses a negative number, while `drag` uses this for distances and needs them.
bool ParseSeconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(seconds);
}

// Nine significant digits tell any two different floats apart. A whole value prints without a
// point, as 12, while a float 0.1 shows its rounding as 0.100000001.
std::string FormatFloat(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The length of the well-formed UTF-8 character at the start of `text` that may print as it
// is, or 0: a byte outside one, a control character of the Latin-1 block (U+0080..U+009F),
// and the line and paragraph separators (U+2028, U+2029), which some readers take as breaks.
size_t PrintableCharacter(std::string_view text) {
  // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte without a test, so the text must not be empty; the loop in OneLine sees
  // to that.
  unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
  // The bytes 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 only values past
  // U+10FFFF. They get length 0, as does a continuation byte with no lead before it.
  size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                  : lead >= 0xe0 && lead <= 0xef ? 3
                  : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                 : 0;
  if (length == 0 || text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    // Each byte after the lead must have the bit pattern 10xxxxxx.
    if ((byte(i) & 0xc0) != 0x80) return 0;
  }
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  unsigned char second = byte(1);
  if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
      (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f))
    return 0;
  // The pairs c2 80 to c2 9f encode the control characters U+0080 to U+009F.
  if (lead == 0xc2 && second <= 0x9f) return 0;
  // The bytes e2 80 a8 and e2 80 a9 are U+2028 and U+2029.
  if (lead == 0xe2 && second == 0x80 && (byte(2) == 0xa8 || byte(2) == 0xa9)) return 0;
  return length;
}

// Every answer is one line whatever it quotes (a reason may hold raw bytes of a damaged file):
// line breaks and tabs print as \n, \r and \t, every other byte that may not print as it is
// as \xHH. Printable text in any script prints unchanged, a backslash included.
std::string OneLine(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    size_t length = PrintableCharacter(text);
    if (length > 0) {
      shown.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    unsigned char c = static_cast<unsigned char>(text[0]);
    // Only one byte is dropped after a failed check, so the scan picks up again at the very next
    // byte. A lone c3 followed by the letter a prints as \xc3a, and the letter is not lost.
    text.remove_prefix(1);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      shown += "\\x";
      // High half first, always two digits: the escape byte prints as \x1b and a zero byte as
      // \x00.
      shown += kHex[c >> 4];
      shown += kHex[c & 0xf];
    }
  }
  return shown;
}

std::string FormatTint(engine::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

}  // namespace

ScriptDriver::ScriptDriver(ScriptHost& host, Output output)
    : host_(host), output_(std::move(output)) {}

void ScriptDriver::Run(std::istream& script) {
  std::string line;
  // The host is asked before each read, so once it has stopped the next line stays unread in the
  // stream. The result of RunLine is not used here: a failed line does not end the script.
  while (!host_.Stopped() && std::getline(script, line))
    RunLine(line);
}

// Returns false so that a handler can report and leave with `return Fail(...)`. Each call adds one
// to the error count.
bool ScriptDriver::Fail(const std::string& message) {
  ++errors_;
  Emit("error: " + message);
  return false;
}

bool ScriptDriver::Print(const std::string& line) {
  Emit(line);
  return true;
}

// With echo on, the answer follows the command as typed, less the blanks around it: `wait -1`
// prints "wait -1: error: cannot wait a negative time: -1". The label passes through OneLine too,
// so odd bytes in the script cannot break the line either.
void ScriptDriver::Emit(const std::string& line) {
  if (!echo_) {
    output_(OneLine(line));
    return;
  }
  // An empty answer (no sounds since the last `sounds`) leaves no space at the line's end.
  output_(OneLine(line.empty() ? command_ + ":" : command_ + ": " + line));
}

bool ScriptDriver::RunLine(const std::string& raw) {
  std::string line = Trim(raw);
  // Blank lines and comments succeed without output. A # counts only at the start of a line;
  // further on it is part of an ordinary word.
  if (line.empty() || line[0] == '#') return true;
  command_ = line;
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::vector<std::string> args;
  std::string word;
  while (words >> word)
    args.push_back(word);
  // The text after the command and its first argument, as written (for `set`).
  std::string rest;
  // For `set title  Big  Day` the tail is "title  Big  Day" and rest becomes "Big  Day", with its
  // inner spaces kept. The word list would have lost them.
  size_t at = line.find_first_of(" \t");
  if (at != std::string::npos) {
    std::string tail = Trim(line.substr(at));
    size_t next = tail.find_first_of(" \t");
    rest = next == std::string::npos ? "" : Trim(tail.substr(next));
  }
  // An exception from a handler becomes an error line and the run continues. The clause for
  // ContentError has to stand first, because clauses are tried in order and the general one could
  // take it.
  try {
    return Execute(command, args, rest);
  } catch (const engine::ContentError&) {
    // Broken content leaves no game to drive.
    throw;
  } catch (const std::exception& e) {
    return Fail(command + ": " + e.what());
  }
}

bool ScriptDriver::Execute(const std::string& command, const std::vector<std::string>& args,
                           const std::string& rest) {
  // Prints its own message on a wrong count, so the `expect(n) && ...` lines below simply return
  // false without a second error. Commands whose count varies check it in their own handlers.
  auto expect = [&](size_t count) {
    if (args.size() == count) return true;
    Fail(command + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
    return false;
  };
  if (command == "wait") return Wait(args);
  // The two flags mean finger down and finger up. A tap does both at once; press and release split
  // it over two commands, so that a `wait` can run between them as a long press.
  if (command == "tap") return expect(1) && Tap(args, true, true);
  if (command == "press") return expect(1) && Tap(args, true, false);
  if (command == "release") return expect(1) && Tap(args, false, true);
  if (command == "drag") return expect(3) && Drag(args);
  if (command == "pause" || command == "resume") {
    if (!expect(0)) return false;
    host_.GetEngine().SetPaused(command == "pause");
    return true;
  }
  if (command == "clock") return expect(1) && Clock(args);
  if (command == "zone") return expect(1) && Zone(args);
  if (command == "restart") {
    if (!expect(0)) return false;
    host_.Restart();
    return true;
  }
  if (command == "get") return Get(args);
  if (command == "state") return expect(1) && State(args);
  if (command == "set") return Set(args, rest);
  if (command == "calc") return Calc(args);
  if (command == "export") return expect(0) && Export();
  if (command == "import") return Import(args);
  if (command == "sounds") return expect(0) && PrintList(host_.TakeSounds());
  if (command == "links") return expect(0) && PrintList(host_.TakeLinks());
  if (command == "scores") return expect(0) && PrintList(host_.TakeScores());
  if (command == "pref") return expect(1) && Pref(args);
  if (command == "setpref") return expect(2) && SetPref(args);
  if (command == "services") return Services(args, rest);
  if (command == "shot") {
    if (!expect(1)) return false;
    std::string error;
    // Fail runs only when Shot returns false, and it prints the reason that Shot left in error.
    return host_.Shot(args[0], error) || Fail(error);
  }
  return Fail("unknown command: " + command);
}

bool ScriptDriver::Export() {
  // Instance is tested on each use, because it can be null while there is no game to save.
  if (!game::SaveManager::Instance) return Fail("no game state yet");
  return Print(game::SaveManager::Instance->ExportText());
}

bool ScriptDriver::Import(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("import takes the save as text");
  if (!game::SaveManager::Instance) return Fail("no game state yet");
  // Pasted text may come in pieces; base64 ignores the breaks between them.
  std::string text;
  for (const std::string& part : args)
    text += part;
  std::string error;
  if (!game::SaveManager::Instance->ImportText(text, error)) return Fail("import: " + error);
  // Reached only after a successful import; loads are finished here so that the next command does
  // not run in the middle of one.
  host_.GetEngine().FinishLoads();
  return true;
}

// Puts one space between items and prints a single line. An empty list still prints an answer, an
// empty line, so a reader can count on one answer for each request.
bool ScriptDriver::PrintList(const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items)
    line += (line.empty() ? "" : " ") + item;
  return Print(line);
}

bool ScriptDriver::Pref(const std::vector<std::string>& args) {
  const engine::Prefs& prefs = *host_.GetEngine().GetPlatform().prefs;
  // A preference never written prints as an empty line.
  return Print(prefs.HasKey(args[0]) ? std::to_string(prefs.GetInt(args[0], 0)) : "");
}

bool ScriptDriver::SetPref(const std::vector<std::string>& args) {
  int value = 0;
  auto [end, e] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), value);
  // The whole word must be an int: "-5" is taken, while "+5", "5.0" and a number out of range are
  // refused before anything is written.
  if (e != std::errc() || end != args[1].data() + args[1].size())
    return Fail("not a whole number: " + args[1]);
  host_.GetEngine().GetPlatform().prefs->SetInt(args[0], value);
  return true;
}

bool ScriptDriver::Services(const std::vector<std::string>& args, const std::string& rest) {
  if (args.size() < 2 || args[0] != "answer")
    return Fail("services takes: answer success NAME|cancel|error [STATUS]");
  engine::ScriptedGameServices* services = host_.ScriptedServices();
  if (!services) return Fail("services answer needs --services scripted");
  engine::ScriptedGameServices::Answer answer;
  const std::string& kind = args[1];
  if (kind == "success") {
    // The name is the rest of the line, as written.
    size_t at = rest.find_first_of(" \t");
    // For `services answer success Ann Lee`, rest is "success Ann Lee", so the text after its
    // first blank is the name "Ann Lee". Without a name the display name is empty.
    answer.displayName = at == std::string::npos ? "" : Trim(rest.substr(at));
  } else if (kind == "cancel" && args.size() == 2) {
    answer.status = engine::SignInStatus::kCanceled;
  } else if (kind == "error" && args.size() <= 3) {
    // Stands when no STATUS is given; otherwise the parse below replaces it. A status that means
    // success is refused, as it would contradict `error`.
    answer.status = engine::SignInStatus::kInternalError;
    if (args.size() == 3 && (!engine::ParseSignInStatus(args[2], answer.status) ||
                             answer.status == engine::SignInStatus::kSuccess))
      return Fail("not a sign-in failure: " + args[2]);
  } else {
    return Fail("services takes: answer success NAME|cancel|error [STATUS]");
  }
  // Reached only when the whole command was valid, so a refused line leaves the earlier answer in
  // place.
  services->SetAnswer(answer);
  return true;
}

bool ScriptDriver::Wait(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("wait takes 1 argument");
  double seconds = 0;
  if (!ParseSeconds(args[0], seconds)) return Fail("not a number: " + args[0]);
  if (seconds < 0) return Fail("cannot wait a negative time: " + args[0]);
  // Longer runs are time away, which `clock +S` gives at once.
  if (seconds > kLongestWait) return Fail("wait longer than 30 days: " + args[0]);
  // Zero is allowed and is passed on like any other time.
  host_.Advance(seconds);
  return true;
}

// Visuals are synced before the lookup, so that commands which go through here see the nodes after
// the latest changes. It reports a missing object itself; callers only have to return false on
// nullptr.
engine::Node* ScriptDriver::Find(const std::string& path) {
  engine::Engine& engine = host_.GetEngine();
  engine.SyncVisuals();
  engine::Node* node = engine.Find(path);
  if (!node) Fail("no object: " + path);
  return node;
}

// The node must be active along with its parents and carry an interactable button. It must also
// lie on the screen and be the button found at its own position. If another button covers it,
// ButtonAt gives that one and the tap is refused.
bool ScriptDriver::Tappable(engine::Node& node) {
  engine::Engine& engine = host_.GetEngine();
  const engine::Button* button = node.GetButton();
  if (!node.ActiveInHierarchy() || !button || !button->interactable) return false;
  // A finger touches the screen only: a view slid off it (the hidden sound wall) is out of reach.
  engine::Vec2 at = node.WorldPosition();
  // The comparisons are strict, so a position exactly on the edge of the design area still counts
  // as on the screen.
  if (at.x < 0 || at.y < 0 || at.x > engine::Letterbox::kDesignWidth ||
      at.y > engine::Letterbox::kDesignHeight)
    return false;
  // The same routing as a finger: whatever covers the object takes the touch.
  return engine.ButtonAt(node.WorldPosition()) == &node;
}

bool ScriptDriver::Tap(const std::vector<std::string>& args, bool down, bool up) {
  engine::Node* node = Find(args[0]);
  if (!node) return false;
  engine::Engine& engine = host_.GetEngine();
  // Taken before the press and used for the lift as well. The press may change the scene, and the
  // node is not read again after it.
  engine::Vec2 point = node->WorldPosition();
  if (down) {
    if (!Tappable(*node)) return Fail("not tappable: " + args[0]);
    engine.PointerDown(point);
  } else if (!engine.GetInput().Pressing()) {
    // A release asks only that some press is under way. It does not repeat the tappable test,
    // since the object may have changed while it was held.
    return Fail("not pressed: " + args[0]);
  }
  if (up) engine.PointerUp(point);
  return true;
}

bool ScriptDriver::Drag(const std::vector<std::string>& args) {
  engine::Node* node = Find(args[0]);
  if (!node) return false;
  double dx = 0;
  double dy = 0;
  // Both distances and the node's visibility are checked before the finger goes down, so a refused
  // drag never leaves a press hanging.
  if (!ParseSeconds(args[1], dx)) return Fail("not a number: " + args[1]);
  if (!ParseSeconds(args[2], dy)) return Fail("not a number: " + args[2]);
  if (!node->ActiveInHierarchy()) return Fail("not shown: " + args[0]);
  // A finger down on the object, moved by (dx, dy) design units, and lifted there: a list
  // under it scrolls, and nothing is tapped.
  engine::Engine& engine = host_.GetEngine();
  engine::Vec2 from = node->WorldPosition();
  // From (100, 200), `drag PATH 0 -50` lifts the finger at (100, 150). There is no tappable test
  // here, because the object dragged need not be a button.
  engine::Vec2 to{from.x + static_cast<float>(dx), from.y + static_cast<float>(dy)};
  engine.PointerDown(from);
  engine.PointerMove(to);
  engine.PointerUp(to);
  return true;
}

bool ScriptDriver::Clock(const std::vector<std::string>& args) {
  const std::string& text = args[0];
  // A leading sign makes it a shift in seconds: `clock +3600` moves the clock an hour on, `clock
  // -90` a minute and a half back. Anything else is read as a date.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    double seconds = 0;
    if (!ParseSeconds(text.substr(1), seconds)) return Fail("not a number: " + text);
    if (text[0] == '-') seconds = -seconds;
    // Rounds to the nearest tick; a plain cast would cut off the fraction, and 0.1 and its like
    // are not exact in binary.
    host_.ShiftClock(std::llround(seconds * static_cast<double>(engine::kTicksPerSecond)));
    return true;
  }
  std::optional<engine::CivilTime> time = engine::ParseIsoDateTime(text);
  if (!time) return Fail("bad date: " + text);
  // The date is local time on the device, and its ticks go to the host as local ones.
  host_.SetClockLocal(engine::TicksFromCivil(*time));
  return true;
}

bool ScriptDriver::Zone(const std::vector<std::string>& args) {
  std::optional<int> offset = engine::ParseUtcOffset(args[0]);
  if (!offset) return Fail("bad zone: " + args[0]);
  host_.SetUtcOffset(*offset);
  return true;
}

bool ScriptDriver::Get(const std::vector<std::string>& args) {
  if (args.size() < 2) return Fail("get takes a path and a property");
  const std::string& property = args[1];
  // True when exactly one side holds: `get A param` lacks the name, and `get A text more` has a
  // word too many. Four words after `get` with another property make both sides false, which is
  // why the test for more than three is needed as well.
  if ((property == "param") != (args.size() == 3) || args.size() > 3) {
    return Fail(property == "param" ? "get PATH param takes a parameter name"
                                    : "get takes a path and a property");
  }
  engine::Node* node = Find(args[0]);
  if (!node) return false;
  const std::string& path = args[0];
  if (property == "active") return Print(node->ActiveInHierarchy() ? "true" : "false");
  if (property == "self") return Print(node->ActiveSelf() ? "true" : "false");
  if (property == "children") return Print(std::to_string(node->ChildCount()));
  // x and y are relative to the parent, whereas rect below starts from the world rectangle and is
  // converted to the host's screen, printed as left, top, width, height.
  if (property == "x") return Print(FormatFloat(node->LocalPosition().x));
  if (property == "y") return Print(FormatFloat(node->LocalPosition().y));
  if (property == "rect") {
    engine::Rect screen = host_.ToScreen(node->WorldRect());
    return Print(FormatFloat(screen.Left()) + "," + FormatFloat(screen.Top()) + "," +
                 FormatFloat(screen.size.x) + "," + FormatFloat(screen.size.y));
  }
  if (property == "text") {
    const engine::Label* label = node->GetLabel();
    // A missing component is an error, so it cannot be mistaken for a label whose text is empty.
    return label ? Print(label->DisplayText()) : Fail("no label: " + path);
  }
  if (property == "interactable") {
    const engine::Button* button = node->GetButton();
    return button ? Print(button->interactable ? "true" : "false") : Fail("no button: " + path);
  }
  if (property == "tint" || property == "sprite" || property == "spritePath" ||
      property == "fill") {
    const engine::Image* image = node->GetImage();
    if (!image) return Fail("no image: " + path);
    if (property == "tint") return Print(FormatTint(image->color));
    // An image without a sprite is a normal state and prints an empty line.
    if (property == "sprite") return Print(image->sprite ? image->sprite->name : "");
    // Sprites of different folders may share a name (a robot skin's set 1 and another's).
    if (property == "spritePath") return Print(image->sprite ? image->sprite->path : "");
    // Only fill is left at this point; the other three image properties have returned above.
    return Print(FormatFloat(image->fillAmount));
  }
  if (property == "anim" || property == "param") {
    const engine::Animator* animator = node->GetAnimator();
    if (!animator) return Fail("no animator: " + path);
    if (property == "anim") return Print(animator->LastPlayed());
    const std::string& name = args[2];
    // Checked first, so a misspelt name gives an error and not a value that looks real.
    if (!animator->HasParameter(name)) return Fail("no parameter: " + name);
    if (animator->IsBoolParameter(name)) return Print(animator->GetBool(name) ? "true" : "false");
    // Whatever is not a bool parameter is read as a float; a value of 2 prints as 2.
    return Print(FormatFloat(animator->GetFloat(name)));
  }
  // The object is looked up before the property is judged, so with both wrong the missing object
  // is the one reported.
  return Fail("unknown property: " + property);
}

bool ScriptDriver::State(const std::vector<std::string>& args) {
  std::string value;
  std::string error;
  // The inspector either fills value and returns true, or fills error and returns false; an empty
  // value is therefore still a valid answer.
  if (!game::StateInspector::Read(host_.GetEngine(), args[0], value, error)) return Fail(error);
  return Print(value);
}

bool ScriptDriver::Set(const std::vector<std::string>& args, const std::string& rest) {
  if (args.size() < 2) return Fail("set takes a name and a value");
  std::string error;
  // Writes rest and not args[1], so a value with spaces arrives whole. The count above only makes
  // sure that there is a value.
  if (!game::StateInspector::Write(host_.GetEngine(), args[0], rest, error)) return Fail(error);
  return true;
}

bool ScriptDriver::Calc(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("calc takes a name and its arguments");
  // The first word names the calculation; the others are handed over as text, and it is for the
  // calculator to judge their number and form.
  std::vector<std::string> values(args.begin() + 1, args.end());
  std::string out;
  std::string error;
  if (!game::BalanceCalculator::Calculate(args[0], values, out, error)) return Fail(error);
  return Print(out);
}

}  // namespace app
