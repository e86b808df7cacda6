// Gathering the interface for one frame: a shop-like screen of icon tiles with labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawBuilder.h"

namespace {

// `tiles` tiles in rows of six, each a framed icon with a price label below it.
void Screen(engine::Engine& engine, int tiles) {
  engine::Scene& scene = engine.GetScene();
  engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<engine::Canvas>().SetReferenceResolution({1080, 1920});
  // One frame sprite and one icon sprite serve all the tiles, so a larger screen adds elements but
  // no new images.
  const auto frame = std::make_shared<engine::Sprite>("frame", glm::ivec2(128, 128));
  const auto icon = std::make_shared<engine::Sprite>("icon", glm::ivec2(96, 96));
  for (int i = 0; i < tiles; ++i) {
    engine::SceneObject& tile = scene.CreateObject("Tile", &canvasObject);
    auto& rect = tile.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({160, 200});
    // Six columns 170 apart centre on zero, x running from -425 to 425, and rows step down by 210
    // from 800: tile 7 has column 1 and row 1, so it sits at (-255, 590).
    rect.SetAnchoredPosition(
        {static_cast<float>(i % 6) * 170.0f - 425.0f, 800.0f - static_cast<float>(i / 6) * 210.0f});
    tile.AddComponent<engine::Image>().SetSprite(frame);
    engine::SceneObject& art = scene.CreateObject("Icon", &tile);
    art.AddComponent<engine::RectTransform>().SetSizeDelta({96, 96});
    auto& image = art.AddComponent<engine::Image>();
    image.SetSprite(icon);
    image.SetPreserveAspect(true);
    engine::SceneObject& label = scene.CreateObject("Price", &tile);
    label.AddComponent<engine::RectTransform>().SetSizeDelta({150, 40});
    auto& text = label.AddComponent<engine::Text>();
    // No two tiles have the same label: tile 0 reads "100 coins", tile 3 "175 coins".
    text.SetText(std::to_string(100 + i * 25) + " coins");
    text.SetFontSize(28);
    text.SetAlignment(engine::TextAlignment::LowerCenter);
  }
}

void BM_UiDrawBuild(benchmark::State& state) {
  engine::Engine engine;
  Screen(engine, static_cast<int>(state.range(0)));
  engine::RenderFrame frame;
  engine::UiDrawBuilder::Append(frame);  // bakes the glyphs once
  for (auto _ : state) {
    // Emptied for each round, so a build starts from an empty list and the size read after the
    // loop counts one build and not the sum of them.
    frame.ui.clear();
    engine::UiDrawBuilder::Append(frame);
    benchmark::DoNotOptimize(frame.ui.data());
  }
  state.counters["batches"] = static_cast<double>(frame.ui.size());
}
// Full rows in each case: 2, 10 and 20 of them.
BENCHMARK(BM_UiDrawBuild)->Arg(12)->Arg(60)->Arg(120);

}  // namespace
