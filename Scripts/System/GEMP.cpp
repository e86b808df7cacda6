#include "Scripts/System/GEMP.h"

#include <array>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMPEvent.h"
#include "Scripts/System/IEntityRoute.h"
#include "Scripts/System/LogSystem.h"

namespace GEMP {

namespace {

// Binds obj's handler for one event when obj implements that event's interface.
using Binder = bool (*)(IEventBase* obj, GEMPHandler& out);

template <class Interface, void (Interface::*Method)(Payload*)>
bool Bind(IEventBase* obj, GEMPHandler& out) {
  auto* listener = dynamic_cast<Interface*>(obj);
  if (!listener) return false;
  out.target = listener;
  out.thunk = [](void* target, Payload* data) { (static_cast<Interface*>(target)->*Method)(data); };
  return true;
}

constexpr std::array<Binder, kEventCount> kBinders = {
#define GEMP_EVENT(event, interface) &Bind<I##interface, &I##interface::I_##event>,
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
};

struct Subscription {
  Events event;
  GEMPHandler handler;
};

struct Record {
  std::type_index type = typeid(void);
  std::vector<Subscription> subscriptions;
  // The kind the entity was filed under, so removal finds the same lists.
  bool isEntity = false;
  Entity entity{};
};

// A list that exists (was subscribed to at least once), as opposed to one never used.
struct EventSlot {
  bool exists = false;
  GEMPEvent listeners;
};

// The listener lists are constant-initialised, so a delivery reaches them without the
// initialisation guard (and call) of a function-local static.
struct Routes {
  std::array<EventSlot, kEventCount> eventList;
  std::array<std::array<EventSlot, kEventCount>, kEntityCount> entityEventList;
};
constinit Routes routes;

void ListenerDestroyed(const IEventBase* listener);

struct Tables {
  Tables() { IEventBase::SetDestroyedHook(&ListenerDestroyed); }
  ~Tables() { IEventBase::SetDestroyedHook(nullptr); }
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  std::unordered_map<const IEventBase*, Record> instanceMethods;
  // The handler targets of listeners removed while deliveries were under way, which still list
  // them, kept until the listener is freed or the deliveries are over.
  std::unordered_map<const IEventBase*, std::vector<const void*>> removedWhileWalking;
  // The events each listener class implements, found once per class.
  std::unordered_map<std::type_index, std::vector<Events>> interfaceMethods;
};

Tables& State() {
  static Tables tables;
  return tables;
}

const std::vector<Events>& EventsOf(IEventBase* obj) {
  auto& known = State().interfaceMethods;
  const std::type_index type = typeid(*obj);
  if (auto it = known.find(type); it != known.end()) return it->second;
  std::vector<Events> events;
  GEMPHandler unused;
  for (int e = 0; e < kEventCount; ++e)
    if (kBinders[e](obj, unused)) events.push_back(static_cast<Events>(e));
  return known.emplace(type, std::move(events)).first->second;
}

void ListenerDestroyed(const IEventBase* listener) {
  auto& removed = State().removedWhileWalking;
  if (removed.empty()) return;
  // Once no walk is under way nothing lists the removed listeners any more.
  if (!GEMPEvent::Walking()) {
    removed.clear();
    return;
  }
  const auto it = removed.find(listener);
  if (it == removed.end()) return;
  for (const void* target : it->second) GEMPEvent::TargetFreed(target);
  removed.erase(it);
}

// Noted only while a walk is under way, so removal outside deliveries costs nothing more.
void NoteRemovedWhileWalking(const IEventBase* obj, const Record& record) {
  if (!GEMPEvent::Walking()) return;
  std::vector<const void*>& targets = State().removedWhileWalking[obj];
  targets.clear();
  for (const Subscription& s : record.subscriptions) targets.push_back(s.handler.target);
}

bool ValidEntity(Entity entity) {
  const auto k = static_cast<int32_t>(entity);
  return k >= 0 && k < kEntityCount;
}

EventSlot& EntitySlot(Entity entity, Events event) {
  return routes.entityEventList[static_cast<size_t>(entity)][static_cast<size_t>(event)];
}

}  // namespace

void AddAllInterfaceListeners(IEventBase* obj) {
  if (!obj) return;
  Tables& tables = State();
  if (tables.instanceMethods.contains(obj)) return;
  Record record;
  record.type = typeid(*obj);
  if (const auto* route = dynamic_cast<const IEntityRoute*>(obj)) {
    record.entity = route->RouteEntity();
    record.isEntity = ValidEntity(record.entity);
  }
  for (Events event : EventsOf(obj)) {
    GEMPHandler handler;
    kBinders[static_cast<size_t>(event)](obj, handler);
    EventSlot& global = routes.eventList[static_cast<size_t>(event)];
    global.exists = true;
    global.listeners.AddListener(handler);
    if (record.isEntity) {
      EventSlot& entitySlot = EntitySlot(record.entity, event);
      entitySlot.exists = true;
      entitySlot.listeners.AddListener(handler);
    }
    record.subscriptions.push_back({event, handler});
  }
  tables.instanceMethods.emplace(obj, std::move(record));
}

void RemoveAllInterfaceListeners(IEventBase* obj) {
  Tables& tables = State();
  const auto it = tables.instanceMethods.find(obj);
  if (it == tables.instanceMethods.end()) return;
  const Record& record = it->second;
  for (const Subscription& s : record.subscriptions) {
    routes.eventList[static_cast<size_t>(s.event)].listeners.RemoveListener(s.handler);
    if (record.isEntity) EntitySlot(record.entity, s.event).listeners.RemoveListener(s.handler);
  }
  NoteRemovedWhileWalking(obj, record);
  tables.instanceMethods.erase(it);
}

void Emit(Events type, Payload* data) {
  const auto index = static_cast<size_t>(type);
  if (index >= static_cast<size_t>(kEventCount)) return;
  const EventSlot& slot = routes.eventList[index];
  if (!slot.exists) return;
  LogSystem::Log(type);
  slot.listeners.Invoke(data);
}

void Emit(Events type, Entity entity, Payload* data) {
  if (static_cast<size_t>(type) >= static_cast<size_t>(kEventCount) || !ValidEntity(entity)) return;
  const EventSlot& slot = EntitySlot(entity, type);
  if (!slot.exists) return;
  LogSystem::Log(type);
  slot.listeners.Invoke(data);
}

void ResetForTests() {
  Tables& tables = State();
  auto clear = [](EventSlot& slot) {
    slot.exists = false;
    slot.listeners.Clear();
  };
  for (EventSlot& slot : routes.eventList) clear(slot);
  for (auto& kind : routes.entityEventList)
    for (EventSlot& slot : kind) clear(slot);
  tables.instanceMethods.clear();
  tables.removedWhileWalking.clear();
}

std::vector<std::type_index> ListenerTypesForTests() {
  std::vector<std::type_index> types;
  for (const auto& [listener, record] : State().instanceMethods) types.push_back(record.type);
  return types;
}

}  // namespace GEMP
