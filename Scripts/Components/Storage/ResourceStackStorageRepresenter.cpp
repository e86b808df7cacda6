/*
 * Adds a storage reference to the base fields and sets the starting heights of that storage's
 * items.
 */
#include "Scripts/Components/Storage/ResourceStackStorageRepresenter.h"

#include "engine/assets/FieldVisitor.h"

void ResourceStackStorageRepresenter::Fields(engine::FieldVisitor& v) {
  StorageRepresenter::Fields(v);
  v.Field("_storage", _storage);
}

void ResourceStackStorageRepresenter::OnStart() {
  const StorageBase* storage = _storage.Get();
  if (!storage) return;
  const auto& items = storage->CurrentResourceList;
  // Item 2 starts at 0.25 + 0.4 * 2 = 1.05.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Item)
      items[i].Item->SetViewPosition(glm::vec3(0.0f, 0.25f + 0.4f * static_cast<float>(i), 0.0f));
}
