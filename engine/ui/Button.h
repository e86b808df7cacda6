#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pressable interface element. Its state colour tints the target graphic (the Image, else the
// Text, on the same object); the renderer reads it from CurrentColor(). A click, a press and a
// release on this same element while it is interactable, calls the click listeners.
class Button : public Component, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Fields(FieldVisitor& v);
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
  };

  using ClickListener = std::function<void()>;
  using ListenerId = int;

  Button() = default;

  void Fields(FieldVisitor& v) override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  // Selection belongs to navigation (keys, gamepad); the pointer never selects.
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }

  State CurrentState() const;
  Color CurrentColor() const;
  // The Image on this object, else its Text; null when it has neither.
  Component* TargetGraphic() const;

  ListenerId AddClickListener(ClickListener listener);
  void RemoveClickListener(ListenerId id);
  void RemoveAllClickListeners() { listeners_.clear(); }
  // What a click does, without the pointer; nothing while not interactable.
  void Press();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  bool interactable_ = true;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool clickArmed_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
  std::vector<std::pair<ListenerId, ClickListener>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace engine
