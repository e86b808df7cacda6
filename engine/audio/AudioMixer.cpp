/*
 * Turns mixer JSON into a flat layout of groups and exposed names, then builds linked group
 * objects from it. Parse checks every field before an AudioMixer exists, so a bad text yields an
 * error and no half-built mixer. The layout is kept next to the live groups: volume changes touch
 * only the groups, and Instantiate builds again from the untouched layout.
 */
#include "engine/audio/AudioMixer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/JsonText.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using nlohmann::json;

int IndexOfGroup(const AudioMixer::Layout& layout, const std::string& name) {
  for (size_t i = 0; i < layout.groups.size(); ++i)
    if (layout.groups[i].name == name) return static_cast<int>(i);
  return -1;
}

// Appends one checked group to the layout. Groups must be read in list order, since names and
// parents are checked against those already added.
bool ReadGroup(const json& entry, const std::string& where, AudioMixer::Layout& layout,
               std::string& error) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
    error = where + ".name: expected a text";
    return false;
  }
  AudioMixer::GroupLayout group{entry["name"].get<std::string>()};
  // Names are unique in the whole mixer, not just under one parent, because parents and exposed
  // entries refer to a bare name. A '/' would be confused with the path separator.
  if (group.name.empty() || group.name.find('/') != std::string::npos ||
      IndexOfGroup(layout, group.name) >= 0) {
    error = where + ".name: " + Quoted(group.name) + " is empty, has a '/' or is used twice";
    return false;
  }
  if (entry.contains("parent")) {
    const json& parent = entry["parent"];
    // The group itself is not in the layout yet, so it can't be its own parent, and no cycle can
    // form.
    group.parent = parent.is_string() ? IndexOfGroup(layout, parent.get<std::string>()) : -1;
    if (group.parent < 0) {
      error = where + ".parent: expected the name of an earlier group";
      return false;
    }
  }
  if (entry.contains("volume")) {
    if (!entry["volume"].is_number()) {
      error = where + ".volume: expected decibels as a number";
      return false;
    }
    group.volumeDecibels = entry["volume"].get<float>();
  }
  layout.groups.push_back(std::move(group));
  return true;
}

// Runs after all groups are read, so an entry may name any of them. Several exposed names may lead
// to the same group.
bool ReadExposed(const json& exposed, AudioMixer::Layout& layout, std::string& error) {
  if (!exposed.is_object()) {
    error = "exposed: expected an object of parameter names to group names";
    return false;
  }
  for (const auto& [name, group] : exposed.items()) {
    const int index = group.is_string() ? IndexOfGroup(layout, group.get<std::string>()) : -1;
    if (index < 0) {
      error = "exposed." + Excerpt(name) + ": expected the name of a group";
      return false;
    }
    layout.exposed.push_back({name, index});
  }
  return true;
}

}  // namespace

AudioMixer::AudioMixer(std::string name, Layout layout)
    : name_(std::move(name)), layout_(std::move(layout)) {
  for (const GroupLayout& g : layout_.groups) {
    std::shared_ptr<const AudioMixerGroup> parent;
    // Parents come before their children, so the parent object is already built here. An index of
    // -1, or one not built yet, makes a top group.
    if (g.parent >= 0 && static_cast<size_t>(g.parent) < groups_.size()) parent = groups_[g.parent];
    groups_.push_back(std::make_shared<AudioMixerGroup>(g.name, parent, g.volumeDecibels));
  }
}

std::shared_ptr<AudioMixer> AudioMixer::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                                  std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(file.stem().string(), text.str(), error);
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string name, std::string_view text,
                                              std::string& error) {
  json root;
  if (!JsonText::Parse(text, root, error)) return nullptr;
  if (!root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  if (!root.contains("groups") || !root["groups"].is_array() || root["groups"].empty()) {
    error = "groups: expected a list of at least one group";
    return nullptr;
  }
  // Filled step by step; the first bad entry returns null and the partly filled layout is dropped.
  Layout layout;
  const json& groups = root["groups"];
  for (size_t i = 0; i < groups.size(); ++i)
    if (!ReadGroup(groups[i], "groups[" + std::to_string(i) + "]", layout, error)) return nullptr;
  if (root.contains("exposed") && !ReadExposed(root["exposed"], layout, error)) return nullptr;
  return std::make_shared<AudioMixer>(std::move(name), std::move(layout));
}

// Copies the layout, not the groups, so volumes set through SetFloat do not carry over.
std::shared_ptr<AudioMixer> AudioMixer::Instantiate() const {
  return std::make_shared<AudioMixer>(name_, layout_);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view path) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : groups_) {
    const std::string_view own = group->Path();
    // The character after the prefix must be '/', so that only whole names match: "Master" finds
    // "Master/Effects", with '/' at index 6, but not "MasterBus".
    const bool below = own.size() > path.size() && own.starts_with(path) && own[path.size()] == '/';
    if (own == path || below) found.push_back(group);
  }
  return found;
}

// Leaves decibels untouched when the name is not exposed.
bool AudioMixer::GetFloat(std::string_view exposedName, float& decibels) const {
  const AudioMixerGroup* group = FindExposed(exposedName);
  if (group) decibels = group->VolumeDecibels();
  return group != nullptr;
}

// The group clamps the value, so GetFloat may return a different number than was set.
bool AudioMixer::SetFloat(std::string_view exposedName, float decibels) {
  AudioMixerGroup* group = FindExposed(exposedName);
  if (group) group->SetVolumeDecibels(decibels);
  return group != nullptr;
}

// The index is used unchecked: ReadExposed ensures it for parsed mixers, and a layout built in
// code must keep it within the groups.
AudioMixerGroup* AudioMixer::FindExposed(std::string_view exposedName) const {
  for (const ExposedLayout& e : layout_.exposed)
    if (e.name == exposedName) return groups_[e.group].get();
  return nullptr;
}

}  // namespace engine
