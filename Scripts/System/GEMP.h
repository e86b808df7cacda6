#pragma once

#include <typeindex>
#include <vector>

#include "Scripts/Interfaces/EntityMessage.h"
#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Interfaces/IEventBase.h"

// The in-process event bus. Delivery is synchronous, depth-first and re-entrant; each delivery
// walks the listener list as it stood when it began, in subscription order. Listeners stay
// referenced until they remove themselves. A listener removed during a delivery still hears it,
// unless it was also freed (a plain object, such as a timer, goes at once), then it is passed over.
namespace GEMP {

// Subscribes every listener interface obj implements, its base classes' included. An object
// already subscribed is left as it is.
void AddAllInterfaceListeners(IEventBase* obj);
// Removes everything obj subscribed; nothing when it is not subscribed.
void RemoveAllInterfaceListeners(IEventBase* obj);

// The overload follows the static type of what the sender holds: an EntityMessage takes the
// entity route, anything else the global route.
void Emit(Events type, Payload* data = nullptr);
void Emit(Events type, Entity entity, Payload* data);
inline void Emit(GEMPBaseMessage& msg) {
  Emit(msg.MessageEvent(), &msg);
}
inline void Emit(EntityMessage& msg) {
  Emit(msg.MessageEvent(), msg.Entity, &msg);
}
inline void Emit(GEMPBaseMessage&& msg) {
  Emit(msg);
}
inline void Emit(EntityMessage&& msg) {
  Emit(msg);
}

// Clears every table, so each test starts from an empty bus.
void ResetForTests();
// The classes of the objects still subscribed, one entry per object, so a test can name a
// listener that never removed itself (the object itself may already be gone).
std::vector<std::type_index> ListenerTypesForTests();

}  // namespace GEMP
