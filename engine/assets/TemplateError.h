#pragma once

#include <string>

namespace engine {

// One problem found while instantiating a template, located for its error line:
//   <file>: <object path>: <field>: <message>
// (parts that do not apply are left out).
struct TemplateError {
  std::string file;
  std::string objectPath;
  std::string field;
  std::string message;

  std::string Line() const {
    std::string line;
    for (const std::string* part : {&file, &objectPath, &field, &message}) {
      if (part->empty()) continue;
      if (!line.empty()) line += ": ";
      line += *part;
    }
    return line;
  }
};

}  // namespace engine
