// Reading outside JSON through the depth-bounded builder, against the library's own parse of
// the same text: a large progress record as the game writes it, and a template-shaped tree.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/JsonText.h"

namespace {

// A long-played record: tens of thousands of cleaned spots, pretty-printed.
const std::string& RecordText() {
  static const std::string text = [] {
    PlayerPrefsDataObject record;
    for (int i = 0; i < 20000; ++i) {
      auto entry = std::make_shared<TrashCleanProcessEntityDataType>();
      entry->HittedCount = i % 7;
      record.TrashCleanProcessEntityDataList.FindOrAdd("trash-" + std::to_string(i) + "-7c1e",
                                                       entry);
    }
    return engine::JsonRecord::Write(record);
  }();
  return text;
}

// Objects with components and children, a few levels deep, as screens are written.
nlohmann::json TemplateNode(int depth) {
  nlohmann::json node = {{"name", "Panel" + std::to_string(depth)},
                         {"transform", {{"position", {0, 1.5, 0}}, {"scale", 1}}},
                         {"components",
                          {{{"type", "Image"}, {"fields", {{"Color", "#FFFFFFFF"}, {"Fill", 0.5}}}},
                           {{"type", "Text"}, {"fields", {{"Text", "12"}, {"Size", 24}}}}}}};
  if (depth > 0) node["children"] = {TemplateNode(depth - 1), TemplateNode(depth - 1)};
  return node;
}

const std::string& TemplateText() {
  static const std::string text = TemplateNode(10).dump(2);
  return text;
}

const std::string& Text(const benchmark::State& state) {
  return state.range(0) == 0 ? RecordText() : TemplateText();
}

void BM_LibraryParse(benchmark::State& state) {
  const std::string& text = Text(state);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibraryParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_JsonTextParse(benchmark::State& state) {
  const std::string& text = Text(state);
  for (auto _ : state) {
    nlohmann::json document;
    std::string error;
    benchmark::DoNotOptimize(engine::JsonText::Parse(text, document, error));
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonTextParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
