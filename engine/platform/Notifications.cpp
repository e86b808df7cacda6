/*
 * Keeps channels and pending notifications in memory and mirrors them to a JSON file. Each change
 * to either list rewrites the whole file from both, and nothing is read back from it, so a new
 * instance starts empty. A channel must be registered before Schedule accepts a notification for
 * it.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

// The fire time as the device's clock would show it, for whoever reads the file.
std::string LocalTimeText(double epochSeconds) {
  // The fraction of a second is cut off here; the fireTime field written beside this text keeps
  // it.
  const auto seconds = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

nlohmann::json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", channel.importance}};
}

nlohmann::json ToJson(const Notification& n) {
  const Color& c = n.accentColor;
  return {{"channel", n.channelId},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"accentColor", {c.r, c.g, c.b, c.a}},
          {"fireTime", n.fireTime},
          {"fireTimeLocal", LocalTimeText(n.fireTime)}};
}

}  // namespace

Notifications::Notifications() {
  SafeFile::RemoveStaleTemporaries(FilePath());
}

Notifications& Notifications::Current() {
  return Engine::Current().Service<Notifications>();
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  // The old entry goes and the new one joins at the end, so ids stay unique; notifications already
  // pending on that id stay.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  WriteFile();
}

bool Notifications::Schedule(const Notification& notification) {
  if (!HasChannel(notification.channelId)) {
    Log::Error("Notification \"" + notification.title + "\" names the unregistered channel \"" +
               notification.channelId + "\"");
    return false;
  }
  // Equal notifications are not merged: scheduling one twice leaves two pending.
  pending_.push_back(notification);
  WriteFile();
  return true;
}

void Notifications::CancelAll() {
  // Channels stay registered, so Schedule works afterwards without registering them again.
  pending_.clear();
  WriteFile();
}

std::filesystem::path Notifications::FilePath() {
  return DataFolder::Path() / kFileName;
}

bool Notifications::HasChannel(const std::string& id) const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [&](const NotificationChannel& c) { return c.id == id; });
}

void Notifications::WriteFile() const {
  nlohmann::json channels = nlohmann::json::array();
  for (const NotificationChannel& c : channels_) channels.push_back(ToJson(c));
  nlohmann::json pending = nlohmann::json::array();
  for (const Notification& n : pending_) pending.push_back(ToJson(n));
  const nlohmann::json document = {{"channels", channels}, {"pending", pending}};
  std::string error;
  // A failed write is only logged: the lists in memory keep the change, and the next change writes
  // them whole again.
  if (!SafeFile::Write(FilePath(), document.dump(2), {}, error))
    Log::Error("Cannot write the pending notifications: " + error);
}

}  // namespace engine
