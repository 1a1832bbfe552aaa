/*
 * Turns a text name into a pointer to a live value, then prints that value or parses new text into
 * it. Read and Write answer a few engine values directly and send other names through Select,
 * which looks in the table of controller values first and in the SaveManager's fields second.
 * Select yields a Selection: a typed pointer, a first element and a count, with a grid treated as
 * one flat run of elements. FormatOne and ParseOne then handle one element at a time by its Type.
 * Pointers are looked up afresh on each call, because controllers and the SaveManager can come and
 * go.
 */
#include "game/wiring/StateInspector.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "game/controllers/AdBox.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Hourglass.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/SaveManager.h"
#include "game/state/savefile/GameDataMembers.h"

namespace game {

namespace {

// Says what the untyped pointer in a FieldRef really points to. Every cast in this code relies on
// it, so a new kind needs a Ref overload and a case in AsNumber, FormatOne and ParseOne.
enum class Type { kInt, kFloat, kBool, kLong, kDouble, kText };

// One field of the game state: where its values live, and their shape.
struct FieldRef {
  Type type = Type::kInt;
  // Borrowed from the controller or the SaveManager. Null means that the owner is not there, which
  // Select reports as an error.
  void* data = nullptr;
  int rows = 0;     // 0 for a single value
  int columns = 0;  // 0 for a one-dimensional array
};

FieldRef Ref(int& v) {
  return {Type::kInt, &v};
}
FieldRef Ref(float& v) {
  return {Type::kFloat, &v};
}
FieldRef Ref(bool& v) {
  return {Type::kBool, &v};
}
FieldRef Ref(int64_t& v) {
  return {Type::kLong, &v};
}
FieldRef Ref(double& v) {
  return {Type::kDouble, &v};
}
FieldRef Ref(std::string& v) {
  return {Type::kText, &v};
}
template <size_t N>
FieldRef Ref(std::array<int, N>& v) {
  return {Type::kInt, v.data(), static_cast<int>(N)};
}
template <size_t N>
FieldRef Ref(std::array<bool, N>& v) {
  return {Type::kBool, v.data(), static_cast<int>(N)};
}
template <size_t N>
FieldRef Ref(std::array<int64_t, N>& v) {
  return {Type::kLong, v.data(), static_cast<int>(N)};
}
template <size_t N>
FieldRef Ref(std::array<double, N>& v) {
  return {Type::kDouble, v.data(), static_cast<int>(N)};
}
// Only the first row's address is kept. Select reaches the other rows by counting on from it, so
// the rows must lie one after another in memory.
FieldRef Ref(SaveManager::WarehouseGrid& v) {
  return {Type::kInt, v[0].data(), static_cast<int>(v.size()), static_cast<int>(v[0].size())};
}

// One named value of the game state: where it lives and the values it may be set to.
struct StateField {
  FieldRef ref;
  Limits::Range range;
};

// The saved fields, by the game state's names, from the record's one member list; then the
// fields that are not saved.
std::map<std::string, StateField> StateFields(SaveManager& state) {
  // The map is built anew for each lookup, as its pointers lead into this one SaveManager. Should
  // an unsaved field share a name with a saved one, the later assignment wins, and the saved
  // field's range is replaced by a default one.
  std::map<std::string, StateField> fields;
  VisitGameDataMembers(static_cast<GameData&>(state),
                       [&](const GameDataMember& member, auto& field) {
                         fields[std::string(member.stateName)] = {Ref(field), member.range};
                       });
  VisitUnsavedFields(state, [&](const char* name, auto& field) {
    fields[name] = {Ref(field), {}};
  });
  return fields;
}

// The time scale is reached through the engine's getter and setter, so there is no field to point
// at. This static float stands between: Read fills it from the engine before printing, and Write
// parses into it before calling the setter.
float& TimeScaleProxy() {
  static float proxy = 1;
  return proxy;
}

// Values of other controllers, as "Class.field".
// A field of the main scene's controller T, or nothing while no such controller runs.
template <class T, class Field>
std::function<FieldRef(engine::Engine&)> Of(Field T::*field) {
  // Only the member pointer is captured. The controller is searched for on each call, so an entry
  // made once in the static table still works after the scene has been replaced.
  return [field](engine::Engine& engine) -> FieldRef {
    T* controller = engine.FindBehaviour<T>();
    return controller ? Ref(controller->*field) : FieldRef{};
  };
}

// The slot the window of the main scene's station T shows (-1 for none).
template <class T>
std::function<FieldRef(engine::Engine&)> ShownBy() {
  return [](engine::Engine& engine) -> FieldRef {
    T* controller = engine.FindBehaviour<T>();
    return controller ? Ref(controller->Window().shown) : FieldRef{};
  };
}

using ClassValueMap = std::map<std::string, std::function<FieldRef(engine::Engine&)>>;

// The map of the names given, each once: a name registered twice is a fault of this list, which
// must not hide the first of the two.
ClassValueMap Unique(std::initializer_list<ClassValueMap::value_type> entries) {
  ClassValueMap values;
  for (const auto& entry : entries) {
    if (!values.insert(entry).second) {
      throw std::logic_error("state inspector: " + entry.first + " is registered twice");
    }
  }
  return values;
}

// Values of the controllers and class-wide values, as "Class.field".
const ClassValueMap& ClassValues() {
  // Built on the first call and then kept. Entries made with Of or ShownBy need their controller
  // to be running, while the lambdas that name a static member ignore the engine and work without
  // one: WelcomeBack.idleCash can be read when WelcomeBack.watchedIdleAd gives an error.
  static const ClassValueMap values = Unique({
      {"AdBox.adBoxShoeId", Of(&AdBox::adBoxShoeId)},
      {"AdBox.adBoxShoeAmount", Of(&AdBox::adBoxShoeAmount)},
      {"ShoeSpots.finishedSetup", [](engine::Engine&) { return Ref(ShoeSpots::finishedSetup); }},
      {"GPGManager.finishedSignIn",
       [](engine::Engine&) { return Ref(GPGManager::finishedSignIn); }},
      {"Robots.currentRobotWindowId", ShownBy<Robots>()},
      {"ShoeSpots.currentShoeSpotWindowId", ShownBy<ShoeSpots>()},
      {"SoundWall.soundWallVisible", Of(&SoundWall::soundWallVisible)},
      {"Handmade.disableHandmade", Of(&Handmade::disableHandmade)},
      {"WelcomeBack.idleCash", [](engine::Engine&) { return Ref(WelcomeBack::idleCash); }},
      {"WelcomeBack.idleProductionExtra",
       [](engine::Engine&) { return Ref(WelcomeBack::idleProductionExtra); }},
      {"WelcomeBack.watchedIdleAd", Of(&WelcomeBack::watchedIdleAd)},
      {"StaticUI.hideIdle", Of(&StaticUI::hideIdle)},
      {"Hourglass.hourglassActive", Of(&Hourglass::hourglassActive)},
      {"Hourglass.countdown", Of(&Hourglass::countdown)},
      {"Handmade.handMadeActive", Of(&Handmade::handMadeActive)},
      {"Handmade.handmadeComboCounter", Of(&Handmade::handmadeComboCounter)},
      {"Handmade.trashOpen", Of(&Handmade::trashOpen)},
      {"Handmade.adBlueprintId", Of(&Handmade::adBlueprintId)},
      {"Handmade.adBlueprintAmount", Of(&Handmade::adBlueprintAmount)},
  });
  return values;
}

// A parsed value as a number, to hold against a range.
double AsNumber(Type type, const void* data) {
  switch (type) {
    case Type::kInt:
      return *static_cast<const int*>(data);
    case Type::kFloat:
      return *static_cast<const float*>(data);
    case Type::kLong:
      return static_cast<double>(*static_cast<const int64_t*>(data));
    case Type::kDouble:
      return *static_cast<const double*>(data);
    default:
      // Booleans and texts have no place on a number line and count as 0.
      return 0;
  }
}

std::string FormatRangeEnd(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string FormatOne(Type type, const void* data, int index) {
  char text[64];
  switch (type) {
    case Type::kInt:
      return std::to_string(static_cast<const int*>(data)[index]);
    case Type::kFloat:
      // Nine significant digits are enough for a float to parse back to the same value, and 17 do
      // the same for a double below. The price is that 0.1f prints as 0.100000001.
      std::snprintf(text, sizeof text, "%.9g",
                    static_cast<double>(static_cast<const float*>(data)[index]));
      return text;
    case Type::kBool:
      return static_cast<const bool*>(data)[index] ? "true" : "false";
    case Type::kLong:
      return std::to_string(static_cast<const int64_t*>(data)[index]);
    case Type::kDouble:
      std::snprintf(text, sizeof text, "%.17g", static_cast<const double*>(data)[index]);
      return text;
    case Type::kText:
      return static_cast<const std::string*>(data)[index];
  }
  return "";
}

// Stores into data[index] only once the whole text has been accepted, so a failed parse leaves the
// target as it was. The number cases leave the switch with break to share the error at the end.
bool ParseOne(Type type, const std::string& text, void* data, int index, std::string& error) {
  const char* first = text.data();
  const char* last = first + text.size();
  switch (type) {
    case Type::kInt: {
      int value = 0;
      auto [end, e] = std::from_chars(first, last, value);
      // The end check refuses trailing characters, as in "12x", and the error code refuses
      // overflow, as in 2147483648 for an int.
      if (text.empty() || e != std::errc() || end != last) break;
      static_cast<int*>(data)[index] = value;
      return true;
    }
    case Type::kLong: {
      int64_t value = 0;
      auto [end, e] = std::from_chars(first, last, value);
      if (text.empty() || e != std::errc() || end != last) break;
      static_cast<int64_t*>(data)[index] = value;
      return true;
    }
    case Type::kFloat: {
      char* end = nullptr;
      float value = std::strtof(first, &end);
      // strtof reads nothing from an empty text and leaves end equal to last, so without the first
      // test "" would be taken as 0.
      if (text.empty() || end != last) break;
      static_cast<float*>(data)[index] = value;
      return true;
    }
    case Type::kDouble: {
      char* end = nullptr;
      double value = std::strtod(first, &end);
      if (text.empty() || end != last) break;
      static_cast<double*>(data)[index] = value;
      return true;
    }
    case Type::kBool:
      if (text != "true" && text != "false" && text != "1" && text != "0") {
        error = "not true or false: " + text;
        return false;
      }
      static_cast<bool*>(data)[index] = text == "true" || text == "1";
      return true;
    case Type::kText:
      static_cast<std::string*>(data)[index] = text;
      return true;
  }
  error = "not a number: " + text;
  return false;
}

// Splits "name[3]" / "name[0,2]" into the name and its indices.
bool SplitIndex(const std::string& full, std::string& name, std::vector<int>& indices) {
  // For "name[0,2]" the bracket is at 4 and the size is 9, so the part between the brackets is
  // substr(5, 3), "0,2". Without a bracket, substr(0, npos) keeps the whole name, and the early
  // return also keeps back() from being called on an empty string.
  size_t open = full.find('[');
  name = full.substr(0, open);
  indices.clear();
  if (open == std::string::npos) return true;
  if (full.back() != ']') return false;
  std::stringstream parts(full.substr(open + 1, full.size() - open - 2));
  std::string part;
  while (std::getline(parts, part, ',')) {
    int index = 0;
    auto [end, e] = std::from_chars(part.data(), part.data() + part.size(), index);
    // from_chars skips no blanks, so "name[0, 2]" is refused. A negative index does pass here and
    // is turned away by the range check in Select.
    if (part.empty() || e != std::errc() || end != part.data() + part.size()) return false;
    indices.push_back(index);
  }
  return !indices.empty() && indices.size() <= 2;
}

// A run of count elements starting at first, counted in the flat order of the field. The defaults
// describe a single value.
struct Selection {
  FieldRef field;
  Limits::Range range;
  int first = 0;
  int count = 1;
};

bool Select(engine::Engine& engine, const std::string& full, Selection& selection,
            std::string& error) {
  std::string name;
  std::vector<int> indices;
  if (!SplitIndex(full, name, indices)) {
    error = "bad index: " + full;
    return false;
  }
  // The prefix is 12 characters long and optional: "SaveManager.cash" and "cash" mean the same
  // field.
  if (name.rfind("SaveManager.", 0) == 0) name = name.substr(12);
  auto cls = ClassValues().find(name);
  std::map<std::string, StateField> fields;
  if (SaveManager::Instance) fields = StateFields(*SaveManager::Instance);
  auto field = fields.find(name);
  // Controller values come first and need no SaveManager. The branch for a missing one must stay
  // ahead of "unknown state", since without the game's fields a name cannot be judged unknown.
  if (cls != ClassValues().end()) {
    selection.field = cls->second(engine);
    if (!selection.field.data) {
      error = "no " + name.substr(0, name.find('.')) + " in the scene";
      return false;
    }
  } else if (field != fields.end()) {
    selection.field = field->second.ref;
    selection.range = field->second.range;
  } else if (!SaveManager::Instance) {
    error = "no game state yet";
    return false;
  } else {
    error = "unknown state: " + name;
    return false;
  }
  const FieldRef& f = selection.field;
  // Worked on a grid of 4 rows and 3 columns: no index selects all 12 elements, [1] selects 3
  // elements from 3 on, and [1,2] selects the one at 1 * 3 + 2 = 5. A single value has 0
  // dimensions, so an index on it is a bad index.
  int dimensions = f.rows == 0 ? 0 : f.columns == 0 ? 1 : 2;
  int total = f.rows == 0 ? 1 : f.rows * std::max(1, f.columns);
  if (indices.empty()) {
    selection.count = total;
    return true;
  }
  // One index into a grid picks a whole row.
  bool row = dimensions == 2 && indices.size() == 1;
  if (static_cast<int>(indices.size()) != dimensions && !row) {
    error = "bad index: " + full;
    return false;
  }
  // The tests for one dimension and for a whole row must stand before indices[1], which does not
  // exist in those two cases.
  bool inRange = indices[0] >= 0 && indices[0] < f.rows &&
                 (dimensions == 1 || row || (indices[1] >= 0 && indices[1] < f.columns));
  if (!inRange) {
    error = "index out of range: " + full;
    return false;
  }
  if (row) {
    selection.first = indices[0] * f.columns;
    selection.count = f.columns;
    return true;
  }
  selection.first = dimensions == 1 ? indices[0] : indices[0] * f.columns + indices[1];
  return true;
}

}  // namespace

bool StateInspector::Read(engine::Engine& engine, const std::string& name, std::string& out,
                          std::string& error) {
  if (name == "AudioListener.volume") {
    // The master volume of all sound, music included: 0 while the game is muted.
    float volume = engine.GetPlatform().audio->ListenerVolume();
    out = FormatOne(Type::kFloat, &volume, 0);
    return true;
  }
  if (name == "Time.timeScale") {
    TimeScaleProxy() = engine.GetTimeScale();
    out = FormatOne(Type::kFloat, &TimeScaleProxy(), 0);
    return true;
  }
  Selection selection;
  if (!Select(engine, name, selection, error)) return false;
  // Cleared only after the lookup has succeeded, so a failed Read leaves the caller's text alone.
  out.clear();
  for (int i = 0; i < selection.count; ++i) {
    if (i > 0) out += " ";
    out += FormatOne(selection.field.type, selection.field.data, selection.first + i);
  }
  return true;
}

bool StateInspector::Write(engine::Engine& engine, const std::string& name,
                           const std::string& value, std::string& error) {
  if (name == "Time.timeScale") {
    if (!ParseOne(Type::kFloat, value, &TimeScaleProxy(), 0, error)) return false;
    engine.SetTimeScale(TimeScaleProxy());
    return true;
  }
  Selection selection;
  if (!Select(engine, name, selection, error)) return false;
  std::vector<std::string> values;
  // A text is taken whole, blanks included, instead of being split into words. Ref has no overload
  // for an array of texts, so the count to match is 1.
  if (selection.field.type == Type::kText) {
    values.push_back(value);
  } else {
    std::stringstream words(value);
    std::string word;
    while (words >> word)
      values.push_back(word);
  }
  if (static_cast<int>(values.size()) != selection.count) {
    error = name + " takes " + std::to_string(selection.count) + " value" +
            (selection.count == 1 ? "" : "s");
    return false;
  }
  // Check every value before changing any.
  const Limits::Range& range = selection.range;
  for (const std::string& text : values) {
    // Text must not reach the parse below, which would treat the scratch numbers as a std::string.
    if (selection.field.type == Type::kText) break;
    // Stands in for the real field during the check. An int64_t is as wide and as strictly aligned
    // as the largest number kind parsed here.
    int64_t scratch[2] = {0, 0};
    if (!ParseOne(selection.field.type, text, scratch, 0, error)) return false;
    if (range.Bounded() && !range.Holds(AsNumber(selection.field.type, scratch))) {
      error = "out of range: " + name + " " + text + " (" + FormatRangeEnd(range.low) + " to " +
              FormatRangeEnd(range.high) + ")";
      return false;
    }
  }
  // The same texts parsed without error above, so the result is not looked at again. For an array
  // of three, "1 2 x" has already been refused with none of the elements changed.
  for (int i = 0; i < selection.count; ++i) {
    ParseOne(selection.field.type, values[static_cast<size_t>(i)], selection.field.data,
             selection.first + i, error);
  }
  return true;
}

}  // namespace game
