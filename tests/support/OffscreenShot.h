#pragma once

#include <cstdlib>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"

// Frames drawn by the GLES backend on an offscreen window of a given size and read back, for
// tests that assert pixels. With SALTMERE_SHOTS set to a folder, each picture read is also
// written there as <name>.png, to be looked at.
class OffscreenShot {
 public:
  // False, with the reason, when there is no offscreen window to draw on.
  bool Open(glm::ivec2 size, std::string& error) {
    size_ = size;
    window_ = engine::Window::Create({.size = size, .offscreen = true}, error);
    if (!window_) return false;
    engine::Screen::Current().SetSize(size.x, size.y);
    return true;
  }
  // From now on frames are really drawn.
  void Draw() {
    engine::RenderSystem::Current().SetBackend(std::make_unique<engine::GlesRenderBackend>());
  }
  // What the last frame drew.
  bool Read(const std::string& name) {
    if (!engine::RenderSystem::Current().Backend().ReadPixels(pixels_)) return false;
    if (const char* folder = std::getenv("SALTMERE_SHOTS")) {
      std::string error;
      engine::PngFile::Write(std::string(folder).append("/").append(name).append(".png"), pixels_,
                             error);
    }
    return pixels_.size == size_;
  }
  // Back to frames that draw nothing; the window goes after the backend's GPU objects, which
  // its context holds.
  void Close() {
    engine::RenderSystem::Current().SetBackend(std::make_unique<engine::NullRenderBackend>());
    window_.reset();
  }
  ~OffscreenShot() { Close(); }

  // Screen pixels from the bottom left, like the screen itself.
  glm::ivec3 Pixel(glm::ivec2 at) const {
    const size_t i = (static_cast<size_t>(size_.y - 1 - at.y) * size_.x + at.x) * 4;
    return {pixels_.rgba[i], pixels_.rgba[i + 1], pixels_.rgba[i + 2]};
  }
  glm::ivec2 Size() const { return size_; }

 private:
  glm::ivec2 size_{0};
  std::unique_ptr<engine::Window> window_;
  engine::PixelImage pixels_;
};
