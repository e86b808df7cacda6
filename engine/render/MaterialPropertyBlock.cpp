/*
 * Looks up and clears property values held in one map per value type, so the same id can hold both
 * a colour and a float.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {

// Points into the map itself: adding other ids keeps the pointer valid, Clear does not.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, int32_t id) {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const Color* MaterialPropertyBlock::FindColor(int32_t id) const {
  return Find(colors_, id);
}
const std::shared_ptr<const Texture>* MaterialPropertyBlock::FindTexture(int32_t id) const {
  return Find(textures_, id);
}
const float* MaterialPropertyBlock::FindFloat(int32_t id) const {
  return Find(floats_, id);
}
const glm::vec4* MaterialPropertyBlock::FindVector(int32_t id) const {
  return Find(vectors_, id);
}

void MaterialPropertyBlock::Clear() {
  colors_.clear();
  textures_.clear();
  floats_.clear();
  vectors_.clear();
}

}  // namespace engine
