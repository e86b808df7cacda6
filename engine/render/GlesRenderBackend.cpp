#include "engine/render/GlesRenderBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Multisampling.h"
#include "engine/render/GlesMeshCache.h"
#include "engine/render/GlesProgram.h"
#include "engine/render/GlesSampleResolve.h"
#include "engine/render/GlesShaders.h"
#include "engine/render/GlesShadowMap.h"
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
// A view that needs more ground than the static map holds at the texel size asked gets coarser
// texels, in these steps, so the map is not redrawn for every small change of the view.
constexpr float kTexelStep = GlesRenderBackend::kShadowTexel / 8.0f;
// The static map holds this much more than the view needs each way when it is placed, so that
// walking does not move it at once, in world units.
constexpr float kRoomToWalk = 4.0f;
// A map larger than the guaranteed size grows in these steps.
constexpr int kMapSideStep = 256;
// Moving casters are drawn over at most this many separate rectangles of the map.
constexpr size_t kMovingClusters = 6;

// The box from `low` to `high` after `m`, as a box again.
void BoxUnder(const glm::mat4& m, glm::vec3 low, glm::vec3 high, glm::vec3& outLow,
              glm::vec3& outHigh) {
  const glm::vec3 centre = glm::vec3(m * glm::vec4((low + high) * 0.5f, 1.0f));
  const glm::vec3 half = (high - low) * 0.5f;
  glm::vec3 reach(0.0f);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(m[axis])) * half[axis];
  outLow = centre - reach;
  outHigh = centre + reach;
}

// Whether any of the box may be seen: false only when all eight corners lie beyond one plane of
// the view volume (clip space), so a box across a corner of the view is kept.
bool MayBeSeen(const glm::mat4& modelViewProjection, glm::vec3 low, glm::vec3 high) {
  // One counter per plane of the view volume. Comparing against w instead of dividing by it keeps
  // the test valid for corners behind a perspective camera, where w is negative.
  int beyond[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner pick low or high per axis: corner 5 is binary 101, so high x, low y, high
    // z.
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

// The texels of a square map that boxes fall on, gathered one box at a time.
class TexelCover {
 public:
  // The mesh-space box from `low` to `high`, after `m` into the light's clip space.
  void Add(const glm::mat4& m, glm::vec3 low, glm::vec3 high) {
    glm::vec3 a;
    glm::vec3 b;
    BoxUnder(m, low, high, a, b);
    low_ = glm::min(low_, glm::vec2(a));
    high_ = glm::max(high_, glm::vec2(b));
  }
  // x, y, width, height within a map of `size` texels a side, a texel to spare each way;
  // nothing (zero size) when no box falls on it.
  glm::ivec4 Rect(int size) const {
    // Nothing gathered, or nothing sensible (a box past the float range): written so that a NaN
    // corner counts as nothing, which De Morgan's form would let through.
    if (!(low_.x <= high_.x && low_.y <= high_.y))  // NOLINT(readability-simplify-boolean-expr)
      return glm::ivec4(0);
    const float side = static_cast<float>(size);
    // Clamped while still floats: far off the map is not an int.
    auto texels = [side](glm::vec2 clip) {
      return glm::clamp(clip * 0.5f + 0.5f, 0.0f, 1.0f) * side;
    };
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(texels(low_))) - 1, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(texels(high_))) + 1, size);
    if (to.x <= from.x || to.y <= from.y) return glm::ivec4(0);
    return {from, to - from};
  }

 private:
  glm::vec2 low_{std::numeric_limits<float>::max()};
  glm::vec2 high_{std::numeric_limits<float>::lowest()};
};

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
  if (a.z <= 0 || a.w <= 0) return b;
  if (b.z <= 0 || b.w <= 0) return a;
  const glm::ivec2 from = glm::min(glm::ivec2(a), glm::ivec2(b));
  const glm::ivec2 to =
      glm::max(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
  return {from, to - from};
}

bool Overlap(glm::ivec4 a, glm::ivec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Adds `rect` to `rects`, joining every one it overlaps, so that none of them overlap.
void Gather(std::vector<glm::ivec4>& rects, glm::ivec4 rect) {
  for (size_t i = 0; i < rects.size();) {
    if (Overlap(rects[i], rect)) {
      rect = Union(rect, rects[i]);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(rect);
}

// A static caster as drawn into the static map, to find what changed when the set moves on.
struct StaticCaster {
  const Mesh* mesh;
  glm::mat4 model;
  // Its mesh's box, in the mesh's own space.
  glm::vec3 low;
  glm::vec3 high;

  bool operator<(const StaticCaster& other) const {
    if (mesh != other.mesh) return std::less<const Mesh*>()(mesh, other.mesh);
    // Any strict order will do for finding the same caster again; the bytes give one even for
    // NaNs and signed zeros, where comparing the floats would not.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&model, &other.model, sizeof model) < 0;
  }
};

// One instance as it lies in the instance buffer, 96 bytes of floats. SetInstanceAttributes
// describes this layout to GL, so the two must change together.
struct InstanceData {
  glm::mat4 model;
  glm::vec4 color;
  // Holds the outline width in x for outlines, and zero for meshes.
  glm::vec4 extra;
};

// A run of instances of one mesh (and texture): `item` is the first of them in the frame's list.
struct Group {
  size_t item;
  size_t first;
  GLsizei count;
};

// Integers have a defined order, which < on pointers to unrelated objects does not guarantee.
uintptr_t Address(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}

// An empty list passes, so callers handle that case separately.
bool IndicesFit(const std::vector<uint32_t>& indices, size_t vertexCount) {
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(),
                     [vertexCount](uint32_t i) { return i < vertexCount; });
}

// ES 3.0 has no draw call that starts at a given instance, so the attribute pointers are moved
// instead: a group starting at instance 10 reads from byte 10 * 96 = 960. The mesh's vertex array
// and the instance buffer must be bound first.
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

// Has no general body: a layout without a specialisation below fails to link rather than drawing
// with no attributes.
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
    // Bound while the vertex array is, which stores this binding; Flush relies on it to fill the
    // index buffer without binding it again.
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
    // Taken before the insert: with 4 vertices already held, the new indices 0, 1, 2 become 4, 5,
    // 6.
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

// Colour is weighted by source alpha, but the alpha channel adds the source at full weight so that
// an opaque target stays opaque: alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where weighting it too
// would give 0.75.
void UseStraightAlpha() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Additive adds colour times alpha and leaves the target's alpha as it was; any other mode gets
// straight alpha.
void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    UseStraightAlpha();
}

// Rectangles come from layout code; anything outside the int range (or not a number) must not
// reach the float-to-int conversion.
GLint Pixels(float value) {
  // Up to 2^24 a float holds whole numbers exactly, and the difference of two such limits still
  // fits an int.
  constexpr float kLimit = 1 << 24;
  return std::isnan(value) ? 0 : static_cast<GLint>(std::clamp(value, -kLimit, kLimit));
}

// The rectangle is x, y, width and height. Edges are rounded outwards so partly covered pixels
// stay in: x = 10.4 with width 5.2 runs from 10 to 16.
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
  // glScissor rejects negative sizes, so an inverted rectangle becomes an empty one.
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
  // Every vertex then lands at depth 0, the middle of the range, so no z value gets it clipped.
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
  // What stands still, anchored to the world and drawn when it changes or the view leaves it.
  GlesShadowMap staticMap;
  struct {
    glm::mat4 lightViewProjection{1.0f};
    // The middle of the map in the light's space.
    glm::vec3 anchor{0.0f};
    glm::vec3 lightDirection{0.0f};
    float texel = 0.0f;
    int side = 0;
    uint64_t version = 0;
    bool drawn = false;
  } staticShadows;
  // The largest shadow map this driver takes, up to kLargestShadowMap.
  int largestMap = kGuaranteedShadowMap;
  // What the lit pass samples: the static map with this frame's moving casters drawn over it.
  GlesShadowMap frameMap;
  // The texels (x, y, width, height) the moving casters were drawn over, put back from the
  // static map before the next frame's are drawn: one rectangle a cluster of them.
  std::vector<glm::ivec4> movedOver;
  // What the static map holds, in StaticCaster order; and the frame's, to compare.
  std::vector<StaticCaster> drawnStatic;
  std::vector<StaticCaster> frameStatic;
  Stream<Vertex> world;
  Stream<UiVertex> ui;
  std::vector<InstanceData> instances;
  std::vector<Group> opaque;
  std::vector<Group> opaquePlain;
  std::vector<Group> staticCasters;
  std::vector<Group> movingCasters;
  std::vector<Group> outlines;
  std::vector<Group> silhouettes;
  std::vector<size_t> order;
  int framesSincePrune = 0;
  bool reportedBadGeometry = false;

  State() {
    // A software rasteriser shades every fetch on the CPU: it gets the narrow shadow edges.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string edges(
        multisampling::IsSoftwareRenderer(renderer ? renderer : "") ? "" : kWideShadowEdgesDefine);
    lit.Build("lit", kLitVertex, edges + std::string(kTexturedDefine) + std::string(kLitFragment));
    litPlain.Build("lit untextured", kLitVertex, edges + std::string(kLitFragment));
    shadow.Build("shadow", kShadowVertex, kShadowFragment);
    outline.Build("outline", kOutlineVertex, kOutlineFragment);
    silhouette.Build("silhouette", kSilhouetteVertex, kOutlineFragment);
    unlit.Build("unlit", kUnlitVertex, kUnlitFragment);
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    largestMap =
        std::clamp(static_cast<int>(largestTexture), kGuaranteedShadowMap, kLargestShadowMap);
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
  }

  // The lowest and highest world y of the opaque meshes, one cache look-up per group.
  glm::vec2 DrawnHeights(const std::vector<MeshInstance>& items);
  // The lit pass draws only what may be seen from viewProjection; shadow casters all stay, as
  // one out of view may still throw its shadow into it.
  void BuildGroups(const RenderFrame& frame, const glm::mat4& viewProjection);
  template <class Item>
  void DrawGroups(const std::vector<Item>& items, const std::vector<Group>& groups, bool textured,
                  RenderStats& stats);
  // Depths of `groups` from the light into the map bound last.
  void DrawCasters(const std::vector<MeshInstance>& items, const std::vector<Group>& groups,
                   const glm::mat4& lightViewProjection, RenderStats& stats);
  // The side of a map that holds a view needing `radius` with room to walk at kShadowTexel.
  int MapSideFor(float radius) const {
    const auto texels = static_cast<int>(std::ceil(2.0f * (radius + kRoomToWalk) / kShadowTexel));
    const int side = (texels + kMapSideStep - 1) / kMapSideStep * kMapSideStep;
    return std::clamp(side, kGuaranteedShadowMap, largestMap);
  }
  // Keeps the static map where it is while it holds `needed` and the static casters stand,
  // else places and draws it anew; either way the frame's map starts from it. False when there
  // can be no shadows.
  bool PlaceStaticShadows(const RenderFrame& frame, const glm::mat4& lightView,
                          glm::vec3 lightDirection, const ShadowFrustum::Sphere& needed,
                          RenderStats& stats);
  // Draws the moving casters over the frame's map, within the texels they cover.
  void DrawMovingShadows(const std::vector<MeshInstance>& items, RenderStats& stats);
  // The texels of the static map where the frame's static casters differ from those drawn;
  // all of it when most of it changed.
  glm::ivec4 ChangedStaticTexels(const std::vector<MeshInstance>& items);
  // Makes a lit program current with the frame's view, light and shadow map.
  void UseLit(const GlesProgram& program, const RenderLight& light, const glm::mat4& viewProjection,
              bool shadows);
  void DrawLit(const RenderFrame& frame, const glm::mat4& viewProjection, bool shadows,
               RenderStats& stats);
  // After the lit pass: each silhouette mesh where the depth buffer holds something nearer.
  void DrawSilhouettes(const RenderFrame& frame, const glm::mat4& viewProjection,
                       RenderStats& stats);
  void DrawWorldGeometry(const std::vector<WorldGeometry>& items, RenderStats& stats);
  void DrawUi(const std::vector<UiBatch>& batches, bool worldSpace, RenderStats& stats);
  void DrawUiBatches(const std::vector<UiBatch>& batches, bool worldSpace, RenderStats& stats);
  // Writes the nearest depth wherever the screen's interface draws, so that nothing of the world
  // (price plates above all) can show over or through it.
  void MaskScreenUi(const std::vector<UiBatch>& batches);
  void ReportBadGeometry(const char* what);
};

void GlesRenderBackend::State::BuildGroups(const RenderFrame& frame,
                                           const glm::mat4& viewProjection) {
  instances.clear();
  opaque.clear();
  opaquePlain.clear();
  staticCasters.clear();
  movingCasters.clear();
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
      frame.meshes, [](const MeshInstance& m) { return m.castShadows && m.isStatic; }, byMesh,
      meshInstance, staticCasters);
  group(
      frame.meshes, [](const MeshInstance& m) { return m.castShadows && !m.isStatic; }, byMesh,
      meshInstance, movingCasters);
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
      for (size_t i = g.first; i < g.first + static_cast<size_t>(g.count); ++i) {
        glm::vec3 low;
        glm::vec3 high;
        BoxUnder(instances[i].model, gpu->low, gpu->high, low, high);
        heights = {std::min(heights.x, low.y), std::max(heights.y, high.y)};
      }
    }
  }
  return heights.x <= heights.y ? heights : ShadowFrustum::kAllHeights;
}

// Makes one instanced call per group. The items must be the same list that BuildGroups used for
// these groups, as g.item indexes it, and the program and its uniforms must already be set.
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
    // glVertexAttribPointer records the buffer bound at the time, so it must be the instance
    // buffer here and not the mesh's.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    SetInstanceAttributes(g.first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, g.count);
    ++stats.drawCalls;
    stats.triangles += gpu->indexCount / 3 * g.count;
  }
}

void GlesRenderBackend::State::DrawCasters(const std::vector<MeshInstance>& items,
                                           const std::vector<Group>& groups,
                                           const glm::mat4& lightViewProjection,
                                           RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides cast, so open meshes (planes) shadow too; the offset keeps surfaces off themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4.0f);
  glUseProgram(shadow.Id());
  glUniformMatrix4fv(shadow.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection));
  DrawGroups(items, groups, false, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

bool GlesRenderBackend::State::PlaceStaticShadows(const RenderFrame& frame,
                                                  const glm::mat4& lightView,
                                                  glm::vec3 lightDirection,
                                                  const ShadowFrustum::Sphere& needed,
                                                  RenderStats& stats) {
  auto& kept = staticShadows;
  // A map that holds the view with room to walk at the texel size asked: 2048 a side, larger only
  // where the driver offers it, a bigger one kept while it does.
  const int wanted = MapSideFor(needed.radius);
  const int sides = kept.drawn && wanted <= staticMap.Size() ? staticMap.Size() : wanted;
  if (!staticMap.Ensure(sides) || !frameMap.Ensure(sides)) return false;
  const glm::vec3 centre = glm::vec3(lightView * glm::vec4(needed.centre, 1.0f));
  const float side = static_cast<float>(sides);
  const float least = std::max(kShadowTexel, 2.0f * needed.radius / side);
  const bool texelFits = kept.texel >= least && kept.texel <= least + 2.0f * kTexelStep;
  const float half = 0.5f * side * kept.texel;
  const glm::vec3 off = glm::abs(centre - kept.anchor) + needed.radius;
  const bool holds = kept.drawn && kept.side == sides && texelFits &&
                     kept.lightDirection == lightDirection && off.x <= half && off.y <= half &&
                     off.z <= half;
  if (holds && kept.version == frame.staticVersion) {
    for (const glm::ivec4& rect : movedOver) frameMap.CopyFrom(staticMap, rect);
    movedOver.clear();
    return true;
  }
  if (!holds) {
    // Centred on the view's needs, on the texel grid: the most room to walk before the next move.
    const float roomy = std::max(kShadowTexel, 2.0f * (needed.radius + kRoomToWalk) / side);
    const float texel = std::ceil(roomy / kTexelStep) * kTexelStep;
    kept.texel = texel;
    kept.side = sides;
    kept.anchor = glm::vec3(glm::floor(glm::vec2(centre) / texel) * texel, centre.z);
    kept.lightDirection = lightDirection;
    const float h = 0.5f * side * texel;
    // Receivers anywhere over the map's ground, casters up to the reach towards the light.
    kept.lightViewProjection =
        ShadowFrustum::Box(lightView, kept.anchor - glm::vec3(h, h, 2 * h),
                           kept.anchor + glm::vec3(h, h, 2 * h + kCasterReach));
  }
  kept.version = frame.staticVersion;
  // Moved: all of it; else only where a caster came, went or changed.
  const glm::ivec4 whole(0, 0, sides, sides);
  const glm::ivec4 changed = ChangedStaticTexels(frame.meshes);
  const glm::ivec4 redrawn = holds ? changed : whole;
  kept.drawn = true;
  staticMap.Begin(false);
  glEnable(GL_SCISSOR_TEST);
  glScissor(redrawn.x, redrawn.y, redrawn.z, redrawn.w);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawCasters(frame.meshes, staticCasters, kept.lightViewProjection, stats);
  glDisable(GL_SCISSOR_TEST);
  frameMap.CopyFrom(staticMap, redrawn);
  for (const glm::ivec4& rect : movedOver) frameMap.CopyFrom(staticMap, rect);
  movedOver.clear();
  stats.staticShadowsDrawn = true;
  return true;
}

glm::ivec4 GlesRenderBackend::State::ChangedStaticTexels(const std::vector<MeshInstance>& items) {
  frameStatic.clear();
  for (const Group& g : staticCasters) {
    const GlesMesh* gpu = meshes.Get(items[g.item].mesh);
    if (!gpu) continue;
    for (size_t i = g.first; i < g.first + static_cast<size_t>(g.count); ++i)
      frameStatic.push_back({items[g.item].mesh.get(), instances[i].model, gpu->low, gpu->high});
  }
  std::sort(frameStatic.begin(), frameStatic.end());
  TexelCover cover;
  int changes = 0;
  auto a = drawnStatic.begin();
  auto b = frameStatic.begin();
  auto add = [&](const StaticCaster& c) {
    cover.Add(staticShadows.lightViewProjection * c.model, c.low, c.high);
    ++changes;
  };
  while (a != drawnStatic.end() || b != frameStatic.end()) {
    if (b == frameStatic.end() || (a != drawnStatic.end() && *a < *b))
      add(*a++);
    else if (a == drawnStatic.end() || *b < *a)
      add(*b++);
    else
      ++a, ++b;
  }
  drawnStatic.swap(frameStatic);
  const glm::ivec4 rect = cover.Rect(staticMap.Size());
  const int64_t area = static_cast<int64_t>(rect.z) * rect.w;
  const int64_t whole = static_cast<int64_t>(staticMap.Size()) * staticMap.Size();
  if (changes == 0) return glm::ivec4(0);
  return area * 2 < whole ? rect : glm::ivec4(0, 0, staticMap.Size(), staticMap.Size());
}

void GlesRenderBackend::State::DrawMovingShadows(const std::vector<MeshInstance>& items,
                                                 RenderStats& stats) {
  const glm::mat4& lightViewProjection = staticShadows.lightViewProjection;
  for (const Group& g : movingCasters) {
    const GlesMesh* gpu = meshes.Get(items[g.item].mesh);
    if (!gpu) continue;
    for (size_t i = g.first; i < g.first + static_cast<size_t>(g.count); ++i) {
      TexelCover cover;
      cover.Add(lightViewProjection * instances[i].model, gpu->low, gpu->high);
      const glm::ivec4 rect = cover.Rect(frameMap.Size());
      if (rect.z > 0) Gather(movedOver, rect);
    }
  }
  // Past a handful, one rectangle round them all costs less than drawing them all again for each.
  if (movedOver.size() > kMovingClusters) {
    glm::ivec4 all(0);
    for (const glm::ivec4& rect : movedOver) all = Union(all, rect);
    movedOver.assign(1, all);
  }
  if (movedOver.empty()) return;
  frameMap.Begin(false);
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& rect : movedOver) {
    glScissor(rect.x, rect.y, rect.z, rect.w);
    DrawCasters(items, movingCasters, lightViewProjection, stats);
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlesRenderBackend::State::UseLit(const GlesProgram& program, const RenderLight& light,
                                      const glm::mat4& viewProjection, bool shadows) {
  glUseProgram(program.Id());
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(staticShadows.lightViewProjection));
  glUniform1f(program.Uniform("uNormalOffset"), staticShadows.texel * 1.5f);
  glUniform1f(program.Uniform("uShadowsOn"), shadows ? 1.0f : 0.0f);
  const float texel = 1.0f / static_cast<float>(std::max(frameMap.Size(), 1));
  glUniform2f(program.Uniform("uShadowTexel"), texel, texel);
  const glm::vec3 direction = LightDirection(light);
  glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
  const glm::vec3 color = light.color * light.intensity;
  glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(color));
  glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(light.ambient));
}

void GlesRenderBackend::State::DrawLit(const RenderFrame& frame, const glm::mat4& viewProjection,
                                       bool shadows, RenderStats& stats) {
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
  glBindTexture(GL_TEXTURE_2D, shadows ? frameMap.Texture() : 0);
  UseLit(litPlain, frame.light, viewProjection, shadows);
  DrawGroups(frame.meshes, opaquePlain, false, stats);
  UseLit(lit, frame.light, viewProjection, shadows);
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

// World geometry and interface batches share the flag, so the first bad item of either kind
// silences both.
void GlesRenderBackend::State::ReportBadGeometry(const char* what) {
  if (reportedBadGeometry) return;
  reportedBadGeometry = true;
  Log::Error(std::string(what) + " with indices that are not whole triangles of its vertices " +
             "was skipped (reported once)");
}

// Draws blended geometry in the order given, without writing depth, so its pieces do not hide one
// another. Only neighbours are joined: textures A, A, B, A need three draws, as merging the last A
// would change what is painted over what. Expects the unlit program to be current.
void GlesRenderBackend::State::DrawWorldGeometry(const std::vector<WorldGeometry>& items,
                                                 RenderStats& stats) {
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // First item of the run now in the stream; its texture, blend and depth test stand for the whole
  // run.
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
    // Checked before Append, as a shifted bad index could point into another item's vertices.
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
  DrawUiBatches(batches, worldSpace, stats);
  glDepthMask(GL_TRUE);
}

void GlesRenderBackend::State::MaskScreenUi(const std::vector<UiBatch>& batches) {
  // A barely visible pixel of a panel covers as much as an opaque one.
  constexpr float kCoveringAlpha = 0.02f;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDepthRangef(0.0f, 0.0f);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glUniform1f(unlit.Uniform("uAlphaCutoff"), kCoveringAlpha);
  // Not counted: the screen's interface is counted once, when it is drawn.
  RenderStats uncounted;
  DrawUiBatches(batches, false, uncounted);
  glUniform1f(unlit.Uniform("uAlphaCutoff"), 0.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthRangef(0.0f, 1.0f);
  glDepthFunc(GL_LEQUAL);
}

void GlesRenderBackend::State::DrawUiBatches(const std::vector<UiBatch>& batches, bool worldSpace,
                                             RenderStats& stats) {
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
}

// Builds the shaders at once, so a GL context must already be current.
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
  bool shadows = false;
  // Without shadows the lit pass never reads the light's projections.
  if (frame.view && frame.light.shadows && !(s.staticCasters.empty() && s.movingCasters.empty())) {
    const ShadowFrustum::Sphere needed =
        ShadowFrustum::Needed(viewProjection, kShadowDistance, s.DrawnHeights(frame.meshes));
    const glm::vec3 direction = LightDirection(frame.light);
    const glm::mat4 lightView = ShadowFrustum::LightView(direction);
    shadows = s.PlaceStaticShadows(frame, lightView, direction, needed, stats_);
    if (shadows) s.DrawMovingShadows(frame.meshes, stats_);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, viewport_.x, viewport_.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const glm::vec4 clear = frame.view ? frame.view->clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (frame.view) {
    s.DrawLit(frame, viewProjection, shadows, stats_);
    s.DrawSilhouettes(frame, viewProjection, stats_);
    glUseProgram(s.unlit.Id());
    glUniformMatrix4fv(s.unlit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    s.DrawWorldGeometry(frame.world, stats_);
    glUniformMatrix4fv(s.unlit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(PixelProjection(viewport_)));
    s.MaskScreenUi(frame.ui);
    glUniformMatrix4fv(s.unlit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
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

void GlesRenderBackend::Finish() {
  glFinish();
}

// Reads from the bound framebuffer at the size of the last Draw, so it has to be called while that
// target is still bound. On an empty viewport, out is left untouched.
bool GlesRenderBackend::ReadPixels(PixelImage& out) {
  if (viewport_.x <= 0 || viewport_.y <= 0) return false;
  out.size = viewport_;
  out.rgba.resize(static_cast<size_t>(viewport_.x) * viewport_.y * 4);
  // Rows are packed without padding to match the buffer: with an alignment of 8, a row of 3 pixels
  // would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // A named local, so it lives through the read below.
  const GlesSampleResolve resolved(viewport_);
  glReadPixels(0, 0, viewport_.x, viewport_.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL rows run from the bottom up.
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(viewport_.x) * 4;
  // Rows are swapped in pairs up to the middle: of 5 rows, 0 and 4, then 1 and 3 trade places, and
  // row 2 stays.
  for (std::ptrdiff_t y = 0; y < viewport_.y / 2; ++y)
    std::swap_ranges(out.rgba.begin() + y * row, out.rgba.begin() + (y + 1) * row,
                     out.rgba.end() - (y + 1) * row);
  ++out.version;
  return true;
}

}  // namespace engine
