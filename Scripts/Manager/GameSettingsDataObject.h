#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class FieldVisitor;
}

// The player's switches, kept as plain JSON beside the progress file.
class GameSettingsDataObject {
 public:
  bool EnableMusic = true;
  bool EnableSounds = true;
  bool EnableVibration = true;

  void Fields(engine::FieldVisitor& v);

  // Null (with error) when the text is not JSON or holds a value of the wrong type.
  static std::unique_ptr<GameSettingsDataObject> Parse(std::string_view json, std::string& error);
};
