#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EngineService.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  // Android's scale: 4 is high (sound and a heads-up banner).
  int importance = 3;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  Color accentColor;
  // Seconds since the Unix epoch, on the wall clock.
  double fireTime = 0.0;
};

// Local notifications of the application: channels and the notifications scheduled on them.
// The desktop has no notification centre, so this implementation keeps what is pending in
// notifications.json in the data folder, rewritten on every change, where tests and players can
// see what the device would show. A real notifier replaces it through Engine::InstallService.
class Notifications : public EngineService {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Clears what interrupted writes of the file left behind.
  Notifications();

  static Notifications& Current();

  // Registering an id again replaces that channel.
  virtual void RegisterChannel(const NotificationChannel& channel);
  // False (logged) when the channel was never registered: the device would drop it.
  virtual bool Schedule(const Notification& notification);
  virtual void CancelAll();

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<Notification>& Pending() const { return pending_; }
  static std::filesystem::path FilePath();

 private:
  bool HasChannel(const std::string& id) const;
  void WriteFile() const;

  std::vector<NotificationChannel> channels_;
  std::vector<Notification> pending_;
};

}  // namespace engine
