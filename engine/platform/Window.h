#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A window with an OpenGL ES 3.0 context, current on this thread while the window lives.
// Offscreen windows use SDL's offscreen video driver (with Mesa's software rasteriser where
// there is no GPU), so drawing and screenshots work without a display.
class Window {
 public:
  struct Settings {
    std::string title = "Saltmere";
    // Portrait, like a phone; any size works.
    glm::ivec2 size{540, 960};
    bool offscreen = false;
    bool resizable = true;
    // Samples per pixel for smooth edges (0, 2, 4 or 8); nothing: what the renderer affords
    // (multisampling::SamplesFor). Where the driver cannot multisample, the window draws without.
    std::optional<int> samples = 0;
  };

  // Null, with the reason in `error`, when no window or context can be made.
  static std::unique_ptr<Window> Create(const Settings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drawable size in pixels (differs from the window size on high-density displays).
  glm::ivec2 DrawableSize() const;
  // Window size in the units of mouse events, which may be coarser than pixels.
  glm::ivec2 WindowSize() const;
  // Samples per pixel of the window's colour buffer, as the driver made it (0: none).
  int Samples() const;
  // The GL_RENDERER text of the context, which names a software rasteriser.
  std::string Renderer() const;
  // Asks for buffer swaps to wait for the display's refresh; false when the driver cannot.
  bool EnableVsync();
  void SwapBuffers();
  // The native handle, for the event loop.
  void* Handle() const { return window_; }

 private:
  Window(void* window, void* context) : window_(window), context_(context) {}
  // One hidden window with its context at this many samples, or null with SDL's reason.
  static std::unique_ptr<Window> Open(const Settings& settings, int samples, std::string& error);
  // A window with `samples`, else (with one info line) `plain`, or one made now when none is
  // given, for drivers that cannot make the window or context with them.
  static std::unique_ptr<Window> Multisampled(const Settings& settings, int samples,
                                              std::unique_ptr<Window> plain, std::string& error);

  void* window_;
  void* context_;
};

}  // namespace engine
