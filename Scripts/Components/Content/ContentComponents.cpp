#include "Scripts/Components/Content/ContentComponents.h"

#include "Scripts/Components/Content/ContentCheck.h"

void RegisterContentComponents(engine::ComponentRegistry& registry) {
  // What no single field can see: repeated hashes, rule loops, prices that never open.
  ContentCheck::Register(registry);
}
