/*
 * Fills the placeholders of a template's JSON. Read must run first: it gathers the defaults into
 * values_ and lays the given values over them. Fill then walks a copy of the document, FillNode
 * descending through objects and arrays and FillText replacing inside string values. The first
 * problem ends the walk: Fail stores where and what, and false travels back up to the caller.
 */
#include "engine/assets/TemplateParameters.h"

#include "engine/assets/JsonValues.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using json_values::Describe;
using nlohmann::json;

constexpr std::string_view kOpen = "${";

std::string Inside(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

}  // namespace

bool TemplateParameters::Read(const json& document, const json* given) {
  const auto declaration = document.is_object() ? document.find("parameters") : document.end();
  declared_ = document.is_object() && declaration != document.end();
  if (declared_) {
    if (!declaration->is_object())
      return Fail("parameters", "expected an object of parameter names and their defaults, got " +
                                    Describe(*declaration));
    for (const auto& [name, value] : declaration->items()) values_[name] = value;
  }
  if (!given) return true;
  if (!given->is_object())
    return Fail("with", "expected an object of parameter values, got " + Describe(*given));
  for (const auto& [name, value] : given->items()) {
    const auto it = values_.find(name);
    if (it == values_.end())
      return Fail("with." + Excerpt(name), "the template has no parameter " + Quoted(name));
    // Replaces the default outright, without comparing kinds: a default of 5 can become text.
    it->second = value;
  }
  return true;
}

// Works on a copy, so one loaded document can be filled many times. The document must be an
// object, since erasing by key throws on other JSON kinds.
bool TemplateParameters::Fill(const json& document, json& filled) {
  filled = document;
  filled.erase("parameters");
  return FillNode(filled, "");
}

bool TemplateParameters::FillNode(json& node, const std::string& path) {
  if (node.is_string()) return FillText(node, path);
  if (node.is_object()) {
    // Values are filled, keys are not. The path grows on the way down to name the field in an
    // error, as in "children[0].name".
    for (const auto& [key, value] : node.items())
      if (!FillNode(value, Inside(path, Excerpt(key)))) return false;
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      if (!FillNode(node[i], path + "[" + std::to_string(i) + "]")) return false;
  }
  return true;
}

bool TemplateParameters::FillText(json& node, const std::string& path) {
  const std::string text = node.get<std::string>();
  size_t open = text.find(kOpen);
  if (open == std::string::npos) return true;
  std::string result;
  size_t done = 0;
  for (; open != std::string::npos; open = text.find(kOpen, done)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) return Fail(path, "\"${\" without its closing \"}\"");
    const std::string name = text.substr(open + kOpen.size(), close - open - kOpen.size());
    const json* value = Value(name, path);
    if (!value) return false;
    // A lone placeholder takes the value with its kind: with hp = 5, "${hp}" becomes the number 5,
    // but "HP ${hp}" the text "HP 5". In "${a}${b}" the first close is 3, and 3 + 1 is not 8, so
    // the values are joined as text.
    if (open == 0 && close + 1 == text.size()) {
      node = *value;
      return true;
    }
    if (!value->is_string() && !value->is_number())
      return Fail(path, "parameter " + Quoted(name) + " is " + Describe(*value) +
                            "; only text and numbers go inside a longer text");
    result += text.substr(done, open - done);
    result += value->is_string() ? value->get<std::string>() : value->dump();
    // The search resumes in the original text, so a "${" brought in by a value is not expanded.
    done = close + 1;
  }
  node = result + text.substr(done);
  return true;
}

const json* TemplateParameters::Value(const std::string& name, const std::string& path) {
  const auto it = values_.find(name);
  if (it != values_.end()) return &it->second;
  Fail(path, "no parameter named " + Quoted(name) + " (declare it in \"parameters\")");
  return nullptr;
}

bool TemplateParameters::Fail(std::string field, std::string message) {
  field_ = std::move(field);
  message_ = std::move(message);
  return false;
}

}  // namespace engine
