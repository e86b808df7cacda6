#pragma once

#include <set>
#include <string>

#include "Scripts/Interfaces/ResourceType.h"

namespace engine {
class Scene;
}

// The designers' invariant of a level that can always be finished: what the level still holds
// of every kind a recycler makes (in piles, trays, machines' zones and on the player's back,
// counted in what they become: bottles become plastic through the recycler) plus the ledger's
// counts covers what its islands still ask for of that kind (every investment not yet open).
// Kinds no recycler makes come from sources that grow back and are not checked; what a pay-in
// area has already received is paid, not held.
class IslandSupply {
 public:
  // One line naming the first island, in chain order, whose asks (with those of the islands
  // before it) the level cannot cover, and the kind; empty when everything is covered.
  static std::string Shortfall(engine::Scene& scene);
  // The kinds something not yet open still asks for, and every kind the recyclers turn into
  // one of them: what may never be thrown away.
  static std::set<ResourceType> AskedKinds(engine::Scene& scene);
};
