/*
 * Builds the commands that change texts, colours, sprites, fills and grids of the interface. Most
 * records pass an entity, optional custom data and a fixed event to EntityMessage and then store
 * the new value; without custom data they address every entity of the kind. The scroll report and
 * the scroll-to-element record derive from Payload instead, so they have neither an address nor a
 * MessageEvent(). Strings and lists are taken by value and moved in, so a record owns them and
 * does not depend on the sender's copies.
 */
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/EntityMessage.h"
#include "engine/core/Color.h"
#include "engine/core/EnumEntries.h"

// Setters addressed to interface entities, and the scroll report.

namespace engine {
class Sprite;
}

// The element record of the interface grid.
class BaseDataEntity;

class UISetText_Message : public EntityMessage {
 public:
  std::string Text;

  UISetText_Message(GEMP::Entity entity, std::string text,
                    EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetText),
        Text(std::move(text)) {}
};

class UISetColor_Message : public EntityMessage {
 public:
  // Which colour of the entity to set; buttons keep one per state.
#define TYPE_COLOR_VALUES(X) \
  X(None, 0)                 \
  X(Text, 1)                 \
  X(Image, 2)                \
  X(Normal, 3)               \
  X(Disabled, 4)             \
  X(Highlighted, 5)          \
  X(Pressed, 6)
  // Passes friend where the enums at namespace scope pass inline, since this one is declared
  // inside a class, where a plain function would become a member. Other code names the type as
  // UISetColor_Message::TypeColor.
  ENGINE_NAMED_ENUM(friend, TypeColor, int32_t, TYPE_COLOR_VALUES)
#undef TYPE_COLOR_VALUES

  engine::Color Color;
  TypeColor ColorType = TypeColor::Normal;

  UISetColor_Message(GEMP::Entity entity, engine::Color color, TypeColor colorType,
                     EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetColor),
        Color(color),
        ColorType(colorType) {}
  // Lets a sender give an address without a colour type: a colour followed by EntityCustomData(2)
  // sets the Normal colour for custom id 2. Any other colour type needs the longer form.
  UISetColor_Message(GEMP::Entity entity, engine::Color color,
                     EntityCustomData customData = EntityCustomData())
      : UISetColor_Message(entity, color, TypeColor::Normal, std::move(customData)) {}
};

// Carries either a sprite name or a sprite; the other stays empty.
class UISetSprite_Message : public EntityMessage {
 public:
  std::string SpiteName;
  std::shared_ptr<const engine::Sprite> Sprite;

  // Chosen for string literals too, because they convert to std::string and not to a shared_ptr.
  UISetSprite_Message(GEMP::Entity entity, std::string spiteName,
                      EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetSprite),
        SpiteName(std::move(spiteName)) {}
  // Pass a typed pointer: a literal nullptr fits both constructors and does not compile. A typed
  // empty pointer leaves the name empty as well, so the record then names no sprite at all.
  UISetSprite_Message(GEMP::Entity entity, std::shared_ptr<const engine::Sprite> sprite,
                      EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetSprite),
        Sprite(std::move(sprite)) {}
};

class UISetInteractable_Message : public EntityMessage {
 public:
  bool Interactable = false;

  UISetInteractable_Message(GEMP::Entity entity, bool interactable,
                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetInteractable),
        Interactable(interactable) {}
};

class UISetNativeSize_Message : public EntityMessage {
 public:
  explicit UISetNativeSize_Message(GEMP::Entity entity,
                                   EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetNativeSize) {}
};

class UISetPosition_Message : public EntityMessage {
 public:
  // There is no local flag as in EntitySetPosition_Message, so the record leaves the meaning of
  // the coordinates to the receiver.
  glm::vec3 Position{};

  UISetPosition_Message(GEMP::Entity entity, glm::vec3 pos,
                        EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetPosition), Position(pos) {}
};

// Holds no coordinates, so the receiver has to obtain the mouse position itself when it handles
// the message.
class UISetMousePosition_Message : public EntityMessage {
 public:
  explicit UISetMousePosition_Message(GEMP::Entity entity,
                                      EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISetMousePosition) {}
};

class UITween_Message : public EntityMessage {
 public:
  bool Play = false;

  UITween_Message(GEMP::Entity entity, bool play, EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UITween), Play(play) {}
};

class UIFillAmount_Message : public EntityMessage {
 public:
  // Stored as given; the constructor does not clamp it.
  float FillAmount = 0.0f;
  // Set at once instead of animating toward it.
  bool Force = false;

  UIFillAmount_Message(GEMP::Entity entity, float fillAmount, bool force,
                       EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIFillAmount),
        FillAmount(fillAmount),
        Force(force) {}
};

// Names of loadable templates for the grid's cells, pages and page dots.
class UIGridInit_Message : public EntityMessage {
 public:
  std::string CellPrefabName;
  std::string PagePrefabName;
  std::string DotPrefabName;

  // The three names are all strings, so a swapped pair still compiles: keep the order cell, page,
  // dot.
  UIGridInit_Message(GEMP::Entity entity, std::string cellPrefabName, std::string pagePrefabName,
                     std::string dotPrefabName, EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridInit),
        CellPrefabName(std::move(cellPrefabName)),
        PagePrefabName(std::move(pagePrefabName)),
        DotPrefabName(std::move(dotPrefabName)) {}
};

class UIGridFill_Message : public EntityMessage {
 public:
  // Only the list belongs to the record. The elements are shared with the sender, so a later
  // change to one of them is visible to whoever still holds it.
  std::vector<std::shared_ptr<BaseDataEntity>> Elements;

  UIGridFill_Message(GEMP::Entity entity, std::vector<std::shared_ptr<BaseDataEntity>> elements,
                     EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridFill),
        Elements(std::move(elements)) {}
};

class UIGridSelectCell_Message : public EntityMessage {
 public:
  int32_t CellId = 0;

  // Two ids meet here: cellId picks the cell, the custom id picks the grid. With 4 and
  // EntityCustomData(1), cell 4 is selected in the grid with custom id 1; with 4 alone, in all
  // grids addressed by this entity kind.
  UIGridSelectCell_Message(GEMP::Entity entity, int32_t cellId,
                           EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridSelectCell),
        CellId(cellId) {}
};

// Opens either a list of cells or one cell: an empty list or an OpenedElement of -1 opens
// nothing.
class UIGridSetOpened_Message : public EntityMessage {
 public:
  std::vector<int32_t> OpenedElementsId;
  int32_t OpenedElement = -1;

  // OpenedElement keeps its -1 here, so only the list counts. Name the vector type when the list
  // is short: {3, 5} arrives here, but {3} prefers the number form below, and {} does too, as
  // element 0. An empty std::vector<int32_t> is what opens nothing.
  UIGridSetOpened_Message(GEMP::Entity entity, std::vector<int32_t> openedElementsId,
                          EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridSetOpened),
        OpenedElementsId(std::move(openedElementsId)) {}
  // Leaves the list empty, so a receiver can read both fields without knowing which constructor
  // was used.
  UIGridSetOpened_Message(GEMP::Entity entity, int32_t openedElement,
                          EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridSetOpened),
        OpenedElement(openedElement) {}
};

class UIGridScrollEnabled_Message : public EntityMessage {
 public:
  bool Enabled = false;

  UIGridScrollEnabled_Message(GEMP::Entity entity, bool enabled,
                              EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UIGridScrollEnabled),
        Enabled(enabled) {}
};

class UISimpleGridInit_Message : public EntityMessage {
 public:
  // One template name is enough here, while UIGridInit_Message also needs names for pages and
  // dots.
  std::string CellPrefab;

  UISimpleGridInit_Message(GEMP::Entity entity, std::string cellPrefab,
                           EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISimpleGridInit),
        CellPrefab(std::move(cellPrefab)) {}
};

class UISimpleGridFill_Message : public EntityMessage {
 public:
  // Plain names, unlike the shared element records that UIGridFill_Message carries, so nothing in
  // the list is tied to the sender.
  std::vector<std::string> ObjectNames;

  UISimpleGridFill_Message(GEMP::Entity entity, std::vector<std::string> objectNames,
                           EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::UISimpleGridFill),
        ObjectNames(std::move(objectNames)) {}
};

// Carries no address; the entity's handler acts only on an addressed entity record.
class UIEntityScrollToElement_Message : public Payload {};

class ScrollUpdate_Message : public Payload {
 public:
  glm::vec2 NewPosition{};
  // Tells listeners which scroll moved, as this record has no entity address to go by.
  int32_t ScrollId = 0;

  ScrollUpdate_Message(glm::vec2 newPosition, int32_t scrollId)
      : NewPosition(newPosition), ScrollId(scrollId) {}
};
