/*
 * Finds the running engine's Application service and keeps the first exit code requested.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"

namespace engine {

Application& Application::Current() {
  return Engine::Current().Service<Application>();
}

void Application::Quit(int exitCode) {
  if (!exitCode_) exitCode_ = exitCode;
}

}  // namespace engine
