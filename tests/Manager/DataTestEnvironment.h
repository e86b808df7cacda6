/*
 * Provides the set-up for tests of saved and base data: an environment that isolates the global
 * stores, the bus and the data folder, and a listener that records resource announcements. The
 * stores and the bus are shared by the process, so they are reset on entry and on exit. Create the
 * environment before a listener, so that its reset does not wipe the registration.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

// A fresh engine on the source assets, an empty bus, a never-initialised store and ledger, and
// a data folder of the test's own, removed afterwards.
class DataTestEnvironment {
 public:
  DataTestEnvironment() {
    Reset();
    // The folder is redirected before the engine exists, so nothing the engine does while starting
    // can touch the real data folder.
    engine::DataFolder::SetPath(Folder());
    engine_ = std::make_unique<engine::Engine>();
    engine_->InstallService(std::make_unique<engine::AssetDatabase>(SALTMERE_SOURCE_ASSETS));
  }
  ~DataTestEnvironment() {
    // The engine goes first, while the stores and the bus still hold their state; the reset then
    // clears whatever its shutdown left.
    engine_.reset();
    Reset();
  }
  DataTestEnvironment(const DataTestEnvironment&) = delete;
  DataTestEnvironment& operator=(const DataTestEnvironment&) = delete;

  // Static, so a test can call it midway to imitate a restart: files and engine stay, in-memory
  // state goes.
  static void Reset() {
    DataManager::ResetForTests();
    ResourceManager::ResetForTests();
    GEMP::ResetForTests();
  }

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  std::filesystem::path ProgressFile() const { return Folder() / "pp.dat"; }
  std::filesystem::path SettingsFile() const { return Folder() / "gs.dat"; }
  // Every file of the folder by name, sorted.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text can be read back at
    // once. Parent folders must already exist.
    std::ofstream(file, std::ios::binary) << text;
  }

  LogCapture& Log() { return log_; }

 private:
  LogCapture log_;
  TempFolder folder_{"saltmere-data"};
  std::unique_ptr<engine::Engine> engine_;
};

// The UpdateResource announcements, copied as they arrive.
class ResourceAnnouncements : public virtual IEventBase, public IUpdateResource {
 public:
  struct Announcement {
    ResourceType type;
    int32_t count;
    bool transaction;
    bool isAdd;
    friend bool operator==(const Announcement&, const Announcement&) = default;
  };

  ResourceAnnouncements() { GEMP::AddAllInterfaceListeners(this); }
  ~ResourceAnnouncements() override { GEMP::RemoveAllInterfaceListeners(this); }
  ResourceAnnouncements(const ResourceAnnouncements&) = delete;
  ResourceAnnouncements& operator=(const ResourceAnnouncements&) = delete;

  void I_UpdateResource(Payload* data) override {
    if (auto* m = As<UpdateResource_Message>(data))
      heard.push_back({m->Type, m->Count, m->Transaction, m->IsAdd});
  }

  // Grows in order of arrival.
  std::vector<Announcement> heard;
};
