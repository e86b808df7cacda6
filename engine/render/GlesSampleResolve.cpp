/*
 * Swaps a multisampled read framebuffer for a single-sampled copy, and puts the old binding back
 * on destruction. The constructor queries the source through the draw binding, blits it into its
 * own renderbuffer and leaves that bound for reading. A source without samples stays bound, and
 * the object then owns nothing.
 */
#include "engine/render/GlesSampleResolve.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// A resolve copies samples only into a buffer of the very format they are kept in.
GLenum ColourFormatOfBound() {
  GLint red = 0;
  GLint alpha = 0;
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_ALPHA_BITS, &alpha);
  // Red depth picks the format: 5 bits give RGB565, 10 give RGB10_A2, and 8 with no alpha give
  // RGB8.
  if (red == 5) return GL_RGB565;
  if (red == 10) return GL_RGB10_A2;
  return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

GlesSampleResolve::GlesSampleResolve(glm::ivec2 size) {
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source_);
  GLint drawn = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  // The sample and colour queries speak of the framebuffer bound for drawing.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(source_));
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  if (sampleBuffers <= 0) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    return;
  }
  const GLenum format = ColourFormatOfBound();
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  // The source is still bound for reading here; equal rectangles are required, as a resolve cannot
  // scale.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
}

GlesSampleResolve::~GlesSampleResolve() {
  // Zero means nothing was replaced.
  if (!framebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source_));
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
}

}  // namespace engine
