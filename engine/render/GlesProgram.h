#pragma once

#include <string>
#include <string_view>

namespace engine {

// One linked GLES 3.0 shader program. Compile errors are logged once, with the driver's words;
// a program that failed to build draws nothing.
class GlesProgram {
 public:
  GlesProgram() = default;
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;
  ~GlesProgram();

  // Sources without the version line, which is added here.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

  bool Valid() const { return program_ != 0; }
  unsigned Id() const { return program_; }
  // -1 when the program has no such uniform (the compiler may drop unused ones).
  int Uniform(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace engine
