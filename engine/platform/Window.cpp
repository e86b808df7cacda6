#include "engine/platform/Window.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL's video subsystem is shared by every window of the process.
bool StartVideo(bool offscreen, std::string& error) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // Held for the whole process: SDL would otherwise unload the GL driver with the last window
    // and load it again for the next, and the driver's one-time state would be left behind.
    SDL_GL_LoadLibrary(nullptr);
    return true;
  }
  error = std::string("Cannot start the video system: ") + SDL_GetError();
  return false;
}

// Without a display SDL falls back to drivers that show nothing; a window there would run the
// game where nobody sees it. Someone who names such a driver in SDL_VIDEODRIVER means it.
bool CanShow(std::string& error) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && name == asked) return true;
  error = "Cannot open a window: no display found (SDL could only start its " + name + " driver)";
  return false;
}

void RequestGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string& error) {
  if (!StartVideo(settings.offscreen, error)) return nullptr;
  if (!settings.offscreen && !CanShow(error)) return nullptr;
  RequestGles3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.size.x, settings.size.y, flags);
  if (!window) {
    error = std::string("Cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

glm::ivec2 Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
  return {width, height};
}

glm::ivec2 Window::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &width, &height);
  return {width, height};
}

bool Window::EnableVsync() {
  // Adaptive sync first: a late frame tears rather than waiting a whole refresh.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace engine
