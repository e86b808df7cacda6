/*
 * Compiles a vertex and a fragment shader, links them into one program and owns the result. Build
 * logs the driver's message when a step fails and leaves the program id at 0, which Uniform then
 * answers with -1. Building and destroying a program need a current GL context.
 */
#include "engine/render/GlesProgram.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kVersion = "#version 300 es\n";

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so an empty log still reads as a valid empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kVersion.data(), source.data()};
  // Explicit lengths, as a string_view need not end in a null byte.
  const GLint lengths[] = {static_cast<GLint>(kVersion.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  Log::Error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlesProgram::~GlesProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlesProgram::Build(std::string_view name, std::string_view vertexSource,
                        std::string_view fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this check, so errors in both are logged in one run.
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Log::Error(std::string(name) + " shader does not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader still attached is only marked here; GL frees it with the program.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program_ != 0;
}

int GlesProgram::Uniform(const char* name) const {
  return program_ ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace engine
