/*
 * Parses animation clips out of content JSON and keeps them by name. Add walks the clips of one
 * file and ParseTrack turns each of their tracks into checked keyframes. A clip enters the map
 * only after all its tracks have parsed, so a failing one is never stored half built, while clips
 * stored before it stay.
 */
#include "engine/anim/ClipLibrary.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// Built at the first call and kept, so the find and the end() in ParseTrack refer to the same map.
const std::map<std::string, AnimProperty>& PropertyNames() {
  static const std::map<std::string, AnimProperty> names = {
      {"x", AnimProperty::kX},
      {"y", AnimProperty::kY},
      {"scale", AnimProperty::kScale},
      {"scaleX", AnimProperty::kScaleX},
      {"scaleY", AnimProperty::kScaleY},
      {"rotation", AnimProperty::kRotation},
      {"alpha", AnimProperty::kAlpha},
      {"red", AnimProperty::kRed},
      {"green", AnimProperty::kGreen},
      {"blue", AnimProperty::kBlue},
      {"fill", AnimProperty::kFill},
      {"active", AnimProperty::kActive},
      {"width", AnimProperty::kWidth},
      {"height", AnimProperty::kHeight},
      {"labelAlpha", AnimProperty::kLabelAlpha},
      {"labelRed", AnimProperty::kLabelRed},
      {"labelGreen", AnimProperty::kLabelGreen},
      {"labelBlue", AnimProperty::kLabelBlue},
      {"sprite", AnimProperty::kSprite},
  };
  return names;
}

AnimationTrack ParseTrack(const nlohmann::json& json, const std::string& where) {
  AnimationTrack track;
  track.path = json.value("path", "");
  std::string property = json.value("prop", "");
  auto it = PropertyNames().find(property);
  if (it == PropertyNames().end()) throw ContentError(where + ": unknown property " + property);
  track.property = it->second;
  track.step = json.value("step", false);
  const nlohmann::json& keys = json.at("keys");
  for (const auto& key : keys) {
    if (!key.is_array() || key.size() != 2) throw ContentError(where + ": keys are [time, value]");
    // A boolean becomes 1 or 0, so [0.5, true] is a key at 0.5 with value 1. Anything else that is
    // not a number makes get throw, which Add reports with the clip's name.
    float value = key[1].is_boolean() ? (key[1].get<bool>() ? 1.0f : 0.0f) : key[1].get<float>();
    double time = key[0].get<double>();
    // Equal times pass, so [[0, 0], [1, 5], [1, 9]] is accepted as a jump at 1, while a key at 0.5
    // after one at 1 throws.
    if (!track.keys.empty() && !(time >= track.keys.back().time)) {
      throw ContentError(where + ": keys go back in time at " + key.dump());
    }
    track.keys.push_back({time, value});
  }
  if (track.keys.empty()) throw ContentError(where + ": a track needs keys");
  if (track.property == AnimProperty::kSprite) {
    for (const auto& sprite : json.at("sprites"))
      track.sprites.push_back(sprite.get<std::string>());
    if (track.sprites.empty()) throw ContentError(where + ": a sprite track needs sprites");
  }
  return track;
}

}  // namespace

void ClipLibrary::Add(const nlohmann::json& file, const std::string& source) {
  // A file without a "clips" member is itself taken as the map of clips.
  const nlohmann::json& clips = file.contains("clips") ? file["clips"] : file;
  if (!clips.is_object()) throw ContentError(source + ": clips must be an object");
  for (const auto& [name, json] : clips.items()) {
    std::string where = source + ": clip " + name;
    try {
      auto clip = std::make_shared<AnimationClip>();
      clip->name = name;
      clip->length = json.value("length", 1.0);
      clip->loop = json.value("loop", false);
      for (const auto& track : json.value("tracks", nlohmann::json::array())) {
        clip->tracks.push_back(ParseTrack(track, where));
        // Only the key times of show or hide tracks are gathered below.
        if (clip->tracks.back().property != AnimProperty::kActive) continue;
        clip->showsOrHides = true;
        for (const Keyframe& key : clip->tracks.back().keys)
          clip->showOrHideTimes.push_back(key.time);
      }
      std::vector<double>& times = clip->showOrHideTimes;
      // unique drops only neighbouring equals, so the times are sorted first: tracks with keys at
      // 0, 1 and 0, 0.5 give 0, 0.5, 1.
      std::sort(times.begin(), times.end());
      times.erase(std::unique(times.begin(), times.end()), times.end());
      // A later clip of the same name replaces this entry; whoever holds the earlier one keeps it
      // alive through its shared pointer.
      clips_[name] = clip;
    } catch (const nlohmann::json::exception& e) {
      // The JSON library's own errors, such as a missing "keys", do not know the clip, so its name
      // is put in front.
      throw ContentError(where + ": " + e.what());
    }
  }
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
