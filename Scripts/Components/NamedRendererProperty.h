#pragma once

#include <string>

#include "engine/assets/FieldVisitor.h"

// A renderer property value as a scene writes it: by property name, since ids are only handed
// out when the game runs.
template <class T>
class NamedRendererProperty {
 public:
  void Fields(engine::FieldVisitor& v) {
    v.Field("Property", Property);
    v.Field("Value", Value);
  }

  std::string Property;
  T Value{};
};
