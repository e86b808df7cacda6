#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/FieldVisitor.h"

// What a load does with a hash that a list holds twice.
enum class RepeatedHash {
  // The file cannot be read: two records claim one object and neither can be trusted.
  RefuseFile,
  // Look-ups find the first record; the later ones stay in the list and are written back as
  // they came.
  FirstWins,
};

// The saved records of one kind of scene object, one per hash, in file order, with a look-up
// table over the very records the file holds. Components bind to their record through
// SavedState::Bind (FindOrAdd underneath) when they start and work on it from then on; the
// next save writes what they changed.
//
// In the file it is the plain list of its records, and the table is rebuilt whenever the list
// is read. The hash is a record's key: it is set before the record is listed and never changed
// afterwards.
template <class Record>
class SavedRecordList {
 public:
  using RecordPtr = std::shared_ptr<Record>;
  using const_iterator = typename std::vector<RecordPtr>::const_iterator;

  explicit SavedRecordList(RepeatedHash repeated = RepeatedHash::RefuseFile)
      : repeated_(repeated) {}

  // The saved record of hash; null when there is none.
  RecordPtr Find(const std::string& hash) const {
    const auto it = index_.find(hash);
    return it == index_.end() ? nullptr : records_[it->second];
  }

  // The saved record of hash. When there is none, sceneDefault (a new record when null) is
  // stamped with the hash, listed and returned, so it becomes the saved one. An empty hash
  // names no object: sceneDefault comes back as it is and nothing is listed, since every
  // unnamed object would otherwise share one record.
  RecordPtr FindOrAdd(const std::string& hash, RecordPtr sceneDefault) {
    if (hash.empty()) return sceneDefault ? sceneDefault : std::make_shared<Record>();
    if (RecordPtr saved = Find(hash)) return saved;
    if (!sceneDefault) sceneDefault = std::make_shared<Record>();
    sceneDefault->Hash = hash;
    records_.push_back(sceneDefault);
    index_.emplace(hash, records_.size() - 1);
    return sceneDefault;
  }

  void Clear() {
    records_.clear();
    index_.clear();
  }

  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const RecordPtr& operator[](size_t index) const { return records_[index]; }
  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

  void VisitAsField(engine::FieldVisitor& v, std::string_view name) {
    v.Field(name, records_, [this] { return Reindex(); });
  }

 private:
  // Why the records just read cannot be used, or empty.
  std::string Reindex() {
    index_.clear();
    index_.reserve(records_.size());
    for (size_t i = 0; i < records_.size(); ++i) {
      // Only a read that failed half-way leaves a slot empty, and its record is thrown away.
      if (!records_[i]) continue;
      const auto [it, added] = index_.try_emplace(records_[i]->Hash, i);
      if (added || repeated_ == RepeatedHash::FirstWins) continue;
      const std::string first = std::to_string(it->second);
      index_.clear();
      return "entry " + std::to_string(i) + " repeats the hash of entry " + first;
    }
    return {};
  }

  std::vector<RecordPtr> records_;
  // Position in records_ by hash.
  std::unordered_map<std::string, size_t> index_;
  RepeatedHash repeated_;
};
