/*
 * Passes each log text to one process-wide sink, which starts out as a writer to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {

void WriteToStandardError(LogLevel, std::string_view text) {
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStandardError;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  CurrentSink()(level, text);
}

void Log::SetSink(Sink sink) {
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
}

}  // namespace engine
