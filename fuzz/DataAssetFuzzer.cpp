// Reads every input as each JSON asset kind the game loads by name, other than templates: the
// base data "Data" and its eight tables (prepared as the game prepares them), the text asset
// "data"'s record, animator controllers, audio mixers and prop meshes. Asset names in the data
// load the shipped assets.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ErrorLine.h"
#include "Scripts/Manager/BaseDataObject.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAssetFile.h"
#include "engine/assets/JsonText.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/render/PropMesh.h"

namespace {

engine::AssetDatabase& Assets() {
  static engine::AssetDatabase assets(SALTMERE_SOURCE_ASSETS);
  return assets;
}

template <class T>
void ReadDataAsset(std::string_view text) {
  T asset;
  std::string error;
  const bool read = engine::DataAssetFile::Parse(
      Assets(), text, "fuzz", [&asset](engine::FieldVisitor& v) { asset.Fields(v); }, error);
  if (!read || !asset.PrepareData(error)) fuzz::CheckErrorLine(error);
}

void ReadOtherAssets(std::string_view text) {
  std::string error;
  BaseDataObject record;
  if (!BaseDataObject::Parse(text, record, error)) fuzz::CheckErrorLine(error);
  error.clear();
  if (!engine::AnimatorControllerParser::Parse(text, error)) fuzz::CheckErrorLine(error);
  error.clear();
  if (!engine::AudioMixer::Parse("fuzz", text, error)) fuzz::CheckErrorLine(error);
  error.clear();
  nlohmann::json document;
  if (!engine::JsonText::Parse(text, document, error) ||
      !engine::PropMesh::Read(document, "fuzz", error))
    fuzz::CheckErrorLine(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadDataAsset<BaseDataScriptableObject>(text);
  ReadDataAsset<CollectableResourceData>(text);
  ReadDataAsset<ResourceExchangeData>(text);
  ReadDataAsset<DroppingResourceData>(text);
  ReadDataAsset<ResourceViewData>(text);
  ReadDataAsset<EnemyData>(text);
  ReadDataAsset<PlayerBaseData>(text);
  ReadDataAsset<CrystalProgressionViewData>(text);
  ReadDataAsset<EquipmentViewData>(text);
  ReadOtherAssets(text);
  return 0;
}
