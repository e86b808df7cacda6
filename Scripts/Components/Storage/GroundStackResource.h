#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GroundResourceElement;

// Lists the pieces of a pile placed in the scene; nothing acts on it.
class GroundStackResource : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 private:
  std::vector<engine::Ref<GroundResourceElement>> _groundResourceElementsList;
};
