/*
 * Polls the storage behind an area each frame and compares its kind, count and limit with the
 * values last shown, passing only differences on to the image and the text. The first frame that
 * finds a storage writes both, because _shown is still false. The bubble is handled apart from
 * this and is set on every such frame.
 */
#include "Scripts/Components/Storage/UIStorageRepresenter.h"

#include <string>

#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIStorageRepresenter::Fields(engine::FieldVisitor& v) {
  v.Field("Text", Text);
  v.Field("Image", Image);
  v.Field("_representor", _representor);
  v.Field("_showMaxSize", _showMaxSize);
  v.Field("_hideOnEmpty", _hideOnEmpty);
  v.Field("_bubbleParent", _bubbleParent);
}

void UIStorageRepresenter::OnUpdate() {
  const InputOutputStorageRepresent* area = _representor.Get();
  const StorageBase* storage = area ? area->Storage() : nullptr;
  // Without a storage nothing is marked as shown, so the first full write still happens once one
  // appears.
  if (!storage) return;
  if (_hideOnEmpty)
    if (engine::SceneObject* bubble = _bubbleParent.Get()) bubble->SetActive(!storage->IsEmpty());
  const ResourceType type = area->HandleResource();
  const int32_t count = storage->ResourceCount();
  const int32_t maxSize = storage->MaxSize();
  // Without the _shown test, a storage that starts with kind NONE would match the default and its
  // sprite would not be set.
  if (!_shown || type != _shownType) ShowSprite(type);
  if (!_shown || count != _shownCount || maxSize != _shownMaxSize) ShowCount(count, maxSize);
  _shown = true;
}

void UIStorageRepresenter::ShowSprite(ResourceType type) {
  _shownType = type;
  engine::Image* image = Image.Get();
  const BaseDataScriptableObject* data = DataManager::BaseDataSO();
  if (!image || !data || !data->ResourceViewData) return;
  const auto& views = data->ResourceViewData->ResourceViews;
  const auto view = views.find(type);
  // A kind without a view passes null, so the previous kind's sprite is not left over the tray.
  image->SetSprite(view != views.end() && view->second ? view->second->Sptrite : nullptr);
}

void UIStorageRepresenter::ShowCount(int32_t count, int32_t maxSize) {
  _shownCount = count;
  _shownMaxSize = maxSize;
  engine::Text* text = Text.Get();
  if (!text) return;
  std::string shown = std::to_string(count);
  if (_showMaxSize) {
    shown += '/';
    shown += std::to_string(maxSize);
  }
  text->SetText(std::move(shown));
}
