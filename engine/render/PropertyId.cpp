/*
 * Gives each distinct name the next free number. `names` finds a name by id and `ids` an id by
 * name; FromName adds to both together and nothing is removed, which keeps ids stable.
 */
#include "engine/render/PropertyId.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct PropertyTable {
  std::unordered_map<std::string, int32_t> ids;
  // Index 0 stays empty: 0 is no property.
  std::vector<std::string> names{std::string()};
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int32_t PropertyId::FromName(std::string_view name) {
  PropertyTable& table = Table();
  std::string key(name);
  if (auto found = table.ids.find(key); found != table.ids.end()) return found->second;
  // Taken before the push, so the first name gets 1.
  const auto id = static_cast<int32_t>(table.names.size());
  table.names.push_back(key);
  table.ids.emplace(std::move(key), id);
  return id;
}

// The reference points into the vector and may stop being valid once FromName adds another name.
const std::string& PropertyId::NameOf(int32_t id) {
  const PropertyTable& table = Table();
  if (id <= 0 || static_cast<size_t>(id) >= table.names.size()) return table.names.front();
  return table.names[static_cast<size_t>(id)];
}

}  // namespace engine
