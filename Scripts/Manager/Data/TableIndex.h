#pragma once

#include <string>
#include <string_view>

// Builds a lookup table over list in list order; a key met twice fails with error naming it.
template <class Map, class List, class KeyOf>
bool BuildTableIndex(Map& index, List& list, KeyOf keyOf, std::string_view listName,
                     std::string& error) {
  index.clear();
  for (auto& record : list) {
    if (index.emplace(keyOf(record), &record).second) continue;
    error = std::string(listName) + " lists the same key twice";
    return false;
  }
  return true;
}
