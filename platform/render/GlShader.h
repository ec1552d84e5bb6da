/*
 * Owns one GL program and offers typed setters for its uniforms. Call Build first, then Use before
 * Set, because the glUniform calls write to whichever program is current.
 */
#pragma once
// A linked GLSL program with cached uniform locations.
#include <map>
#include <string>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/Math.h"

namespace wr {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  // The destructor deletes the program, so a copy would delete the same name twice.
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  bool Build(const char* vertex, const char* fragment, std::string& error);
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const Vector2& v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, const Vector3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vector4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Color& c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
  void Set(const char* name, const glm::mat4& m);
  void Set(const char* name, const glm::mat3& m);

 private:
  GLuint program_ = 0;
  // The transparent comparator lets a lookup by C string run without building a std::string.
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace wr
