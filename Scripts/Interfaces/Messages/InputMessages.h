/*
 * Carries input from the player, the stick and the buttons to their listeners. Records derived
 * from GEMPBaseMessage know their event, while those derived from Payload have no MessageEvent(),
 * so the event must be supplied apart from them. In the pointer and hold records, the Event field
 * names what the button is set up to raise, not the event of the record.
 */
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <utility>

#include "Scripts/Interfaces/EntityCustomData.h"
#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/InputType.h"
#include "Scripts/Interfaces/JoystickInputType.h"
#include "Scripts/Interfaces/PlayerInputType.h"
#include "engine/core/Ray.h"

// Player and interface input.

// Fields a constructor does not take stay zero.
class PlayerInput_Message : public Payload {
 public:
  PlayerInputType InputType = PlayerInputType::NONE;
  engine::Ray StartViewRay;
  engine::Ray DragViewRay;
  float DragLength = 0.0f;
  glm::vec2 Direction{};
  ::InputType CurrentInput = ::InputType::Touch;

  // The type of the middle argument alone separates this form from the next: a vec2 fills
  // Direction and leaves the rays at their defaults, a Ray fills StartViewRay and leaves Direction
  // zero.
  PlayerInput_Message(PlayerInputType inputType, glm::vec2 direction, ::InputType currentInput)
      : InputType(inputType), Direction(direction), CurrentInput(currentInput) {}
  PlayerInput_Message(PlayerInputType inputType, engine::Ray viewRay, ::InputType currentInput)
      : InputType(inputType), StartViewRay(viewRay), CurrentInput(currentInput) {}
  PlayerInput_Message(PlayerInputType inputType, engine::Ray viewRay, float dragLength,
                      engine::Ray dragViewRay, ::InputType currentInput)
      : InputType(inputType),
        StartViewRay(viewRay),
        DragViewRay(dragViewRay),
        DragLength(dragLength),
        CurrentInput(currentInput) {}
};

// The stick reports arrows and WASD in the same way as a finger, and nothing here tells the two
// apart.
class JoystickInput_Message : public GEMPBaseMessage {
 public:
  glm::vec2 Direction{};
  JoystickInputType Type = JoystickInputType::Start;

  JoystickInput_Message(JoystickInputType type, glm::vec2 direction)
      : GEMPBaseMessage(GEMP::Events::JoystickInput), Direction(direction), Type(type) {}
};

// Event is the button's configured event, Customdata the button's address.
class UIPointerDown_Message : public Payload {
 public:
  GEMP::Events Event;
  EntityCustomData Customdata;

  UIPointerDown_Message(GEMP::Events event, EntityCustomData customdata)
      : Event(event), Customdata(std::move(customdata)) {}
};

// Has the same fields as UIPointerDown_Message but is an unrelated type, so a handler has to cast
// to the one that belongs to its event.
class UIPointerUp_Message : public Payload {
 public:
  GEMP::Events Event;
  EntityCustomData Customdata;

  UIPointerUp_Message(GEMP::Events event, EntityCustomData customdata)
      : Event(event), Customdata(std::move(customdata)) {}
};

class UIHold_Message : public GEMPBaseMessage {
 public:
  // Differs from MessageEvent(), which is UIHold here whichever button is held.
  GEMP::Events Event;
  EntityCustomData Customdata;

  UIHold_Message(GEMP::Events event, EntityCustomData customdata)
      : GEMPBaseMessage(GEMP::Events::UIHold), Event(event), Customdata(std::move(customdata)) {}
};

// The button event travels with the button's EntityCustomData; this record is never sent.
class ButtonUpgradeObject_Clicked_Message : public GEMPBaseMessage {
 public:
  ButtonUpgradeObject_Clicked_Message()
      : GEMPBaseMessage(GEMP::Events::ButtonUpgradeObject_Clicked) {}
};
