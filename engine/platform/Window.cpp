#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Multisampling.h"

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

// The GL_RENDERER name of glGetString, reached through SDL so this layer stays free of GL headers.
constexpr unsigned kGlRenderer = 0x1F01;

void RequestGles3(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Set every time: the attributes are SDL's global state and outlive the previous window.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string& error) {
  if (!StartVideo(settings.offscreen, error)) return nullptr;
  if (!settings.offscreen && !CanShow(error)) return nullptr;
  std::unique_ptr<Window> plain;
  int samples = settings.samples.value_or(0);
  if (!settings.samples) {
    // The samples are fixed when the window is made, and the renderer is known only once a
    // context exists: a plain window tells which one runs, and a GPU gets a multisampled window
    // in its place. A software rasteriser keeps it (Mesa does not give back all of a closed
    // context, either).
    plain = Open(settings, 0, error);
    if (!plain) return nullptr;
    samples = multisampling::SamplesFor(std::nullopt, plain->Renderer());
  }
  std::unique_ptr<Window> window = Multisampled(settings, samples, std::move(plain), error);
  // Made hidden, so a window given up above never flashes on the screen.
  if (window) SDL_ShowWindow(static_cast<SDL_Window*>(window->window_));
  return window;
}

std::unique_ptr<Window> Window::Open(const Settings& settings, int samples, std::string& error) {
  RequestGles3(samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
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

std::unique_ptr<Window> Window::Multisampled(const Settings& settings, int samples,
                                             std::unique_ptr<Window> plain, std::string& error) {
  if (samples == 0) return plain ? std::move(plain) : Open(settings, 0, error);
  std::string refused;
  if (std::unique_ptr<Window> window = Open(settings, samples, refused)) return window;
  Log::Info(std::to_string(samples)
                .append("x multisampling is not available (")
                .append(refused)
                .append("); drawing without it"));
  if (!plain) return Open(settings, 0, error);
  // The refused attempt may have left no context current.
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(plain->window_),
                     static_cast<SDL_GLContext>(plain->context_));
  return plain;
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

int Window::Samples() const {
  int buffers = 0;
  int samples = 0;
  if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers) != 0 || buffers == 0) return 0;
  if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) != 0) return 0;
  return samples;
}

std::string Window::Renderer() const {
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool Window::EnableVsync() {
  // Adaptive sync first: a late frame tears rather than waiting a whole refresh.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace engine
