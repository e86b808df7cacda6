#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;
class AudioMixerGroup;

// A tree of mixer groups and the volumes exposed by name: assets/audio/<name>.json (format in
// docs/content.md). The loaded asset is the authored state and stays read-only; the audio
// system plays through a live copy made by Instantiate.
class AudioMixer {
 public:
  struct GroupLayout {
    std::string name;
    int parent = -1;  // index of an earlier group, -1 for a top group
    float volumeDecibels = 0.0f;
  };
  struct ExposedLayout {
    std::string name;
    int group = 0;
  };
  struct Layout {
    std::vector<GroupLayout> groups;
    std::vector<ExposedLayout> exposed;
  };

  static constexpr std::string_view kAssetKind = "audio mixer";
  static constexpr std::string_view kAssetFolder = "audio";
  static constexpr std::string_view kAssetExtension = ".json";

  AudioMixer(std::string name, Layout layout);

  static std::shared_ptr<AudioMixer> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                               std::string& error);
  // Null with an error line naming the field when the text is not a valid mixer.
  static std::shared_ptr<AudioMixer> Parse(std::string name, std::string_view text,
                                           std::string& error);

  // A fresh mixer with the authored volumes, sharing nothing with this one.
  std::shared_ptr<AudioMixer> Instantiate() const;

  const std::string& Name() const { return name_; }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
  // The group with this path and every group below it, in authored order.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

  // Exposed volumes in decibels; false for a name the mixer does not expose.
  bool GetFloat(std::string_view exposedName, float& decibels) const;
  bool SetFloat(std::string_view exposedName, float decibels);

 private:
  AudioMixerGroup* FindExposed(std::string_view exposedName) const;

  std::string name_;
  Layout layout_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
