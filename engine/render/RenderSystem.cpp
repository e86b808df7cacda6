/*
 * Rebuilds one kept RenderFrame from the scene and passes it to the backend. Render asks the
 * backend first; BuildFrame then empties the frame, fills it from camera, light, renderers,
 * outlines and silhouettes, stamps the static version and lets contributors add to it. Recycle and
 * Reuse move geometry entries between used and spare lists, so their vertex and index storage
 * outlives the frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameContributor.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Silhouette.h"

namespace engine {

namespace {

template <class Entry>
void Recycle(std::vector<Entry>& used, std::vector<Entry>& spare) {
  for (Entry& entry : used) spare.push_back(std::move(entry));
  used.clear();
}

// The reference returned holds only until the next entry is added, because growing `used` may move
// its entries.
template <class Entry>
Entry& Reuse(std::vector<Entry>& used, std::vector<Entry>& spare) {
  if (spare.empty()) return used.emplace_back();
  Entry& entry = used.emplace_back(std::move(spare.back()));
  spare.pop_back();
  // Both vectors are taken out before the reset, which would otherwise drop their storage along
  // with the old texture, blend or clip.
  auto vertices = std::move(entry.vertices);
  auto indices = std::move(entry.indices);
  vertices.clear();
  indices.clear();
  entry = Entry{};
  entry.vertices = std::move(vertices);
  entry.indices = std::move(indices);
  return entry;
}

}  // namespace

void RenderFrame::Clear() {
  view.reset();
  light = {};
  staticChanged = false;
  meshes.clear();
  outlines.clear();
  silhouettes.clear();
  Recycle(world, spareWorld_);
  Recycle(ui, spareUi_);
}

WorldGeometry& RenderFrame::AddWorldGeometry() {
  return Reuse(world, spareWorld_);
}

UiBatch& RenderFrame::AddUiBatch() {
  return Reuse(ui, spareUi_);
}

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}

RenderSystem& RenderSystem::Current() {
  return Engine::Current().Service<RenderSystem>();
}

const RenderFrame& RenderSystem::BuildFrame() {
  frame_.Clear();
  const Screen& screen = engine_.Service<Screen>();
  frame_.viewport = {screen.Width(), screen.Height()};
  // The view is set before any Submit runs, since renderers read it: a trail adds nothing while it
  // is empty.
  if (const Camera* camera = Camera::Main()) {
    const Color& background = camera->BackgroundColor();
    frame_.view = RenderView{camera->ViewMatrix(),
                             camera->ProjectionMatrix(),
                             camera->GetTransform().Position(),
                             {background.r, background.g, background.b, background.a}};
  }
  if (const Light* light = Light::Active()) frame_.light = light->ToRenderLight();
  for (const Renderer* renderer : Renderer::EnabledRenderers()) renderer->Submit(frame_);
  for (Outline* outline : Outline::EnabledOutlines()) outline->Submit(frame_);
  for (Silhouette* silhouette : Silhouette::EnabledSilhouettes()) silhouette->Submit(frame_);
  // Runs after the renderers, whose submitted meshes it counts and whose staticChanged flag it
  // reads.
  CountStaticCasters();
  engine_.ForEachService<FrameContributor>(
      [this](FrameContributor& contributor) { contributor.Contribute(frame_); });
  return frame_;
}

void RenderSystem::CountStaticCasters() {
  // A static caster that is disabled or destroyed submits nothing, so only the count shows it;
  // one that is enabled again starts out moving (MeshRenderer), so it cannot hide a loss.
  const auto count = static_cast<size_t>(
      std::count_if(frame_.meshes.begin(), frame_.meshes.end(),
                    [](const MeshInstance& m) { return m.isStatic && m.castShadows; }));
  // Going from 5 static casters to 4 raises the version even with no flag set. If one leaves as
  // another joins, the count stays 5 and the flag has to tell.
  if (frame_.staticChanged || count != staticCasters_) ++staticVersion_;
  staticCasters_ = count;
  frame_.staticVersion = staticVersion_;
}

void RenderSystem::Render() {
  // Returning here leaves the previous frame in place for LastFrame.
  if (!backend_->WantsFrames()) return;
  backend_->Draw(BuildFrame());
}

}  // namespace engine
