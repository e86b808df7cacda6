#pragma once

#include <string>

// Files the executable writes on request (--screenshot, --report) replace whatever has that
// name, so the name must not be anything the game keeps or anything but a file.
namespace output_target {

// Empty when file may be written; otherwise why not, as the end of a line. A name that exists
// must be a regular file, and it must not be one of the game's own files in the data folder in
// use, by identity (another spelling, a link) as well as by name.
std::string Refusal(const std::string& file);

}  // namespace output_target
