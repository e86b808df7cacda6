#include "engine/render/GlesRenderBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlesMeshCache.h"
#include "engine/render/GlesProgram.h"
#include "engine/render/GlesSampleResolve.h"
#include "engine/render/GlesShaders.h"
#include "engine/render/GlesTextureCache.h"
#include "engine/render/ShadowFrustum.h"

namespace engine {

namespace {

using namespace gles_shaders;

// How far behind the view, towards the light, shadow casters are still caught.
constexpr float kCasterReach = 60.0f;
// Caches let go of what nobody holds any more this often, in frames.
constexpr int kPruneInterval = 300;
constexpr GLenum kShadowUnit = GL_TEXTURE1;

// Whether any of the box may be seen: false only when all eight corners lie beyond one plane of
// the view volume (clip space), so a box across a corner of the view is kept.
bool MayBeSeen(const glm::mat4& modelViewProjection, glm::vec3 low, glm::vec3 high) {
  int beyond[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 c = modelViewProjection * glm::vec4((corner & 1) ? high.x : low.x,
                                                        (corner & 2) ? high.y : low.y,
                                                        (corner & 4) ? high.z : low.z, 1.0f);
    beyond[0] += c.x < -c.w;
    beyond[1] += c.x > c.w;
    beyond[2] += c.y < -c.w;
    beyond[3] += c.y > c.w;
    beyond[4] += c.z < -c.w;
    beyond[5] += c.z > c.w;
  }
  return std::none_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
}

struct InstanceData {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 extra;
};

// A run of instances of one mesh (and texture): `item` is the first of them in the frame's list.
struct Group {
  size_t item;
  size_t first;
  GLsizei count;
};

uintptr_t Address(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}

bool IndicesFit(const std::vector<uint32_t>& indices, size_t vertexCount) {
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(),
                     [vertexCount](uint32_t i) { return i < vertexCount; });
}

void SetInstanceAttributes(size_t firstInstance) {
  const size_t base = firstInstance * sizeof(InstanceData);
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  auto pointer = [&](unsigned slot, size_t offset) {
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offset));
  };
  for (unsigned column = 0; column < 4; ++column)
    pointer(kInstanceModel + column, column * sizeof(glm::vec4));
  pointer(kInstanceColor, offsetof(InstanceData, color));
  pointer(kInstanceExtra, offsetof(InstanceData, extra));
}

template <class V>
void SetStreamAttributes();

template <>
void SetStreamAttributes<Vertex>() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

template <>
void SetStreamAttributes<UiVertex>() {
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
}

// Vertices rebuilt every frame, streamed through one pair of buffers per layout.
template <class V>
struct Stream {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  // Consecutive draws that need the same state are joined into one.
  std::vector<V> vertices;
  std::vector<uint32_t> indices;

  void Create() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetStreamAttributes<V>();
    glBindVertexArray(0);
  }
  void Destroy() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
  }
  void Append(const std::vector<V>& more, const std::vector<uint32_t>& moreIndices) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), more.begin(), more.end());
    for (uint32_t i : moreIndices) indices.push_back(base + i);
  }
  // Draws what was appended and starts over.
  void Flush(RenderStats& stats) {
    if (!indices.empty()) {
      glBindVertexArray(vertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)),
                   vertices.data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                   GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(indices.size() / 3);
    }
    vertices.clear();
    indices.clear();
  }
};

void UseStraightAlpha() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    UseStraightAlpha();
}

// Rectangles come from layout code; anything outside the int range (or not a number) must not
// reach the float-to-int conversion.
GLint Pixels(float value) {
  constexpr float kLimit = 1 << 24;
  return std::isnan(value) ? 0 : static_cast<GLint>(std::clamp(value, -kLimit, kLimit));
}

void SetClip(const std::optional<glm::vec4>& clip) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const GLint x0 = Pixels(std::floor(clip->x));
  const GLint y0 = Pixels(std::floor(clip->y));
  const GLint x1 = Pixels(std::ceil(clip->x + clip->z));
  const GLint y1 = Pixels(std::ceil(clip->y + clip->w));
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Straight down when the frame gives no direction at all.
glm::vec3 LightDirection(const RenderLight& light) {
  const float length = glm::length(light.direction);
  return length > 1e-6f ? light.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
}

// Screen pixels from the bottom left, z dropped.
glm::mat4 PixelProjection(glm::ivec2 viewport) {
  glm::mat4 projection = glm::orthoRH_NO(0.0f, static_cast<float>(viewport.x), 0.0f,
                                         static_cast<float>(viewport.y), -1.0f, 1.0f);
  projection[2][2] = 0.0f;
  return projection;
}

}  // namespace

struct GlesRenderBackend::State {
  GlesMeshCache meshes;
  GlesTextureCache textures;
  // Lit with a texture, and without one (no fetch of a white texel for every pixel).
  GlesProgram lit;
  GlesProgram litPlain;
  GlesProgram shadow;
  GlesProgram outline;
  GlesProgram silhouette;
  GlesProgram unlit;
  GLuint instanceBuffer = 0;
  GLuint shadowFramebuffer = 0;
  GLuint shadowMap = 0;
  int shadowMapSize = 0;
  bool shadowMapBroken = false;
  Stream<Vertex> world;
  Stream<UiVertex> ui;
  std::vector<InstanceData> instances;
  std::vector<Group> opaque;
  std::vector<Group> opaquePlain;
  std::vector<Group> casters;
  std::vector<Group> outlines;
  std::vector<Group> silhouettes;
  std::vector<size_t> order;
  int framesSincePrune = 0;
  bool reportedBadGeometry = false;

  State() {
    lit.Build("lit", kLitVertex, std::string(kTexturedDefine) + std::string(kLitFragment));
    litPlain.Build("lit untextured", kLitVertex, kLitFragment);
    shadow.Build("shadow", kShadowVertex, kShadowFragment);
    outline.Build("outline", kOutlineVertex, kOutlineFragment);
    silhouette.Build("silhouette", kSilhouetteVertex, kOutlineFragment);
    unlit.Build("unlit", kUnlitVertex, kUnlitFragment);
    glGenBuffers(1, &instanceBuffer);
    world.Create();
    ui.Create();
    for (const GlesProgram* p : {&lit, &unlit}) {
      glUseProgram(p->Id());
      glUniform1i(p->Uniform("uTexture"), 0);
    }
    for (const GlesProgram* p : {&lit, &litPlain}) {
      glUseProgram(p->Id());
      glUniform1i(p->Uniform("uShadowMap"), 1);
    }
    glUseProgram(0);
  }
  ~State() {
    glDeleteBuffers(1, &instanceBuffer);
    world.Destroy();
    ui.Destroy();
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowMap) glDeleteTextures(1, &shadowMap);
  }

  // A shadow map of `size` texels a side, made anew when the size changes.
  bool EnsureShadowMap(int size);
  // The lowest and highest world y of the opaque meshes, one cache look-up per group.
  glm::vec2 DrawnHeights(const std::vector<MeshInstance>& items);
  // The lit pass draws only what may be seen from viewProjection; shadow casters all stay, as
  // one out of view may still throw its shadow into it.
  void BuildGroups(const RenderFrame& frame, const glm::mat4& viewProjection);
  template <class Item>
  void DrawGroups(const std::vector<Item>& items, const std::vector<Group>& groups, bool textured,
                  RenderStats& stats);
  void DrawShadowMap(const std::vector<MeshInstance>& items, const glm::mat4& lightViewProjection,
                     RenderStats& stats);
  // Makes a lit program current with the frame's view, light and shadow map.
  void UseLit(const GlesProgram& program, const RenderLight& light, const glm::mat4& viewProjection,
              const glm::mat4& lightViewProjection, bool shadows);
  void DrawLit(const RenderFrame& frame, const glm::mat4& viewProjection,
               const glm::mat4& lightViewProjection, bool shadows, RenderStats& stats);
  // After the lit pass: each silhouette mesh where the depth buffer holds something nearer.
  void DrawSilhouettes(const RenderFrame& frame, const glm::mat4& viewProjection,
                       RenderStats& stats);
  void DrawWorldGeometry(const std::vector<WorldGeometry>& items, RenderStats& stats);
  void DrawUi(const std::vector<UiBatch>& batches, bool worldSpace, RenderStats& stats);
  void ReportBadGeometry(const char* what);
};

bool GlesRenderBackend::State::EnsureShadowMap(int size) {
  if (shadowMapBroken) return false;
  if (shadowMap && size == shadowMapSize) return true;
  if (!shadowMap) glGenTextures(1, &shadowMap);
  shadowMapSize = size;
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (!shadowFramebuffer) glGenFramebuffers(1, &shadowFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("the shadow map cannot be drawn into on this GPU; drawing without shadows");
    shadowMapBroken = true;
  }
  return !shadowMapBroken;
}

void GlesRenderBackend::State::BuildGroups(const RenderFrame& frame,
                                           const glm::mat4& viewProjection) {
  instances.clear();
  opaque.clear();
  opaquePlain.clear();
  casters.clear();
  outlines.clear();
  silhouettes.clear();
  auto group = [this](const auto& items, auto include, auto keyOf, auto instanceOf,
                      std::vector<Group>& groups) {
    order.clear();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].mesh && include(items[i])) order.push_back(i);
    // Stable, so instances of a group keep the order they were submitted in.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keyOf(items[a]) < keyOf(items[b]); });
    for (size_t i : order) {
      if (groups.empty() || keyOf(items[groups.back().item]) != keyOf(items[i]))
        groups.push_back({i, instances.size(), 0});
      instances.push_back(instanceOf(items[i]));
      ++groups.back().count;
    }
  };
  const auto always = [](const auto&) { return true; };
  const auto byMesh = [](const auto& item) {
    return std::pair(Address(item.mesh.get()), uintptr_t{0});
  };
  const auto meshInstance = [](const MeshInstance& m) {
    return InstanceData{m.model, m.color, glm::vec4(0.0f)};
  };
  const auto byMeshAndTexture = [](const MeshInstance& m) {
    return std::pair(Address(m.mesh.get()), Address(m.texture.Key()));
  };
  const auto seen = [&](const MeshInstance& m) {
    const GlesMesh* gpu = meshes.Get(m.mesh);
    return gpu && MayBeSeen(viewProjection * m.model, gpu->low, gpu->high);
  };
  group(
      frame.meshes, [&](const MeshInstance& m) { return !m.texture.Empty() && seen(m); },
      byMeshAndTexture, meshInstance, opaque);
  group(
      frame.meshes, [&](const MeshInstance& m) { return m.texture.Empty() && seen(m); }, byMesh,
      meshInstance, opaquePlain);
  group(
      frame.meshes, [](const MeshInstance& m) { return m.castShadows; }, byMesh, meshInstance,
      casters);
  group(
      frame.outlines, always, byMesh,
      [](const OutlineInstance& o) {
        return InstanceData{o.model, o.color, glm::vec4(o.width, 0.0f, 0.0f, 0.0f)};
      },
      outlines);
  group(
      frame.silhouettes, always, byMesh,
      [](const OutlineInstance& o) {
        return InstanceData{o.model, o.color, glm::vec4(o.width, 0.0f, 0.0f, 0.0f)};
      },
      silhouettes);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
               instances.data(), GL_STREAM_DRAW);
}

glm::vec2 GlesRenderBackend::State::DrawnHeights(const std::vector<MeshInstance>& items) {
  glm::vec2 heights(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (const std::vector<Group>* groups : {&opaque, &opaquePlain}) {
    for (const Group& g : *groups) {
      const GlesMesh* gpu = meshes.Get(items[g.item].mesh);
      if (!gpu) continue;
      const glm::vec3 centre = (gpu->low + gpu->high) * 0.5f;
      const glm::vec3 half = (gpu->high - gpu->low) * 0.5f;
      for (size_t i = g.first; i < g.first + static_cast<size_t>(g.count); ++i) {
        // The box's vertical reach under the model matrix: centre's height plus each half-axis's.
        const glm::mat4& model = instances[i].model;
        const float y = (model * glm::vec4(centre, 1.0f)).y;
        const float reach = std::abs(model[0][1]) * half.x + std::abs(model[1][1]) * half.y +
                            std::abs(model[2][1]) * half.z;
        heights = {std::min(heights.x, y - reach), std::max(heights.y, y + reach)};
      }
    }
  }
  return heights.x <= heights.y ? heights : ShadowFrustum::kAllHeights;
}

template <class Item>
void GlesRenderBackend::State::DrawGroups(const std::vector<Item>& items,
                                          const std::vector<Group>& groups, bool textured,
                                          RenderStats& stats) {
  for (const Group& g : groups) {
    const Item& first = items[g.item];
    const GlesMesh* gpu = meshes.Get(first.mesh);
    if (!gpu) continue;
    if constexpr (requires { first.texture; }) {
      if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(first.texture));
      }
    }
    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    SetInstanceAttributes(g.first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, g.count);
    ++stats.drawCalls;
    stats.triangles += gpu->indexCount / 3 * g.count;
  }
}

void GlesRenderBackend::State::DrawShadowMap(const std::vector<MeshInstance>& items,
                                             const glm::mat4& lightViewProjection,
                                             RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glViewport(0, 0, shadowMapSize, shadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides cast, so open meshes (planes) shadow too; the offset keeps surfaces off themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4.0f);
  glUseProgram(shadow.Id());
  glUniformMatrix4fv(shadow.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  DrawGroups(items, casters, false, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlesRenderBackend::State::UseLit(const GlesProgram& program, const RenderLight& light,
                                      const glm::mat4& viewProjection,
                                      const glm::mat4& lightViewProjection, bool shadows) {
  glUseProgram(program.Id());
  // One texel in world units, read off the light's projection.
  const float radius =
      1.0f / glm::length(glm::vec3(lightViewProjection[0][0], lightViewProjection[1][0],
                                   lightViewProjection[2][0]));
  const float texelWorld = 2.0f * radius / static_cast<float>(std::max(shadowMapSize, 1));
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  glUniform1f(program.Uniform("uNormalOffset"), texelWorld * 1.5f);
  glUniform1f(program.Uniform("uShadowsOn"), shadows ? 1.0f : 0.0f);
  const float texel = 1.0f / static_cast<float>(std::max(shadowMapSize, 1));
  glUniform2f(program.Uniform("uShadowTexel"), texel, texel);
  const glm::vec3 direction = LightDirection(light);
  glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
  const glm::vec3 color = light.color * light.intensity;
  glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(color));
  glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(light.ambient));
}

void GlesRenderBackend::State::DrawLit(const RenderFrame& frame, const glm::mat4& viewProjection,
                                       const glm::mat4& lightViewProjection, bool shadows,
                                       RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  // The camera looks down +z (left-handed), so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);

  // Outlines first: the meshes then cover all of them but the rim.
  glCullFace(GL_FRONT);
  glUseProgram(outline.Id());
  glUniformMatrix4fv(outline.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  DrawGroups(frame.outlines, outlines, false, stats);

  glCullFace(GL_BACK);
  glActiveTexture(kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap : 0);
  UseLit(litPlain, frame.light, viewProjection, lightViewProjection, shadows);
  DrawGroups(frame.meshes, opaquePlain, false, stats);
  UseLit(lit, frame.light, viewProjection, lightViewProjection, shadows);
  DrawGroups(frame.meshes, opaque, true, stats);
  glActiveTexture(kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_CULL_FACE);
}

// Depth reversed and not written, so only the hidden parts show, blended over whatever hides
// them; pulled toward the camera, so the character's own parts (a cap over the head) do not.
void GlesRenderBackend::State::DrawSilhouettes(const RenderFrame& frame,
                                               const glm::mat4& viewProjection,
                                               RenderStats& stats) {
  if (silhouettes.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glUseProgram(silhouette.Id());
  glUniformMatrix4fv(silhouette.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  const glm::vec3 camera = frame.view ? frame.view->position : glm::vec3(0.0f);
  glUniform3fv(silhouette.Uniform("uCameraPosition"), 1, glm::value_ptr(camera));
  DrawGroups(frame.silhouettes, silhouettes, false, stats);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlesRenderBackend::State::ReportBadGeometry(const char* what) {
  if (reportedBadGeometry) return;
  reportedBadGeometry = true;
  Log::Error(std::string(what) + " with indices that are not whole triangles of its vertices " +
             "was skipped (reported once)");
}

void GlesRenderBackend::State::DrawWorldGeometry(const std::vector<WorldGeometry>& items,
                                                 RenderStats& stats) {
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  const WorldGeometry* pending = nullptr;
  auto flush = [&] {
    if (!pending) return;
    if (pending->depthTest)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    SetBlend(pending->blend);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(pending->texture));
    world.Flush(stats);
    pending = nullptr;
  };
  for (const WorldGeometry& item : items) {
    if (!IndicesFit(item.indices, item.vertices.size())) {
      ReportBadGeometry("world geometry");
      continue;
    }
    if (item.indices.empty()) continue;
    if (pending && (pending->texture.Key() != item.texture.Key() || pending->blend != item.blend ||
                    pending->depthTest != item.depthTest))
      flush();
    if (!pending) pending = &item;
    world.Append(item.vertices, item.indices);
  }
  flush();
  glDepthMask(GL_TRUE);
}

void GlesRenderBackend::State::DrawUi(const std::vector<UiBatch>& batches, bool worldSpace,
                                      RenderStats& stats) {
  glEnable(GL_BLEND);
  UseStraightAlpha();
  glDepthMask(GL_FALSE);
  if (worldSpace)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  const UiBatch* pending = nullptr;
  auto flush = [&] {
    if (!pending) return;
    SetClip(pending->clip);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(pending->texture));
    ui.Flush(stats);
    pending = nullptr;
  };
  for (const UiBatch& batch : batches) {
    if (batch.worldSpace != worldSpace || batch.indices.empty()) continue;
    if (!IndicesFit(batch.indices, batch.vertices.size())) {
      ReportBadGeometry("an interface batch");
      continue;
    }
    if (pending && (pending->texture.Key() != batch.texture.Key() || pending->clip != batch.clip))
      flush();
    if (!pending) pending = &batch;
    ui.Append(batch.vertices, batch.indices);
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

GlesRenderBackend::GlesRenderBackend() : state_(std::make_unique<State>()) {}

GlesRenderBackend::~GlesRenderBackend() = default;

void GlesRenderBackend::Draw(const RenderFrame& frame) {
  State& s = *state_;
  stats_ = {};
  viewport_ = frame.viewport;
  if (viewport_.x <= 0 || viewport_.y <= 0) return;
  // Whatever the caller drew into (the window, or a screenshot's framebuffer) gets the frame.
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);

  const glm::mat4 viewProjection =
      frame.view ? frame.view->projection * frame.view->view : glm::mat4(1.0f);
  s.BuildGroups(frame, viewProjection);
  glm::mat4 lightViewProjection{1.0f};
  bool shadows = false;
  if (frame.view) {
    // Without shadows the lit pass never reads the light's projection.
    if (frame.light.shadows && !s.casters.empty()) {
      const glm::vec2 heights = s.DrawnHeights(frame.meshes);
      const int mapSize = ShadowFrustum::MapSize(viewProjection, kShadowDistance, heights,
                                                 kShadowTexel, kLargestShadowMap);
      lightViewProjection = ShadowFrustum::Fit(viewProjection, LightDirection(frame.light),
                                               kShadowDistance, kCasterReach, mapSize, heights);
      shadows = s.EnsureShadowMap(mapSize);
    }
    if (shadows) s.DrawShadowMap(frame.meshes, lightViewProjection, stats_);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, viewport_.x, viewport_.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const glm::vec4 clear = frame.view ? frame.view->clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (frame.view) {
    s.DrawLit(frame, viewProjection, lightViewProjection, shadows, stats_);
    s.DrawSilhouettes(frame, viewProjection, stats_);
    glUseProgram(s.unlit.Id());
    glUniformMatrix4fv(s.unlit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    s.DrawWorldGeometry(frame.world, stats_);
    s.DrawUi(frame.ui, true, stats_);
  }
  glUseProgram(s.unlit.Id());
  const glm::mat4 pixels = PixelProjection(viewport_);
  glUniformMatrix4fv(s.unlit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(pixels));
  s.DrawUi(frame.ui, false, stats_);

  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  if (++s.framesSincePrune >= kPruneInterval) {
    s.framesSincePrune = 0;
    s.meshes.Prune();
    s.textures.Prune();
  }
}

bool GlesRenderBackend::ReadPixels(PixelImage& out) {
  if (viewport_.x <= 0 || viewport_.y <= 0) return false;
  out.size = viewport_;
  out.rgba.resize(static_cast<size_t>(viewport_.x) * viewport_.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const GlesSampleResolve resolved(viewport_);
  glReadPixels(0, 0, viewport_.x, viewport_.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL rows run from the bottom up.
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(viewport_.x) * 4;
  for (std::ptrdiff_t y = 0; y < viewport_.y / 2; ++y)
    std::swap_ranges(out.rgba.begin() + y * row, out.rgba.begin() + (y + 1) * row,
                     out.rgba.end() - (y + 1) * row);
  ++out.version;
  return true;
}

}  // namespace engine
