/*
 * Keeps a depth texture and the framebuffer that draws into it, both created on first use. Ensure
 * must have returned true before Begin or CopyFrom, which rely on its framebuffer and size. Begin
 * and CopyFrom leave this map bound for drawing, so the caller binds its own target and viewport
 * afterwards.
 */
#include "engine/render/GlesShadowMap.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {

GlesShadowMap::~GlesShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

// A new size gives the same texture name new storage, so the old depth is lost and must be
// redrawn.
bool GlesShadowMap::Ensure(int size) {
  if (broken_) return false;
  if (texture_ && size == size_) return true;
  if (!texture_) glGenTextures(1, &texture_);
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // 16 bits of depth: half the memory and the bandwidth of 24, and over the map's depth range
  // still finer than the offsets that keep surfaces off themselves.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Comparison is what sampler2DShadow needs, and GLES 3.0 allows linear filtering of depth only
  // with it. A reference of 0.40 against a stored 0.35 fails LEQUAL and reads as shadow.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("the shadow map cannot be drawn into on this GPU; drawing without shadows");
    broken_ = true;
  }
  return !broken_;
}

void GlesShadowMap::Begin(bool clear) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // glClear obeys the scissor and the depth mask, so both are set before it.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size_, size_);
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
}

void GlesShadowMap::CopyFrom(const GlesShadowMap& from, glm::ivec4 rect) const {
  if (rect.z <= 0 || rect.w <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  // Blits take corners, not sizes: (100, 200, 50, 30) copies from (100, 200) to (150, 230). Depth
  // allows only GL_NEAREST.
  glBlitFramebuffer(rect.x, rect.y, rect.x + rect.z, rect.y + rect.w, rect.x, rect.y,
                    rect.x + rect.z, rect.y + rect.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
