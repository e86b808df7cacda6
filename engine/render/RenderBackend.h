#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Turns a gathered frame into pixels. The GLES backend draws into the current GL context; the
// null backend, the headless default, draws nothing.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Whether frames should be gathered for it at all; the null backend saves that work.
  virtual bool WantsFrames() const = 0;
  virtual void Draw(const RenderFrame& frame) = 0;
  virtual RenderStats LastStats() const = 0;
  // The last drawn frame, rows from the top; false when there is nothing to read.
  virtual bool ReadPixels(PixelImage& out) = 0;
  // Waits until the frames handed over are drawn, for timing them whole.
  virtual void Finish() {}
};

class NullRenderBackend final : public RenderBackend {
 public:
  bool WantsFrames() const override { return false; }
  void Draw(const RenderFrame&) override {}
  RenderStats LastStats() const override { return {}; }
  bool ReadPixels(PixelImage&) override { return false; }
};

}  // namespace engine
