#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/PropertyId.h"

namespace engine {

// A renderer property value as a scene writes it: by property name, since ids are only handed
// out when the game runs.
template <class T>
class NamedRendererProperty {
 public:
  void Fields(FieldVisitor& v) {
    v.Field("Property", Property);
    v.Field("Value", Value);
  }

  std::string Property;
  T Value{};
};

// Adds the scene's named values to a map by property id (a later name of the same id wins).
template <class T>
void MergeByPropertyId(const std::vector<NamedRendererProperty<T>>& named,
                       std::map<int32_t, T>& byId) {
  for (const NamedRendererProperty<T>& entry : named)
    byId[PropertyId::FromName(entry.Property)] = entry.Value;
}

}  // namespace engine
