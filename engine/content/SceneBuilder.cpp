#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <set>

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

constexpr int kMaxTemplateDepth = 16;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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

ScreenAnchor ParseAnchor(const std::string& name, const std::string& where) {
  if (name == "top") return ScreenAnchor::kTop;
  if (name == "middle") return ScreenAnchor::kMiddle;
  if (name == "bottom") return ScreenAnchor::kBottom;
  throw ContentError(where + ": unknown anchor " + name + " (top, middle or bottom)");
}

// The member `key` of an object, or an empty list; never a copy.
const Json& Member(const Json& json, const char* key) {
  static const Json empty = Json::array();
  auto it = json.find(key);
  return it == json.end() ? empty : *it;
}

Vec2 ParseSize(const Json& json, Vec2 fallback) {
  return {json.value("w", fallback.x), json.value("h", fallback.y)};
}

NodeBlueprint::Area ParseArea(const Json& json) {
  NodeBlueprint::Area area;
  if (json.contains("w")) area.w = json["w"].get<float>();
  if (json.contains("h")) area.h = json["h"].get<float>();
  return area;
}

Vec2 AreaSize(const NodeBlueprint::Area& area, Vec2 size) {
  return {area.w.value_or(size.x), area.h.value_or(size.y)};
}

Vec2 ParseScale(const Json& scale) {
  return scale.is_array() ? Vec2{scale[0].get<float>(), scale[1].get<float>()}
                          : Vec2{scale.get<float>(), scale.get<float>()};
}

// An include or template whose other keys only place, name or show the object: its blueprint
// is the shared one with those values laid over it. Other keys merge into the description.
bool PlacesOnly(const Json& description) {
  static const std::set<std::string, std::less<>> kPlacing = {
      "include", "template", "name", "tag",   "active",   "x",
      "y",       "w",        "h",    "scale", "rotation", "anchor"};
  for (const auto& [key, value] : description.items()) {
    if (!kPlacing.count(key) || value.is_null()) return false;
  }
  return true;
}

void LayOver(NodeBlueprint& node, const Json& d) {
  if (d.contains("name")) node.name = d["name"].get<std::string>();
  if (d.contains("tag")) node.tag = d["tag"].get<std::string>();
  if (d.contains("active")) node.active = d["active"].get<bool>();
  if (d.contains("x")) node.position.x = d["x"].get<float>();
  if (d.contains("y")) node.position.y = d["y"].get<float>();
  if (d.contains("w")) node.size.x = d["w"].get<float>();
  if (d.contains("h")) node.size.y = d["h"].get<float>();
  if (d.contains("scale")) node.scale = ParseScale(d["scale"]);
  if (d.contains("rotation")) node.rotation = d["rotation"].get<float>();
  if (d.contains("anchor")) {
    node.anchor = ParseAnchor(d["anchor"].get<std::string>(), node.name);
  }
}

}  // namespace

// A scene file read into blueprints: its top objects, its templates and the files it includes,
// each read the first time it is built.
struct SceneBuilder::SceneBlueprint {
  std::string file;
  const Json* objects = nullptr;
  std::vector<std::unique_ptr<NodeBlueprint>> tops;
  std::map<std::string, const Json*, std::less<>> templates;
  std::map<std::string, std::unique_ptr<NodeBlueprint>, std::less<>> compiledTemplates;
  std::map<std::string, std::unique_ptr<NodeBlueprint>, std::less<>> includes;
  // Includes and templates being read: one that reaches itself never ends.
  std::set<std::string, std::less<>> reading;
};

SceneBuilder::SceneBuilder(Engine& engine, ContentLibrary& content,
                           const BehaviourRegistry& registry, ClipLibrary& clips)
    : engine_(engine), content_(content), registry_(registry), clips_(clips) {}

const ClipLibrary& SceneBuilder::Clips() {
  if (!clipsRead_) {
    clipsRead_ = true;
    for (const std::string& file : content_.ClipFiles())
      clips_.Add(content_.File(file), file);
  }
  return clips_;
}

SceneBuilder::~SceneBuilder() = default;

SceneBuilder::SceneBlueprint& SceneBuilder::BlueprintOf(const std::string& file) {
  auto it = blueprints_.find(file);
  if (it != blueprints_.end()) return *it->second;
  const Json& content = content_.File(file);
  auto scene = std::make_unique<SceneBlueprint>();
  scene->file = file;
  scene->objects = &Member(content, "objects");
  scene->tops.resize(scene->objects->size());
  if (auto templates = content.find("templates"); templates != content.end()) {
    for (const auto& [name, description] : templates->items())
      scene->templates[name] = &description;
  }
  return *blueprints_.emplace(file, std::move(scene)).first->second;
}

const NodeBlueprint& SceneBuilder::TopBlueprint(SceneBlueprint& scene, size_t index) {
  if (!scene.tops[index]) {
    scene.tops[index] =
        std::make_unique<NodeBlueprint>(Compile((*scene.objects)[index], scene, scene.file, 0));
  }
  return *scene.tops[index];
}

const NodeBlueprint& SceneBuilder::IncludeBlueprint(SceneBlueprint& scene, const std::string& file,
                                                    int depth) {
  if (auto it = scene.includes.find(file); it != scene.includes.end()) return *it->second;
  std::string key = "include " + file;
  if (!scene.reading.insert(key).second) throw ContentError(file + ": includes itself");
  auto blueprint =
      std::make_unique<NodeBlueprint>(Compile(content_.File(file), scene, file, depth));
  scene.reading.erase(key);
  return *scene.includes.emplace(file, std::move(blueprint)).first->second;
}

const NodeBlueprint& SceneBuilder::TemplateBlueprint(SceneBlueprint& scene, const std::string& name,
                                                     int depth) {
  if (auto it = scene.compiledTemplates.find(name); it != scene.compiledTemplates.end()) {
    return *it->second;
  }
  auto description = scene.templates.find(name);
  if (description == scene.templates.end()) {
    throw ContentError(scene.file + ": no template " + name);
  }
  std::string key = "template " + name;
  if (!scene.reading.insert(key).second) {
    throw ContentError(scene.file + ": templates nest too deeply");
  }
  auto blueprint =
      std::make_unique<NodeBlueprint>(Compile(*description->second, scene, scene.file, depth));
  scene.reading.erase(key);
  return *scene.compiledTemplates.emplace(name, std::move(blueprint)).first->second;
}

Json SceneBuilder::Expand(const Json& description, const SceneBlueprint& scene,
                          const std::string& source, int depth) {
  if (!description.is_object()) throw ContentError(source + ": an object must be a JSON object");
  if (depth > kMaxTemplateDepth) throw ContentError(source + ": templates nest too deeply");
  std::string base;
  Json expanded;
  if (description.contains("include")) {
    base = description["include"].get<std::string>();
    expanded = Expand(content_.File(base), scene, base, depth + 1);
  } else if (description.contains("template")) {
    base = description["template"].get<std::string>();
    auto found = scene.templates.find(base);
    if (found == scene.templates.end()) throw ContentError(source + ": no template " + base);
    expanded = Expand(*found->second, scene, source, depth + 1);
  } else {
    return description;
  }
  Json overrides = description;
  overrides.erase("include");
  overrides.erase("template");
  expanded.merge_patch(overrides);
  return expanded;
}

NodeBlueprint SceneBuilder::Compile(const Json& description, SceneBlueprint& scene,
                                    const std::string& source, int depth) {
  if (!description.is_object()) throw ContentError(source + ": an object must be a JSON object");
  if (depth > kMaxTemplateDepth) throw ContentError(source + ": templates nest too deeply");
  bool include = description.contains("include");
  bool fromTemplate = !include && description.contains("template");
  if (!include && !fromTemplate) return CompileExpanded(description, scene, source, depth);
  if (!PlacesOnly(description)) {
    return CompileExpanded(Expand(description, scene, source, depth), scene, source, depth);
  }
  NodeBlueprint node;
  if (include) {
    node = IncludeBlueprint(scene, description["include"].get<std::string>(), depth + 1);
  } else {
    std::string base = description["template"].get<std::string>();
    if (!scene.templates.count(base)) throw ContentError(source + ": no template " + base);
    node = TemplateBlueprint(scene, base, depth + 1);
  }
  LayOver(node, description);
  return node;
}

NodeBlueprint SceneBuilder::CompileExpanded(const Json& d, SceneBlueprint& scene,
                                            const std::string& source, int depth) {
  if (!d.is_object()) throw ContentError(source + ": an object must be a JSON object");
  NodeBlueprint node;
  node.name = d.value("name", "");
  std::string where = scene.file + ": " + node.name;
  CompileParts(node, d, where);
  for (const auto& entry : Member(d, "behaviours")) {
    node.behaviours.push_back({entry.at("type").get<std::string>(), entry.value("order", 0),
                               entry.value("fields", Json::object())});
  }
  const Json& children = Member(d, "children");
  if (!children.empty()) {
    auto built = std::make_shared<std::vector<NodeBlueprint>>();
    built->reserve(children.size());
    for (const auto& child : children) {
      built->push_back(Compile(child, scene, source, 0));
      node.count += built->back().count;
    }
    node.children = std::move(built);
  }
  (void)depth;
  return node;
}

void SceneBuilder::CompileParts(NodeBlueprint& node, const Json& d, const std::string& where) {
  node.tag = d.value("tag", "");
  node.active = d.value("active", true);
  node.position = {d.value("x", 0.0f), d.value("y", 0.0f)};
  node.size = ParseSize(d, {100, 100});
  if (d.contains("scale")) node.scale = ParseScale(d["scale"]);
  node.rotation = d.value("rotation", 0.0f);
  if (d.contains("anchor")) node.anchor = ParseAnchor(d["anchor"].get<std::string>(), where);
  if (d.contains("image")) {
    const Json& json = d["image"];
    Image image;
    if (json.contains("sprite")) {
      std::string path = json["sprite"].get<std::string>();
      Resources* resources = engine_.GetPlatform().resources;
      image.sprite = resources ? resources->Load(path) : nullptr;
      if (!image.sprite) throw ContentError(where + ": no sprite " + path);
    }
    if (json.contains("color")) image.color = ParseColor(json["color"], where);
    image.fillAmount = json.value("fill", 1.0f);
    image.fillMethod = ParseFill(json.value("fillMethod", "none"), where);
    image.fillClockwise = json.value("clockwise", true);
    image.preserveAspect = json.value("preserveAspect", false);
    image.blocksTouches = json.value("block", false);
    node.image = std::make_shared<const Image>(std::move(image));
  }
  if (d.contains("label")) {
    const Json& json = d["label"];
    Label label;
    label.text = json.value("text", "");
    label.fontSize = json.value("size", 40.0f);
    if (json.contains("color")) label.color = ParseColor(json["color"], where);
    label.align = ParseAlign(json.value("align", "center"), where);
    label.valign = ParseVAlign(json.value("valign", "middle"), where);
    label.wrap = json.value("wrap", true);
    label.bold = json.value("bold", false);
    label.reversed = json.value("reversed", false);
    node.label = std::make_shared<const Label>(std::move(label));
  }
  if (d.contains("button")) {
    const Json& json = d["button"];
    node.button = json.is_object() ? json.value("interactable", true) : true;
  }
  if (d.contains("trigger")) node.trigger = ParseArea(d["trigger"]);
  if (d.contains("mover")) node.mover = ParseArea(d["mover"]);
  if (d.contains("scroll")) {
    const Json& json = d["scroll"];
    NodeBlueprint::Scroll list;
    list.direction = json.value("direction", "vertical") == "horizontal"
                         ? ScrollDirection::kHorizontal
                         : ScrollDirection::kVertical;
    list.spacing = json.value("spacing", 0.0f);
    list.padding = json.value("padding", 0.0f);
    list.columns = std::max(1, json.value("columns", 1));
    node.scroll = list;
  }
  if (d.contains("animator")) CompileAnimator(node, d["animator"], where);
  CompileLooks(node, d, where);
}

void SceneBuilder::CompileLooks(NodeBlueprint& node, const Json& d, const std::string& where) {
  if (!d.contains("button") || !d["button"].is_object() || !d["button"].contains("disabled")) {
    return;
  }
  const Json& json = d["button"]["disabled"];
  if (!node.image) throw ContentError(where + ": a button with a disabled look needs an image");
  NodeBlueprint::DisabledLook look;
  if (json.contains("sprite")) {
    std::string path = json["sprite"].get<std::string>();
    Resources* resources = engine_.GetPlatform().resources;
    look.sprite = resources ? resources->Load(path) : nullptr;
    if (!*look.sprite) throw ContentError(where + ": no sprite " + path);
  }
  if (json.contains("color")) look.tint = ParseColor(json["color"], where);
  const Json labels = json.value("labels", Json::object());
  for (const auto& [path, color] : labels.items())
    look.labels.push_back({path, ParseColor(color, where)});
  node.disabled = std::make_shared<const NodeBlueprint::DisabledLook>(std::move(look));
}

void SceneBuilder::CompileAnimator(NodeBlueprint& node, const Json& json,
                                   const std::string& where) {
  NodeBlueprint::AnimatorParts animator;
  auto addClip = [&](const std::string& name, const std::string& clipName) {
    auto clip = Clips().Find(clipName);
    if (!clip) throw ContentError(where + ": no animation clip " + clipName);
    animator.clips[name] = clip;
  };
  const Json clips = json.value("clips", Json::array());
  if (clips.is_array()) {
    for (const auto& name : clips)
      addClip(name.get<std::string>(), name.get<std::string>());
  } else {
    for (const auto& [name, clipName] : clips.items())
      addClip(name, clipName.get<std::string>());
  }
  animator.defaultClip = json.value("default", "");
  if (!animator.defaultClip.empty() && !animator.clips.count(animator.defaultClip)) {
    addClip(animator.defaultClip, animator.defaultClip);
  }
  const Json rates = json.value("rates", Json::object());
  for (const auto& [clip, parameter] : rates.items()) {
    animator.rateParameters[clip] = parameter.get<std::string>();
  }
  for (const auto& state : Member(json, "bools")) {
    Animator::BoolState boolState{state.at("param").get<std::string>(), state.value("true", ""),
                                  state.value("false", "")};
    for (const std::string* clip : {&boolState.whenTrue, &boolState.whenFalse}) {
      if (!clip->empty() && !animator.clips.count(*clip)) addClip(*clip, *clip);
    }
    animator.boolStates.push_back(boolState);
  }
  animator.unscaledTime = json.value("unscaled", false);
  node.animator = std::make_shared<const NodeBlueprint::AnimatorParts>(std::move(animator));
}

// Building ---------------------------------------------------------------------------------

std::vector<Behaviour*> SceneBuilder::BuildScene(Scene& scene, const std::string& file) {
  std::unique_ptr<SceneConstruction> construction = Begin(scene, file);
  Continue(*construction, [] { return false; });
  return Finish(*construction);
}

std::unique_ptr<SceneConstruction> SceneBuilder::Begin(Scene& scene, const std::string& file) {
  SceneBlueprint& blueprint = BlueprintOf(file);
  for (const auto& [name, description] : blueprint.templates) {
    (void)description;
    scene.AddTemplate(name, std::make_unique<NodeTemplate>(name, file));
  }
  auto construction = std::make_unique<SceneConstruction>();
  construction->scene = &scene;
  construction->file = file;
  return construction;
}

bool SceneBuilder::Continue(SceneConstruction& construction,
                            const std::function<bool()>& outOfTime) {
  SceneBlueprint& scene = BlueprintOf(construction.file);
  // A look at the clock every few objects: one object takes about a microsecond.
  constexpr size_t kObjectsBetweenLooks = 32;
  try {
    while (true) {
      if (construction.steps.empty()) {
        if (construction.showAsBuilt && !construction.tops.empty()) {
          // Built last first: each goes before those already in.
          construction.scene->Root()
              .AddChild(std::move(construction.tops.back()))
              .SetAsFirstSibling();
          construction.tops.pop_back();
        }
        if (construction.nextTop >= scene.tops.size()) return true;
        size_t top = construction.nextTop++;
        if (construction.showAsBuilt) top = scene.tops.size() - 1 - top;
        construction.segments.push_back({top, construction.pending.size(),
                                         construction.triggers.size(), construction.lists.size(),
                                         construction.looks.size()});
        construction.steps.push_back({&TopBlueprint(scene, top), nullptr});
        if (outOfTime()) return false;
      }
      SceneConstruction::Step step = construction.steps.back();
      construction.steps.pop_back();
      BuildOne(construction, step);
      if (construction.built % kObjectsBetweenLooks == 0 && outOfTime()) return false;
    }
  } catch (const Json::exception& e) {
    throw ContentError(construction.file + ": " + e.what());
  }
}

namespace {

// The entries of each top object's segment, in the order of the top objects.
template <class T>
void InContentOrder(std::vector<T>& entries,
                    const std::vector<SceneConstruction::Segment>& segments,
                    size_t SceneConstruction::Segment::*start) {
  std::vector<size_t> order(segments.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return segments[a].top < segments[b].top; });
  std::vector<T> sorted;
  sorted.reserve(entries.size());
  for (size_t i : order) {
    size_t end = i + 1 < segments.size() ? segments[i + 1].*start : entries.size();
    sorted.insert(sorted.end(), entries.begin() + static_cast<long>(segments[i].*start),
                  entries.begin() + static_cast<long>(end));
  }
  entries.swap(sorted);
}

}  // namespace

std::vector<Behaviour*> SceneBuilder::Finish(SceneConstruction& construction) {
  if (construction.showAsBuilt) {
    using Segment = SceneConstruction::Segment;
    InContentOrder(construction.pending, construction.segments, &Segment::pending);
    InContentOrder(construction.triggers, construction.segments, &Segment::triggers);
    InContentOrder(construction.lists, construction.segments, &Segment::lists);
    InContentOrder(construction.looks, construction.segments, &Segment::looks);
  }
  Register(construction);
  Scene& scene = *construction.scene;
  for (auto& top : construction.tops)
    scene.Root().AddChild(std::move(top));
  construction.tops.clear();
  // Binding only reads the tree, so one index of it serves every reference.
  NameIndex names(scene.Root());
  return BindAll(construction, &names);
}

std::vector<Behaviour*> SceneBuilder::Instantiate(const NodeTemplate& nodeTemplate, Node& parent,
                                                  Scene& scene, Node*& created) {
  SceneConstruction construction;
  construction.scene = &scene;
  construction.file = nodeTemplate.Source();
  try {
    const NodeBlueprint* blueprint = nodeTemplate.Blueprint();
    if (!blueprint) {
      blueprint = &TemplateBlueprint(BlueprintOf(nodeTemplate.Source()), nodeTemplate.Name(), 0);
      nodeTemplate.KeepBlueprint(*blueprint);
    }
    construction.steps.push_back({blueprint, nullptr});
    while (!construction.steps.empty()) {
      SceneConstruction::Step step = construction.steps.back();
      construction.steps.pop_back();
      BuildOne(construction, step);
    }
  } catch (const Json::exception& e) {
    throw ContentError(nodeTemplate.Source() + ": template " + nodeTemplate.Name() + ": " +
                       e.what());
  }
  Register(construction);
  created = &parent.AddChild(std::move(construction.tops.front()));
  return BindAll(construction, nullptr);
}

void SceneBuilder::BuildOne(SceneConstruction& construction, const SceneConstruction::Step& step) {
  const NodeBlueprint& b = *step.blueprint;
  auto owned = std::make_unique<Node>(b.name);
  Node& node = *owned;
  if (step.parent) {
    step.parent->AddChild(std::move(owned));
  } else {
    construction.tops.push_back(std::move(owned));
  }
  ++construction.built;
  node.SetTag(b.tag);
  node.SetLocalPosition(b.position);
  node.SetSize(b.size);
  if (b.scale) node.SetScale(*b.scale);
  node.SetRotation(b.rotation);
  node.SetAnchor(b.anchor);
  if (b.image) node.AddImage() = *b.image;
  if (b.label) node.AddLabel() = *b.label;
  if (b.button) node.AddButton().interactable = *b.button;
  if (b.trigger) {
    node.AddTrigger().size = AreaSize(*b.trigger, node.Size());
    construction.triggers.push_back(&node);
  }
  if (b.mover) node.AddMover().size = AreaSize(*b.mover, node.Size());
  if (b.scroll) {
    ScrollList& list = node.AddScrollList();
    list.direction = b.scroll->direction;
    list.spacing = b.scroll->spacing;
    list.padding = b.scroll->padding;
    list.columns = b.scroll->columns;
    construction.lists.push_back(&node);
  }
  if (b.animator) {
    Animator& animator = node.AddAnimator();
    animator.defaultClip = b.animator->defaultClip;
    animator.clips = b.animator->clips;
    animator.rateParameters = b.animator->rateParameters;
    animator.boolStates = b.animator->boolStates;
    animator.unscaledTime = b.animator->unscaledTime;
  }
  for (const NodeBlueprint::BehaviourEntry& entry : b.behaviours) {
    std::unique_ptr<Behaviour> behaviour = registry_.Create(entry.type);
    if (!behaviour) {
      throw ContentError(construction.file + ": " + b.name + ": unknown behaviour " + entry.type);
    }
    Behaviour& added = node.AddBehaviour(std::move(behaviour));
    construction.pending.push_back({&added, &node, &entry});
  }
  if (b.disabled) construction.looks.push_back({&node, &b});
  node.SetActive(b.active);
  if (b.children) {
    // Last first: the next object taken is the first child.
    for (auto child = b.children->rbegin(); child != b.children->rend(); ++child)
      construction.steps.push_back({&*child, &node});
  }
}

void SceneBuilder::Register(SceneConstruction& construction) {
  for (const auto& [node, blueprint] : construction.looks) {
    const NodeBlueprint::DisabledLook& look = *blueprint->disabled;
    std::string where = construction.file + ": " + node->Name();
    Image* image = node->GetImage();
    // The look it was built with is its interactable look.
    ButtonLook on{image->sprite, image->color, {}};
    ButtonLook off = on;
    if (look.sprite) off.sprite = *look.sprite;
    if (look.tint) off.tint = *look.tint;
    for (const auto& [path, color] : look.labels) {
      Node* part = node->Find(path);
      if (!part || !part->GetLabel()) throw ContentError(where + ": no label " + path);
      on.labelColors.push_back({part->GetLabel(), part->GetLabel()->color});
      off.labelColors.push_back({part->GetLabel(), color});
    }
    node->GetButton()->SetLooks(image, std::move(on), std::move(off));
  }
  for (Node* node : construction.triggers)
    engine_.GetPhysics().AddTrigger(*node);
  for (Node* node : construction.lists)
    EngineCore::Of(engine_).AddList(*node);
  for (const SceneConstruction::Pending& entry : construction.pending)
    EngineCore::Of(engine_).Adopt(*entry.behaviour, *entry.node, entry.blueprint->order);
}

std::vector<Behaviour*> SceneBuilder::BindAll(SceneConstruction& construction, NameIndex* names) {
  std::vector<Behaviour*> behaviours;
  behaviours.reserve(construction.pending.size());
  for (const SceneConstruction::Pending& entry : construction.pending) {
    Binder binder(entry.blueprint->fields, *entry.node, *construction.scene,
                  engine_.GetPlatform().resources, construction.file, entry.blueprint->type, names);
    entry.behaviour->Bind(binder);
    behaviours.push_back(entry.behaviour);
  }
  return behaviours;
}

}  // namespace engine
