#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ResourceStackStorageRepresenter;
class StorageBase;

// Turns a pile placed in the scene into its storage's contents: every GroundResourceElement on
// the object or below it, in order, becomes an item whose model is the element's own object,
// kept in a cell made where the element lies.
//
// The cell is an object of its own beside the element rather than the element itself: the
// element leaves with its item, and the items left in the pile must not follow it to the
// player; and a pile loaded from the progress record replaces the elements by new models,
// which still need the places the elements marked.
class GarbageStackIniter : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<StorageBase> _storage;
  engine::Ref<ResourceStackStorageRepresenter> _representer;
};
