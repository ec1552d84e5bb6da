#pragma once
// The web build's GL: OpenGL ES 3.0 (WebGL 2) of emscripten, under the header the renderer includes.
#include <GLES3/gl3.h>
// (after gl3.h, whose types it uses)
#include <GLES2/gl2ext.h>

// The two desktop calls the renderer makes that OpenGL ES 3.0 spells differently.
static inline void glDrawBuffer(GLenum buffer) {
  glDrawBuffers(1, &buffer);
}
static inline void glClearDepth(double depth) {
  glClearDepthf((float)depth);
}
