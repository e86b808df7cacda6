/*
 * Turns the state of a bot run into one JSON text. Write first scans the samples for the resource
 * kinds worth charting, then gives each sample's ledger exactly those kinds. The bot is only read,
 * and the helpers keep no state between calls.
 */
#include "app/bot/RunReport.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/bot/Autoplay.h"
#include "app/bot/Sight.h"

namespace run_report {

namespace {

nlohmann::json IslandJson(const Autoplay::IslandRun& run) {
  // Each inner brace is a pair led by a string, which makes nlohmann::json build an object, not an
  // array.
  return {{"name", run.name},
          {"finished", run.finished},
          {"finishedBefore", run.finishedBefore},
          {"minutes", run.minutes},
          {"walked", run.walked},
          {"carried", run.carried},
          {"earned", run.earned},
          {"spent", run.spent},
          {"idleSeconds", run.idleSeconds},
          {"stuckSeconds", run.stuckSeconds}};
}

// Only the kinds the run ever held, so the chart is not full of flat zero lines; coins always.
std::set<ResourceType> KindsHeld(const std::vector<Autoplay::Sample>& samples) {
  std::set<ResourceType> kinds{ResourceType::CURRENCY};
  // One positive count in one sample is enough, so a kind later spent down to 0 stays in.
  for (const Autoplay::Sample& sample : samples)
    for (const auto& [kind, count] : sample.ledger)
      if (count > 0) kinds.insert(kind);
  return kinds;
}

nlohmann::json SampleJson(const Autoplay::Sample& sample, const std::set<ResourceType>& kinds) {
  nlohmann::json ledger = nlohmann::json::object();
  for (ResourceType kind : kinds) {
    const auto count = sample.ledger.find(kind);
    // A kind missing from this sample is written as 0, so all samples share the same keys.
    ledger[sight::KindName(kind)] = count == sample.ledger.end() ? 0 : count->second;
  }
  return {{"t", sample.seconds},       {"island", sample.island},     {"built", sample.built},
          {"carried", sample.carried}, {"ledger", std::move(ledger)}, {"rssKb", sample.residentKb}};
}

}  // namespace

std::string Write(const Autoplay& bot, uint32_t seed, double wallSeconds,
                  const std::string& stoppedBy) {
  // An explicit array keeps a run without islands as [] where a default json value would give
  // null.
  nlohmann::json islands = nlohmann::json::array();
  for (const Autoplay::IslandRun& run : bot.Islands()) islands.push_back(IslandJson(run));
  nlohmann::json samples = nlohmann::json::array();
  const std::set<ResourceType> kinds = KindsHeld(bot.Samples());
  for (const Autoplay::Sample& sample : bot.Samples()) samples.push_back(SampleJson(sample, kinds));
  // An empty stoppedBy and a negative start island become null; island 0 stays 0.
  const nlohmann::json report = {
      {"seed", seed},
      {"complete", bot.ChainComplete()},
      {"gaveUp", bot.GaveUp()},
      {"stoppedBy", stoppedBy.empty() ? nlohmann::json(nullptr) : nlohmann::json(stoppedBy)},
      {"gameSeconds", bot.PlayedSeconds()},
      {"wallSeconds", wallSeconds},
      {"startIsland",
       bot.StartIsland() < 0 ? nlohmann::json(nullptr) : nlohmann::json(bot.StartIsland())},
      {"islands", std::move(islands)},
      {"samples", std::move(samples)}};
  // Indents by one space and adds no final newline; dump throws if a string is not valid UTF-8.
  return report.dump(1);
}

}  // namespace run_report
