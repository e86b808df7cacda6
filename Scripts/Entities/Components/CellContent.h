#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

// The 3D model a grid cell shows: the template `name` created under `parent`, at its origin,
// turning slowly about the up axis. Null (with the missing template's one error line naming
// `component` and `owner`) when there is no such template.
engine::SceneObject* CreateCellContent(const std::string& name, engine::SceneObject& parent,
                                       std::string_view component,
                                       const engine::SceneObject& owner);
