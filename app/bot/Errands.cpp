// The bot's errands, in the order a player would think of them: unload what is on the back,
// pay what can be paid, fetch what is still short, and otherwise take coins or wait.
#include <map>
#include <memory>

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Recycling/TrashChanger.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "app/bot/Autoplay.h"
#include "app/bot/Sight.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

// How long the bot works at a source without a single hit counting before Gathering takes the tool
// to be too weak.
constexpr int32_t kRefusedFrames = 240;

std::string Held(const engine::Ref<StorageBase>& storage) {
  if (!storage) return "gone";
  return std::to_string(storage->ResourceCount()).append(" held");
}

std::string OwedText(const InvestRecord* record) {
  std::string text = "owes";
  const sight::Counts owed = sight::Owed(record);
  if (owed.empty()) return "owes nothing";
  for (const auto& [kind, count] : owed)
    text.append(" ").append(std::to_string(count)).append(" ").append(sight::KindName(kind));
  return text;
}

// Every kind owed must be covered in full, and a record that owes nothing counts as covered.
bool LedgerCovers(const InvestRecord* record) {
  for (const auto& [kind, count] : sight::Owed(record))
    if (sight::Ledger(kind) < count) return false;
  return true;
}

// One kind with anything left in the ledger is enough; a record that owes nothing gives false.
bool LedgerHoldsAnyOwed(const InvestRecord* record) {
  for (const auto& [kind, count] : sight::Owed(record))
    if (sight::Ledger(kind) > 0) return true;
  return false;
}

std::string Named(std::string what, const engine::SceneObject& place) {
  const engine::Transform* up = place.GetTransform().Parent();
  std::string name = place.Name();
  if (up) name = std::string(up->GetSceneObject().Name()).append("/").append(name);
  return what.append(" ").append(name);
}

// The text must match an entry's name exactly, so a label that is empty or not yet filled in gives
// no kind instead of a wrong one.
std::optional<ResourceType> KindNamed(const std::string& name) {
  for (const engine::EnumEntry& entry : EnumEntries(ResourceType::NONE))
    if (entry.name == name) return static_cast<ResourceType>(entry.value);
  return std::nullopt;
}

}  // namespace

std::optional<Autoplay::Errand> Autoplay::Carrying() {
  const std::vector<sight::Crate> crates = sight::Crates(*scene_);
  // One list for each sort of errand. They are filled in any order here; the loop at the end sets
  // which sort goes first.
  std::vector<Errand> unload, waitToUnload, toPlot, takeOut, fromPile, waitForOutput;
  for (const sight::Crate& crate : crates) {
    const ResourceType kind = crate.zone->HandleResource();
    // The errand's functions run in later frames, when the crate or its machine may have been
    // destroyed. They hold Refs, which they test before use, and not the plain pointers found
    // here.
    engine::Ref<StorageBase> storage = *crate.zone->Storage();
    engine::SceneObject& place = crate.zone->GetSceneObject();
    engine::Ref<TrashChanger> machine =
        crate.consumed ? place.GetComponentInParent<TrashChanger>() : nullptr;
    // consumed is copied because crates is a local vector, gone by the time the report asks for
    // the state.
    auto state = [storage, machine, consumed = crate.consumed] {
      std::string held = Held(storage);
      if (consumed) held.append(machine && machine->IsWorking() ? ", working" : ", not working");
      return held;
    };
    if (!crate.output && sight::IsTrash(kind) && Carried(kind) > 0) {
      // A crate that has vanished counts as full, so the bot stops trying to unload there.
      auto full = [storage] { return !storage || storage->IsFull(); };
      Errand errand{.what = Named("unload " + sight::KindName(kind) + " at", place),
                    .place = place,
                    .done = [this, kind, full] { return Carried(kind) == 0 || full(); },
                    .state = state};
      if (!full()) {
        unload.push_back(errand);
      } else if (CarryingFull() && crate.consumed) {
        // Waiting at a full crate is offered only when the back is full too and the crate's
        // contents get used up, so room can appear.
        errand.what = Named("wait for room at", place);
        // The first test would be true at once, since the crate is full now. The wait therefore
        // lasts until the back holds no more of this kind.
        errand.done = [this, kind] { return Carried(kind) == 0; };
        errand.waiting = true;
        waitToUnload.push_back(errand);
      }
    }
    // Output is fetched only while some plot or builder still owes it; otherwise it would take up
    // the back with nowhere to go.
    if (crate.output && Wanted(kind)) {
      if (!storage->IsEmpty() && !CarryingFull())
        takeOut.push_back(
            {.what = Named("take " + sight::KindName(kind) + " from", place),
             .place = place,
             .done = [this, storage] { return !storage || storage->IsEmpty() || CarryingFull(); },
             .state = state});
      // An empty crate is one to wait at. A crate that holds something while the back is full
      // gives neither errand, which leaves the turn to paying or unloading.
      if (storage->IsEmpty())
        waitForOutput.push_back({.what = Named("wait for " + sight::KindName(kind) + " at", place),
                                 .place = place,
                                 .done = [storage] { return !storage || !storage->IsEmpty(); },
                                 .state = state,
                                 .waiting = true});
    }
  }
  for (UnlockArea* plot : sight::Plots(*scene_)) {
    engine::Ref<InvestEntityData> cost = plot->UnlockEntityData;
    for (const auto& [kind, count] : sight::Owed(cost.Get())) {
      if (Carried(kind) == 0) continue;
      // Saves walking to the plot with a part load: while there is room on the back and an output
      // crate still holds this kind, taking more comes first. With a full back the bot goes at
      // once.
      const bool moreToCome = std::any_of(crates.begin(), crates.end(), [&](const auto& crate) {
        return crate.output && crate.zone->HandleResource() == kind &&
               !crate.zone->Storage()->IsEmpty();
      });
      if (moreToCome && !CarryingFull()) continue;
      const ResourceType paid = kind;
      toPlot.push_back(
          {.what = Named("pay " + sight::KindName(kind) + " into", plot->GetSceneObject()),
           .place = plot->GetSceneObject(),
           .done = [this, cost,
                    paid] { return Carried(paid) == 0 || sight::OwedOf(cost.Get(), paid) == 0; },
           .state = [cost] { return OwedText(cost.Get()); }});
    }
  }
  if (!CarryingFull())
    for (StorageBase* pile : sight::Piles(*scene_)) {
      // A pile is worth a visit only if it holds a kind that some input crate has room for.
      // Otherwise the bot would fill its back with trash it could not put down.
      const bool useful = std::any_of(crates.begin(), crates.end(), [&](const auto& crate) {
        return !crate.output && !crate.zone->Storage()->IsFull() &&
               pile->GetResourceCount(crate.zone->HandleResource()) > 0;
      });
      if (!useful) continue;
      engine::Ref<StorageBase> storage = *pile;
      fromPile.push_back(
          {.what = Named("gather trash at", pile->GetSceneObject()),
           .place = pile->GetSceneObject(),
           .done = [this, storage] { return CarryingFull() || !storage || storage->IsEmpty(); },
           .state = [storage] { return Held(storage); },
           .patience = 900});
    }
  // The first list with a reachable errand wins, and distance matters only within a list: a far
  // crate to unload comes before a pile close by. The two waiting lists come last, so the bot
  // stands still only when there is nothing to carry.
  for (auto* list : {&unload, &toPlot, &takeOut, &fromPile, &waitToUnload, &waitForOutput})
    if (auto errand = Nearest(std::move(*list))) return errand;
  return std::nullopt;
}

std::optional<Autoplay::Errand> Autoplay::Paying() {
  // Goes to the station when the price is unknown, since only the panel there tells it, or when
  // the ledger covers it. With a known price out of reach this is skipped, and Gathering makes up
  // the difference.
  if (pickTooWeak_ && (!pickPrice_ || sight::Ledger(pickPrice_->first) >= pickPrice_->second))
    if (auto errand = PickStation()) return errand;
  // Only full coin piles are worth going to before paying; part-filled ones are left to Waiting,
  // when nothing else can be done.
  if (Wanted(ResourceType::CURRENCY))
    if (auto errand = TakeCoins(true)) return errand;
  std::vector<Errand> payable;
  for (Builder* builder : sight::Builders(*scene_)) {
    engine::Ref<InvestEntityData> cost = builder->InvestEntityData;
    // The bot sets out only when the whole remaining cost is covered. For 20 of one kind and 5 of
    // another, holding 20 and 4 is not enough.
    if (!LedgerCovers(cost.Get())) continue;
    engine::Ref<Builder> pad = *builder;
    payable.push_back({.what = Named("pay", builder->GetSceneObject()),
                       .place = builder->GetSceneObject(),
                       .done =
                           [cost, pad] {
                             // Ends when the pad is gone or switched off, when the cost is paid,
                             // or when the ledger has none left of what is owed, as more tapping
                             // could then pay nothing.
                             return !pad || !pad->IsActiveAndEnabled() ||
                                    sight::Owed(cost.Get()).empty() ||
                                    !LedgerHoldsAnyOwed(cost.Get());
                           },
                       .there =
                           [this] {
                             // Looked up afresh each frame, because the panel may not be up yet on
                             // arrival and may close during the visit.
                             engine::SceneObject* panel =
                                 sight::Shown(*scene_, "UIEntityBuildingInvestPanel");
                             engine::SceneObject* button =
                                 panel ? panel->FindInChildren("InvestButton") : nullptr;
                             // Once a tap is under way Tap is called each frame to carry it on; a
                             // new one is started only on every tenth frame.
                             if (button && (thumb_->Tapping() || phaseFrames_ % 10 == 0))
                               thumb_->Tap(*button);
                           },
                       .state = [cost] { return OwedText(cost.Get()); }});
  }
  return Nearest(std::move(payable));
}

std::optional<Autoplay::Errand> Autoplay::PickStation() {
  engine::SceneObject* station = sight::Station(*scene_);
  if (!station) return std::nullopt;
  // The level the panel offered when the bot came, to see the upgrade land.
  auto offered = std::make_shared<std::string>();
  // Whether the bot pressed "Upgrade" on this visit: the price leaving the ledger then means it
  // was paid, even before the panel shows the next level.
  auto pressed = std::make_shared<bool>(false);
  // done, there and state work together through the shared offered and pressed, and through the
  // members pickTooWeak_ and pickPrice_, which outlast the visit. there reads the panel and taps,
  // done judges by the ledger, and the price learnt here later feeds Shortfall.
  return Errand{.what = Named("upgrade the tool at", *station),
                .place = *station,
                .done =
                    [this, pressed] {
                      if (!pickTooWeak_) return true;
                      // Stays while the price is still unknown or can be paid. Past this test, the
                      // ledger holds less than the price.
                      if (!pickPrice_ || sight::Ledger(pickPrice_->first) >= pickPrice_->second)
                        return false;
                      // With a price of 50, falling from 60 to 10 after a press means it was paid.
                      // With no press, 10 only means too little: the visit ends, but the tool
                      // stays marked as weak and the price stays known, so the bot goes to gather
                      // the missing 40.
                      if (*pressed) {
                        pickTooWeak_ = false;
                        pickPrice_.reset();
                      }
                      return true;
                    },
                .there =
                    [this, offered, pressed] {
                      engine::SceneObject* panel =
                          sight::Shown(*scene_, "UIEntityUpgradeEquipmentPanel");
                      if (!panel) return;
                      const std::string level = sight::TextOf(*panel, "Level");
                      // The first level read is the one to compare with; it stays the same for the
                      // rest of the visit.
                      if (offered->empty()) *offered = level;
                      // The panel now offers another level, so the upgrade went through. The old
                      // price belongs to the old level and is dropped with the mark. This also
                      // catches the case where the ledger still holds more than the price after
                      // paying.
                      if (level != *offered) {
                        pickTooWeak_ = false;
                        pickPrice_.reset();
                        return;
                      }
                      const auto kind = KindNamed(sight::TextOf(*panel, "Resource"));
                      const std::string count = sight::TextOf(*panel, "Count");
                      // Until the panel shows a known kind and a count no price is stored, so done
                      // keeps the bot there, within its patience.
                      if (!kind || count.empty()) return;
                      pickPrice_ = {*kind, std::stoi(count)};
                      engine::SceneObject* button = panel->FindInChildren("UpgradeButton");
                      // No tap is made without the means to pay, so pressed is set only on a visit
                      // where the ledger covered the price.
                      if (button && sight::Ledger(*kind) >= pickPrice_->second &&
                          (thumb_->Tapping() || phaseFrames_ % 10 == 0)) {
                        thumb_->Tap(*button);
                        *pressed = true;
                      }
                    },
                .state = [offered] { return "offered " + *offered; },
                .patience = 300};
}

std::optional<Autoplay::Errand> Autoplay::TakeCoins(bool onlyFull) {
  std::vector<Errand> piles;
  for (StackRepresenter* pile : sight::CoinPiles(*scene_)) {
    // With onlyFull unset, part-filled piles are offered as well.
    if (onlyFull && !sight::CoinPileFull(*pile)) continue;
    engine::Ref<StackRepresenter> coins = *pile;
    piles.push_back({.what = Named("take coins at", pile->GetSceneObject()),
                     .place = pile->GetSceneObject(),
                     .done = [coins] { return !coins || sight::CoinsOn(*coins) == 0; },
                     .state =
                         [coins] {
                           return coins ? std::to_string(sight::CoinsOn(*coins)).append(" coins")
                                        : std::string("gone");
                         }});
  }
  return Nearest(std::move(piles));
}

std::optional<Autoplay::Errand> Autoplay::Gathering() {
  std::vector<Errand> sources;
  // Worked out once per kind: it looks at every builder.
  std::map<ResourceType, int32_t> shortfalls;
  for (const sight::Workable& source : sight::Workables(*scene_)) {
    const ResourceType kind = source.area->ResourceByHit.Type;
    // emplace leaves an existing entry alone, and fresh is true only for the first source of a
    // kind, so that one alone calls Shortfall.
    auto [shortfall, fresh] = shortfalls.emplace(kind, 0);
    if (fresh) shortfall->second = Shortfall(kind);
    if (shortfall->second <= 0) continue;
    // A kind that refused the tool is left out until PickStation clears the mark; sources of other
    // kinds can still be worked.
    if (pickTooWeak_ && kind == refusedKind_) continue;
    engine::Ref<ResourceArea> area = *source.area;
    // The start spot is named after its parent in the report, or after itself when it has none.
    const engine::Transform* root = source.start->GetTransform().Parent();
    sources.push_back({.what = Named("work", root ? root->GetSceneObject() : *source.start),
                       .place = *source.start,
                       .done =
                           [this, area, kind] {
                             if (!area || area->IsOutOfPlay()) return true;
                             // phaseFrames_ restarts on arrival, so only frames spent at the
                             // source count. The phase test is needed because done is also asked
                             // during the walk, when no hits are to be expected.
                             if (phase_ == Phase::There && phaseFrames_ > kRefusedFrames &&
                                 area->HittedTimes() == 0) {
                               // The swings land and do nothing: the tool is too weak.
                               pickTooWeak_ = true;
                               // Remembering the kind makes the next Gathering pass over such
                               // sources, while the mark sends Paying to the station to learn the
                               // price.
                               refusedKind_ = kind;
                               // Returning true ends the errand as done, so what was learnt here
                               // also counts as progress.
                               return true;
                             }
                             return false;
                           },
                       .state =
                           [area] {
                             if (!area) return std::string("gone");
                             return area->IsOutOfPlay()
                                        ? std::string("cleared")
                                        : std::to_string(area->HittedTimes()).append(" hits");
                           },
                       .patience = 60 * 20});
  }
  return Nearest(std::move(sources));
}

std::optional<Autoplay::Errand> Autoplay::Waiting() {
  // Reached only when there is nothing to carry, pay or gather, so now a pile with just a few
  // coins is worth the walk. If this gives nothing either, Choose lets the bot stand idle for a
  // moment.
  if (Wanted(ResourceType::CURRENCY)) return TakeCoins(false);
  return std::nullopt;
}
