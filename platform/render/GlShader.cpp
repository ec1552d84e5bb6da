/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms by
 * name. Both stages go through the same source adaptation and compile step, and a failure returns
 * false with the driver's log in the error text. The matrix setters write to the program in use,
 * so the caller must bind this one first.
 */
#include "platform/render/GlShader.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <string_view>

namespace wr {
namespace {
#if defined(__EMSCRIPTEN__)
// WebGL 2 speaks GLSL ES 3.00: the shaders' "#version 330 core" line becomes that version with default
// precisions (the language of the bodies is the same).
std::string ForThisGl(const char* src) {
  std::string text(src);
  constexpr std::string_view kDesktop = "#version 330 core";
  // Only a source that starts with exactly this text is changed; even a leading newline leaves it
  // as it was.
  if (text.compare(0, kDesktop.size(), kDesktop) == 0)
    text.replace(0, kDesktop.size(),
                 "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
                 "precision highp sampler2DShadow;");
  return text;
}
#else
const char* ForThisGl(const char* src) {
  return src;
}
#endif

GLuint Compile(GLenum type, const char* desktopSource, std::string& error) {
  // A std::string in the browser and a plain pointer elsewhere; it must stay alive until
  // glShaderSource has copied the text.
  const auto source = ForThisGl(desktopSource);
  const char* src = &source[0];
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  return true;
}

GLint GlShader::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = glGetUniformLocation(program_, name);
  // A missing uniform is cached as -1 too, which GL ignores silently when it is set.
  uniforms_.emplace(name, loc);
  return loc;
}

void GlShader::Set(const char* name, const glm::mat4& m) {
  // No transpose, since glm stores matrices by column as GL expects.
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlShader::Set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace wr
