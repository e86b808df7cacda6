#include "Scripts/System/GEMP.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMPEvent.h"
#include "Scripts/System/IEntityRoute.h"
#include "Scripts/System/LogSystem.h"

namespace GEMP {

namespace {

// What the bus does with one event's interface: find it in a listener, and call its handler on
// every listener of a list. A list holds its listeners as that interface, so a delivery makes
// one virtual call per listener and no cast.
template <class Interface, void (Interface::*Method)(Payload*)>
struct EventInterface {
  static void* Find(IEventBase* obj) { return dynamic_cast<Interface*>(obj); }
  // On a cache line of its own, like the walk it leads to.
  [[gnu::aligned(64)]] static void Deliver(const GEMPEvent& listeners, Payload* data) {
    listeners.Invoke(data, [](void* target, Payload* sent) {
      (static_cast<Interface*>(target)->*Method)(sent);
    });
  }
};

constexpr std::array<void* (*)(IEventBase*), kEventCount> kFinders = {
#define GEMP_EVENT(event, interface) &EventInterface<I##interface, &I##interface::I_##event>::Find,
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
};

constexpr std::array<void (*)(const GEMPEvent&, Payload*), kEventCount> kDeliverers = {
#define GEMP_EVENT(event, interface) \
  &EventInterface<I##interface, &I##interface::I_##event>::Deliver,
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
};

// Where objects of one layout keep an event's interface, counted in bytes from their IEventBase.
struct Binding {
  Events event;
  std::ptrdiff_t offset;
};

// What an object of one layout subscribes: the interfaces it implements and, for a presentation
// entity, where it keeps its route.
struct Layout {
  const std::type_info* type = nullptr;
  std::vector<Binding> bindings;
  std::optional<std::ptrdiff_t> route;
};

struct Record {
  const Layout* layout = nullptr;
  // The kind the entity was filed under, so removal finds the same lists.
  bool isEntity = false;
  Entity entity{};
};

// The listener lists are constant-initialised, so a delivery reaches them without the
// initialisation guard (and call) of a function-local static. An entity's row is padded to a
// power of two, so finding its list is a shift rather than a multiplication.
struct Routes {
  static constexpr size_t kRowLength = std::bit_ceil(static_cast<size_t>(kEventCount));
  std::array<GEMPEvent, kEventCount> eventList;
  std::array<std::array<GEMPEvent, kRowLength>, kEntityCount> entityEventList;
};
constinit Routes routes;

void ListenerDestroyed(const IEventBase* listener);

struct Tables {
  Tables() { IEventBase::SetDestroyedHook(&ListenerDestroyed); }
  ~Tables() { IEventBase::SetDestroyedHook(nullptr); }
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  std::unordered_map<const IEventBase*, Record> instanceMethods;
  // The listeners removed while deliveries under way still list them, kept until the listener
  // is freed or those deliveries are over.
  std::unordered_map<const IEventBase*, const Layout*> removedWhileListed;
  // Found once per layout, by the vtable pointer that identifies it; never cleared, as a
  // layout is a fact of the program.
  std::unordered_map<const void*, Layout> layouts;
};

Tables& State() {
  static Tables tables;
  return tables;
}

// The vtable pointer of obj's IEventBase part. It tells apart everything that moves an object's
// interfaces: the class and, while a base class is being built or torn down, which part runs
// (such phases have vtables of their own). So the offsets the casts find for one object hold
// for every object with the same pointer, and a class is cast once, not once per subscription.
const void* LayoutKey(const IEventBase* obj) {
  static_assert(sizeof(IEventBase) == sizeof(void*), "IEventBase holds its vtable pointer only");
  const void* key = nullptr;
  std::memcpy(static_cast<void*>(&key), static_cast<const void*>(obj), sizeof key);
  return key;
}

std::ptrdiff_t OffsetOf(const void* part, const IEventBase* obj) {
  return static_cast<const char*>(part) - reinterpret_cast<const char*>(obj);
}

template <class Part>
Part* At(IEventBase* obj, std::ptrdiff_t offset) {
  return reinterpret_cast<Part*>(reinterpret_cast<char*>(obj) + offset);
}

Layout FindLayout(IEventBase* obj) {
  Layout layout;
  layout.type = &typeid(*obj);
  for (int e = 0; e < kEventCount; ++e)
    if (const void* part = kFinders[e](obj))
      layout.bindings.push_back({static_cast<Events>(e), OffsetOf(part, obj)});
  if (const auto* route = dynamic_cast<const IEntityRoute*>(obj))
    layout.route = OffsetOf(route, obj);
  return layout;
}

const Layout& LayoutOf(IEventBase* obj) {
  auto& layouts = State().layouts;
  const void* const key = LayoutKey(obj);
  if (const auto it = layouts.find(key); it != layouts.end()) return it->second;
  return layouts.emplace(key, FindLayout(obj)).first->second;
}

void PassOverFreed(IEventBase* listener, const Layout& layout) {
  for (const Binding& binding : layout.bindings)
    GEMPEvent::TargetFreed(At<void>(listener, binding.offset));
}

void ListenerDestroyed(const IEventBase* listener) {
  auto& removed = State().removedWhileListed;
  if (removed.empty()) return;
  // Once those deliveries are over nothing lists the removed listeners any more.
  if (!GEMPEvent::ReplacedArraysHeld()) {
    removed.clear();
    return;
  }
  const auto it = removed.find(listener);
  if (it == removed.end()) return;
  // Only the address is used from here on, to find the entries that still list it.
  PassOverFreed(const_cast<IEventBase*>(listener), *it->second);
  removed.erase(it);
}

bool ValidEntity(Entity entity) {
  const auto k = static_cast<int32_t>(entity);
  return k >= 0 && k < kEntityCount;
}

GEMPEvent& EntityList(Entity entity, Events event) {
  return routes.entityEventList[static_cast<size_t>(entity)][static_cast<size_t>(event)];
}

void Deliver(Events type, const GEMPEvent& listeners, Payload* data) {
  // Written only above the fixed threshold, so at that threshold the test is compiled away.
  if (listeners.Exists()) LogSystem::Log(type);
  kDeliverers[static_cast<size_t>(type)](listeners, data);
}

}  // namespace

void AddAllInterfaceListeners(IEventBase* obj) {
  if (!obj) return;
  const Layout& layout = LayoutOf(obj);
  const auto [it, added] = State().instanceMethods.try_emplace(obj);
  if (!added) return;
  Record& record = it->second;
  record.layout = &layout;
  if (layout.route) {
    record.entity = At<const IEntityRoute>(obj, *layout.route)->RouteEntity();
    record.isEntity = ValidEntity(record.entity);
  }
  for (const Binding& binding : layout.bindings) {
    void* const target = At<void>(obj, binding.offset);
    routes.eventList[static_cast<size_t>(binding.event)].AddListener(target);
    if (record.isEntity) EntityList(record.entity, binding.event).AddListener(target);
  }
}

void RemoveAllInterfaceListeners(IEventBase* obj) {
  Tables& tables = State();
  const auto it = tables.instanceMethods.find(obj);
  if (it == tables.instanceMethods.end()) return;
  const Record record = it->second;
  tables.instanceMethods.erase(it);
  for (const Binding& binding : record.layout->bindings) {
    const void* const target = At<void>(obj, binding.offset);
    routes.eventList[static_cast<size_t>(binding.event)].RemoveListener(target);
    if (record.isEntity) EntityList(record.entity, binding.event).RemoveListener(target);
  }
  // Noted only while deliveries may still list it, so removal outside them costs nothing more.
  if (GEMPEvent::ReplacedArraysHeld()) tables.removedWhileListed[obj] = record.layout;
}

[[gnu::aligned(64)]] void Emit(Events type, Payload* data) {
  const auto index = static_cast<size_t>(type);
  if (index >= static_cast<size_t>(kEventCount)) return;
  Deliver(type, routes.eventList[index], data);
}

[[gnu::aligned(64)]] void Emit(Events type, Entity entity, Payload* data) {
  if (static_cast<size_t>(type) >= static_cast<size_t>(kEventCount) || !ValidEntity(entity)) return;
  Deliver(type, EntityList(entity, type), data);
}

void ResetForTests() {
  Tables& tables = State();
  for (GEMPEvent& listeners : routes.eventList) listeners.Clear();
  for (auto& kind : routes.entityEventList)
    for (GEMPEvent& listeners : kind) listeners.Clear();
  tables.instanceMethods.clear();
  tables.removedWhileListed.clear();
}

std::vector<std::type_index> ListenerTypesForTests() {
  std::vector<std::type_index> types;
  for (const auto& [listener, record] : State().instanceMethods)
    types.emplace_back(*record.layout->type);
  return types;
}

}  // namespace GEMP
