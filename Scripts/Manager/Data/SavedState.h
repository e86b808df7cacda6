#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/Manager/Data/SavedRecordList.h"
#include "Scripts/System/LogSystem.h"

// A saved record that can repair values the game could not work with (a state it never writes,
// more owed than the price): Clamp(sceneDefault) sets them to the nearest usable value and says
// what it changed ("state 7 taken as 2"), or returns nothing when the record was fine.
template <class Record>
concept ClampsSavedValues = requires(Record& saved, const Record& sceneDefault) {
  { saved.Clamp(sceneDefault) } -> std::convertible_to<std::string>;
};

// How a component keeps its state in the progress file: it declares a record class (with its
// Fields and, when some saved values can be wrong, a Clamp) and, when it starts, binds to its
// record once:
//
//   _data = SavedState::Bind(save ? &save->SomeList : nullptr, Hash, _sceneDefault, Name());
//
// and works on the record it gets from then on; the next save writes what it changed.
class SavedState {
 public:
  // The record of hash in list. A record read from the file is clamped first, with one line
  // naming it and what changed; when there is none, sceneDefault (a new record when null) is
  // stamped with the hash and listed, so it is the saved one from now on. An empty hash names
  // no object: one error line naming the owner, and sceneDefault comes back unlisted, worked on
  // for this run only. With no list sceneDefault comes back as it is and nothing is said: there
  // is no progress record, or the hash is another component's that has reported it already
  // (pass null then, so that each object says it once).
  template <class Record>
  static std::shared_ptr<Record> Bind(SavedRecordList<Record>* list, const std::string& hash,
                                      std::shared_ptr<Record> sceneDefault,
                                      std::string_view owner) {
    if (!sceneDefault) sceneDefault = std::make_shared<Record>();
    if (!list) return sceneDefault;
    if (hash.empty()) {
      ReportEmptyHash(owner);
      return sceneDefault;
    }
    std::shared_ptr<Record> saved = list->Find(hash);
    if (!saved) return list->FindOrAdd(hash, std::move(sceneDefault));
    if constexpr (ClampsSavedValues<Record>) {
      if (const std::string changed = saved->Clamp(*sceneDefault); !changed.empty())
        ReportClamped(hash, owner, changed);
    }
    return saved;
  }

  // The line of an object whose hash is empty, for owners that find out before binding.
  static void ReportEmptyHash(std::string_view owner) {
    LogSystem::Log(std::string("Entitty hash is empty - ").append(owner),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  }

  // The line of a saved value put right: "Saved record "hash" of owner: what changed".
  static void ReportClamped(std::string_view hash, std::string_view owner,
                            std::string_view changed) {
    std::string line = "Saved record \"";
    line.append(hash).append("\" of ").append(owner).append(": ").append(changed);
    LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  }
};
