#pragma once

#include <cstdint>
#include <string>

class Autoplay;

// The bot's run as JSON, for the balance report and the soak: the islands' accounts and the
// samples taken along the way.
namespace run_report {

std::string Write(const Autoplay& bot, uint32_t seed, double wallSeconds);

}  // namespace run_report
