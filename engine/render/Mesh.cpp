/*
 * Supplies meshes by two routes: a primitive looked up by name, or a prop file read as JSON and
 * handed to PropMesh.
 */
#include "engine/render/Mesh.h"

#include "engine/render/JsonAssetFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/PropMesh.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::LoadBuiltInAsset(std::string_view name) {
  return Primitives::Find(name);
}

// Props load no further assets here, so the database goes unused.
std::shared_ptr<Mesh> Mesh::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                      std::string& error) {
  const std::optional<nlohmann::json> document = JsonAssetFile::Read(file, error);
  if (!document) return nullptr;
  return PropMesh::Read(*document, file.stem().string(), error);
}

}  // namespace engine
