#pragma once

namespace engine {
class FieldVisitor;
}

// The player's switches, kept as plain JSON beside the progress file.
class GameSettingsDataObject {
 public:
  void Fields(engine::FieldVisitor& v);

  bool EnableMusic = true;
  bool EnableSounds = true;
  bool EnableVibration = true;
};
