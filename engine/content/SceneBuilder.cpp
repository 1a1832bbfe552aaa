/*
 * Turns the JSON of a scene file into a live tree of nodes, then gives the behaviours in it their
 * references and values. The work has two phases: building makes nodes depth first and appends
 * each behaviour to a shared pending list, and binding walks that list once the objects are in the
 * scene. A whole scene and a single template instance take the same path and differ in where the
 * tree is attached and whether an index of names helps the binding. JSON errors met while building
 * are rethrown as ContentError with the file's name, and faults found here are thrown as
 * ContentError directly.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/Engine.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/NodeTemplate.h"
#include "engine/core/EngineCore.h"
#include "engine/physics/Mover.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/NameIndex.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The longest chain of includes and templates one object may go through. The object itself is
// depth 0, so 16 steps pass and the 17th throws; a template that names itself ends here instead of
// recursing without end.
constexpr int kMaxTemplateDepth = 16;

// Gives 0 to 15, or -1 for a character that is not a hex digit, which ParseColor tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes three or four numbers, or a string of exactly 7 or 9 characters; alpha is 255 when left
// out. "#ff8a5c" becomes 255, 138, 92, 255, since 8a is 8 * 16 + 10 and 5c is 5 * 16 + 12.
Color ParseColor(const Json& json, const std::string& where) {
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    auto channel = [&](size_t i) { return static_cast<uint8_t>(json[i].get<int>()); };
    return {channel(0), channel(1), channel(2), json.size() == 4 ? channel(3) : uint8_t{255}};
  }
  if (json.is_string()) {
    std::string text = json.get<std::string>();
    if (text.size() == 7 || text.size() == 9) {
      uint8_t channels[4] = {0, 0, 0, 255};
      bool good = text[0] == '#';
      // Steps over pairs of digits: i = 1, 3, 5, 7 fill channels 0 to 3. The length check above
      // leaves an even number of digits after the '#', so text[i + 1] exists. A bad digit ends the
      // loop, and the channel written from it is not returned.
      for (size_t i = 1; good && i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        good = high >= 0 && low >= 0;
        channels[(i - 1) / 2] = static_cast<uint8_t>(high * 16 + low);
      }
      if (good) return {channels[0], channels[1], channels[2], channels[3]};
    }
  }
  throw ContentError(where + ": a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

FillMethod ParseFill(const std::string& name, const std::string& where) {
  if (name == "none") return FillMethod::kNone;
  if (name == "horizontal") return FillMethod::kHorizontal;
  if (name == "vertical") return FillMethod::kVertical;
  if (name == "radial") return FillMethod::kRadial;
  throw ContentError(where + ": unknown fill method " + name);
}

HAlign ParseAlign(const std::string& name, const std::string& where) {
  if (name == "left") return HAlign::kLeft;
  if (name == "center") return HAlign::kCenter;
  if (name == "right") return HAlign::kRight;
  throw ContentError(where + ": unknown alignment " + name);
}

VAlign ParseVAlign(const std::string& name, const std::string& where) {
  if (name == "top") return VAlign::kTop;
  if (name == "middle") return VAlign::kMiddle;
  if (name == "bottom") return VAlign::kBottom;
  throw ContentError(where + ": unknown vertical alignment " + name);
}

// The member `key` of an object, or an empty list; never a copy.
const Json& Member(const Json& json, const char* key) {
  // Static, so the reference handed back for a missing key stays valid after the call.
  static const Json empty = Json::array();
  auto it = json.find(key);
  return it == json.end() ? empty : *it;
}

// Each side falls back by itself: {"w": 40} with a fallback of 100 by 60 gives 40 by 60.
Vec2 ParseSize(const Json& json, Vec2 fallback) {
  return {json.value("w", fallback.x), json.value("h", fallback.y)};
}

}  // namespace

// The four arguments are kept by reference, so they must outlive the builder.
SceneBuilder::SceneBuilder(Engine& engine, ContentLibrary& content,
                           const BehaviourRegistry& registry, const ClipLibrary& clips)
    : engine_(engine), content_(content), registry_(registry), clips_(clips) {}

// Works out one object's include or template chain from the innermost base outwards, each level
// laying its own keys over what the level below returned. The result has neither an "include" nor
// a "template" key of its own, but its children may still have them. When an object has both keys,
// the include is used and the template ignored.
Json SceneBuilder::Expand(const Json& description, const Scene& scene, const std::string& source,
                          int depth) {
  if (!description.is_object()) throw ContentError(source + ": an object must be a JSON object");
  if (depth > kMaxTemplateDepth) throw ContentError(source + ": templates nest too deeply");
  std::string base;
  Json expanded;
  if (description.contains("include")) {
    base = description["include"].get<std::string>();
    // Faults further down this chain name the included file; a template's chain keeps the current
    // source.
    expanded = Expand(content_.File(base), scene, base, depth + 1);
  } else if (description.contains("template")) {
    base = description["template"].get<std::string>();
    const NodeTemplate* found = scene.FindTemplate(base);
    if (!found) throw ContentError(source + ": no template " + base);
    expanded = Expand(found->Description(), scene, source, depth + 1);
  } else {
    return description;
  }
  Json overrides = description;
  overrides.erase("include");
  overrides.erase("template");
  // A JSON merge patch: {"template": "shoe", "x": 5} over {"x": 1, "w": 40} gives x 5 and w 40.
  // Nested objects merge key by key, a null removes the key, and an array such as "children"
  // replaces the base's array whole.
  expanded.merge_patch(overrides);
  return expanded;
}

// Expands a whole subtree, children included, so that BuildNode later finds no include or template
// in it and copies nothing. A value that is not an object passes through unchanged and is refused
// by BuildExpanded.
Json SceneBuilder::Prepare(const Json& description, const Scene& scene, const std::string& source) {
  bool expands = description.is_object() &&
                 (description.contains("include") || description.contains("template"));
  Json prepared = expands ? Expand(description, scene, source, 0) : description;
  if (!prepared.is_object()) return prepared;
  if (auto children = prepared.find("children"); children != prepared.end()) {
    for (Json& child : *children)
      child = Prepare(child, scene, source);
  }
  return prepared;
}

std::vector<Behaviour*> SceneBuilder::BuildScene(Scene& scene, const std::string& file) {
  const Json& content = content_.File(file);
  std::vector<Pending> pending;
  try {
    // Templates go in before any object is built, because objects look them up by name in the
    // scene. Their descriptions are stored unexpanded here, so templates may refer to each other
    // in any order.
    if (auto templates = content.find("templates"); templates != content.end()) {
      for (const auto& [name, description] : templates->items()) {
        scene.AddTemplate(name, std::make_unique<NodeTemplate>(name, file, description));
      }
    }
    for (const auto& description : Member(content, "objects")) {
      scene.Root().AddChild(BuildNode(description, scene, file, pending));
    }
  } catch (const Json::exception& e) {
    // Catches wrong types and missing keys reported by the JSON library; a ContentError thrown
    // below is not a Json::exception and passes through as it is.
    throw ContentError(file + ": " + e.what());
  }
  // Binding only reads the tree, so one index of it serves every reference.
  NameIndex names(scene.Root());
  return BindAll(pending, scene, &names);
}

// Binding follows AddChild, so paths that lead out of the new object, such as "../", have a parent
// to start from. `created` is set before the behaviours bind. No index is passed here.
std::vector<Behaviour*> SceneBuilder::Instantiate(const NodeTemplate& nodeTemplate, Node& parent,
                                                  Scene& scene, Node*& created) {
  std::vector<Pending> pending;
  try {
    const Json* prepared = nodeTemplate.Prepared(scene);
    if (!prepared) {
      // With nothing prepared yet, the description is expanded once and given to the template to
      // keep, so later instances can skip the expansion.
      prepared = &nodeTemplate.KeepPrepared(
          scene, Prepare(nodeTemplate.Description(), scene, nodeTemplate.Source()));
    }
    created = &parent.AddChild(BuildExpanded(*prepared, scene, nodeTemplate.Source(), pending));
  } catch (const Json::exception& e) {
    throw ContentError(nodeTemplate.Source() + ": template " + nodeTemplate.Name() + ": " +
                       e.what());
  }
  return BindAll(pending, scene);
}

// Children come through here too, so an include or template at any level is expanded when its
// object is reached, with its depth counted from 0 again.
std::unique_ptr<Node> SceneBuilder::BuildNode(const Json& raw, const Scene& scene,
                                              const std::string& source,
                                              std::vector<Pending>& pending) {
  // Plain objects build straight from the file; only includes and templates are copied.
  if (raw.is_object() && (raw.contains("include") || raw.contains("template"))) {
    return BuildExpanded(Expand(raw, scene, source, 0), scene, source, pending);
  }
  return BuildExpanded(raw, scene, source, pending);
}

// Builds a node from a description whose own include or template is already worked out. A node's
// behaviours join `pending` before those of its children, so the list runs parent first, in file
// order.
std::unique_ptr<Node> SceneBuilder::BuildExpanded(const Json& description, const Scene& scene,
                                                  const std::string& source,
                                                  std::vector<Pending>& pending) {
  if (!description.is_object()) throw ContentError(source + ": an object must be a JSON object");
  auto node = std::make_unique<Node>(description.value("name", ""));
  std::string where = source + ": " + node->Name();
  BuildParts(*node, description, where);
  if (description.contains("behaviours")) {
    BuildBehaviours(*node, description["behaviours"], source, pending);
  }
  for (const auto& child : Member(description, "children")) {
    node->AddChild(BuildNode(child, scene, source, pending));
  }
  // Needs the image and button from BuildParts, and the children, whose labels are found by path
  // below this node.
  BuildButtonLooks(*node, description, where);
  // Active last, so children are built under an object that may start hidden.
  node->SetActive(description.value("active", true));
  return node;
}

// Adds a component for each key that is present and sets plain defaults for the rest. The size is
// set early because the trigger and the mover take their missing sides from it.
void SceneBuilder::BuildParts(Node& node, const Json& d, const std::string& where) {
  node.SetTag(d.value("tag", ""));
  node.SetLocalPosition({d.value("x", 0.0f), d.value("y", 0.0f)});
  node.SetSize(ParseSize(d, {100, 100}));
  if (d.contains("scale")) {
    const Json& scale = d["scale"];
    // A single number scales both axes alike; an array gives x and y.
    node.SetScale(scale.is_array() ? Vec2{scale[0].get<float>(), scale[1].get<float>()}
                                   : Vec2{scale.get<float>(), scale.get<float>()});
  }
  node.SetRotation(d.value("rotation", 0.0f));
  if (d.contains("image")) {
    const Json& json = d["image"];
    Image& image = node.AddImage();
    if (json.contains("sprite")) {
      std::string path = json["sprite"].get<std::string>();
      Resources* resources = engine_.GetPlatform().resources;
      // An image may leave out its sprite, but one that is named must load, so a platform without
      // resources also ends in the fault below.
      image.sprite = resources ? resources->Load(path) : nullptr;
      if (!image.sprite) throw ContentError(where + ": no sprite " + path);
    }
    if (json.contains("color")) image.color = ParseColor(json["color"], where);
    image.fillAmount = json.value("fill", 1.0f);
    image.fillMethod = ParseFill(json.value("fillMethod", "none"), where);
    image.fillClockwise = json.value("clockwise", true);
    image.preserveAspect = json.value("preserveAspect", false);
    image.blocksTouches = json.value("block", false);
  }
  if (d.contains("label")) {
    const Json& json = d["label"];
    Label& label = node.AddLabel();
    label.text = json.value("text", "");
    label.fontSize = json.value("size", 40.0f);
    if (json.contains("color")) label.color = ParseColor(json["color"], where);
    label.align = ParseAlign(json.value("align", "center"), where);
    label.valign = ParseVAlign(json.value("valign", "middle"), where);
    label.wrap = json.value("wrap", true);
    label.bold = json.value("bold", false);
    label.reversed = json.value("reversed", false);
  }
  if (d.contains("button")) {
    const Json& json = d["button"];
    // The key's presence adds the button; a value that is not an object makes it interactable.
    node.AddButton().interactable = json.is_object() ? json.value("interactable", true) : true;
  }
  if (d.contains("trigger")) {
    node.AddTrigger().size = ParseSize(d["trigger"], node.Size());
    engine_.GetPhysics().AddTrigger(node);
  }
  if (d.contains("mover")) node.AddMover().size = ParseSize(d["mover"], node.Size());
  if (d.contains("scroll")) {
    const Json& json = d["scroll"];
    ScrollList& list = node.AddScrollList();
    // Any word other than "horizontal" gives a vertical list.
    list.direction = json.value("direction", "vertical") == "horizontal"
                         ? ScrollDirection::kHorizontal
                         : ScrollDirection::kVertical;
    list.spacing = json.value("spacing", 0.0f);
    list.padding = json.value("padding", 0.0f);
    // Zero or a negative count becomes one column.
    list.columns = std::max(1, json.value("columns", 1));
    EngineCore::Of(engine_).AddList(node);
  }
  if (d.contains("animator")) BuildAnimator(node, d["animator"], where);
}

// Records two looks for the button, on and off, where the off look starts as a copy and changes
// only what "disabled" names. Without a "disabled" entry the button gets no looks.
void SceneBuilder::BuildButtonLooks(Node& node, const Json& d, const std::string& where) {
  if (!d.contains("button") || !d["button"].is_object() || !d["button"].contains("disabled")) {
    return;
  }
  const Json& json = d["button"]["disabled"];
  Image* image = node.GetImage();
  if (!image) throw ContentError(where + ": a button with a disabled look needs an image");
  // The look it was built with is its interactable look.
  ButtonLook on{image->sprite, image->color, {}};
  ButtonLook off = on;
  if (json.contains("sprite")) {
    std::string path = json["sprite"].get<std::string>();
    Resources* resources = engine_.GetPlatform().resources;
    off.sprite = resources ? resources->Load(path) : nullptr;
    if (!off.sprite) throw ContentError(where + ": no sprite " + path);
  }
  if (json.contains("color")) off.tint = ParseColor(json["color"], where);
  // A named copy, because items() refers to the object it walks and a temporary would be gone
  // before the loop ran.
  const Json labels = json.value("labels", Json::object());
  for (const auto& [path, color] : labels.items()) {
    Node* part = node.Find(path);
    if (!part || !part->GetLabel()) throw ContentError(where + ": no label " + path);
    // Both lists get the same label at the same position: the colour it was built with for on, the
    // content's colour for off.
    on.labelColors.push_back({part->GetLabel(), part->GetLabel()->color});
    off.labelColors.push_back({part->GetLabel(), ParseColor(color, where)});
  }
  node.GetButton()->SetLooks(image, std::move(on), std::move(off));
}

// Collects the clips the animator can play under the names it knows them by. A clip that is named
// but missing from the library is a fault.
void SceneBuilder::BuildAnimator(Node& node, const Json& json, const std::string& where) {
  Animator& animator = node.AddAnimator();
  auto addClip = [&](const std::string& name, const std::string& clipName) {
    auto clip = clips_.Find(clipName);
    if (!clip) throw ContentError(where + ": no animation clip " + clipName);
    animator.clips[name] = clip;
  };
  // An array lists clips under their own names; an object maps the animator's name to the
  // library's, so {"walk": "robot_walk"} plays robot_walk as "walk".
  const Json clips = json.value("clips", Json::array());
  if (clips.is_array()) {
    for (const auto& name : clips)
      addClip(name.get<std::string>(), name.get<std::string>());
  } else {
    for (const auto& [name, clipName] : clips.items())
      addClip(name, clipName.get<std::string>());
  }
  animator.defaultClip = json.value("default", "");
  // Checked after "clips", so a default of "walk" uses the mapping above when there is one;
  // otherwise the library's clip of that very name is added.
  if (!animator.defaultClip.empty() && !animator.clips.count(animator.defaultClip)) {
    addClip(animator.defaultClip, animator.defaultClip);
  }
  const Json rates = json.value("rates", Json::object());
  for (const auto& [clip, parameter] : rates.items()) {
    animator.rateParameters[clip] = parameter.get<std::string>();
  }
  for (const auto& state : Member(json, "bools")) {
    // "param" is required, while either clip may be left out; an empty name adds no clip.
    Animator::BoolState boolState{state.at("param").get<std::string>(), state.value("true", ""),
                                  state.value("false", "")};
    for (const std::string* clip : {&boolState.whenTrue, &boolState.whenFalse}) {
      if (!clip->empty() && !animator.clips.count(*clip)) addClip(*clip, *clip);
    }
    animator.boolStates.push_back(boolState);
  }
  animator.unscaledTime = json.value("unscaled", false);
}

// Creates the behaviours and gives them to the node, but does not bind them, since the objects
// their fields point to may not be built yet.
void SceneBuilder::BuildBehaviours(Node& node, const Json& list, const std::string& source,
                                   std::vector<Pending>& pending) {
  for (const auto& entry : list) {
    std::string type = entry.at("type").get<std::string>();
    std::unique_ptr<Behaviour> behaviour = registry_.Create(type);
    if (!behaviour) throw ContentError(source + ": " + node.Name() + ": unknown behaviour " + type);
    Behaviour& added = node.AddBehaviour(std::move(behaviour));
    EngineCore::Of(engine_).Adopt(added, node, entry.value("order", 0));
    // The node owns the behaviour and the entry only points to it. The fields are copied, because
    // an expanded description is a temporary that is gone by the time of binding.
    pending.push_back({&added, entry.value("fields", Json::object()), type, source});
  }
}

// Binds in the order of building and returns the behaviours in that order. Every behaviour in the
// list exists by now, but one reached through a reference may come later in the list and not have
// its own fields yet.
std::vector<Behaviour*> SceneBuilder::BindAll(std::vector<Pending>& pending, Scene& scene,
                                              NameIndex* names) {
  std::vector<Behaviour*> behaviours;
  behaviours.reserve(pending.size());
  for (Pending& entry : pending) {
    Node& node = entry.behaviour->GetNode();
    // The binder holds references into the entry, so `pending` must not change while a behaviour
    // binds.
    Binder binder(entry.fields, node, scene, engine_.GetPlatform().resources, entry.source,
                  entry.type, names);
    entry.behaviour->Bind(binder);
    behaviours.push_back(entry.behaviour);
  }
  return behaviours;
}

}  // namespace engine
