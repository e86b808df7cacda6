#pragma once

#include <cstdint>
#include <string>

class Autoplay;

// The bot's run as JSON, for the balance report and the soak: the islands' accounts and the
// samples taken along the way. stoppedBy names the signal that ended the run (null in the JSON
// when none did).
namespace run_report {

std::string Write(const Autoplay& bot, uint32_t seed, double wallSeconds,
                  const std::string& stoppedBy);

}  // namespace run_report
