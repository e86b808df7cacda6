#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The parameters of one template instance: the names the template declares with their defaults
// (its root's "parameters"), overridden by what a nested entry gives ("with"). Filling a copy of
// the document puts each value where the template writes "${name}", so a value written once
// reaches as many fields as the template needs.
class TemplateParameters {
 public:
  // False with Field() and Message() set when `given` is not an object or names a parameter the
  // template does not declare. `given` may be null.
  bool Read(const nlohmann::json& document, const nlohmann::json* given);
  // True when the template declares parameters, and its document must be filled before use.
  bool Declared() const { return declared_; }
  // The document without its declaration, each "${name}" in its strings replaced: a string that
  // is only "${name}" becomes the value itself, of whatever kind; inside longer text the value
  // must be text or a number. False with Field() and Message() on an unknown name.
  bool Fill(const nlohmann::json& document, nlohmann::json& filled);

  const std::string& Field() const { return field_; }
  const std::string& Message() const { return message_; }

 private:
  bool FillNode(nlohmann::json& node, const std::string& path);
  bool FillText(nlohmann::json& node, const std::string& path);
  const nlohmann::json* Value(const std::string& name, const std::string& path);
  bool Fail(std::string field, std::string message);

  std::map<std::string, nlohmann::json, std::less<>> values_;
  bool declared_ = false;
  std::string field_;
  std::string message_;
};

}  // namespace engine
