/*
 * Writes reference tables by creating a fresh component of each registered type and passing a
 * recording visitor to its Fields method. The visitor turns the calls into rows in the order the
 * component makes them, keeping a stack of name prefixes for nested records and lists. The rows
 * are then printed under the type's heading, so the tables follow the declarations themselves.
 */
#pragma once

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldVisitor.h"

// The markdown tables of every registered component's serialised fields, read from the fields
// each component declares: name (records and list elements dotted in, `List[].Field`), kind and
// the value a fresh component holds.
class FieldTables {
 public:
  static std::string Markdown(const engine::ComponentRegistry& registry) {
    std::string out;
    for (const std::string& type : registry.TypeNames()) {
      // Visiting lists resizes them, so this must be a throwaway instance. It can go at the end of
      // each turn because the rows hold their own text.
      std::unique_ptr<engine::Component> component = registry.Create(type);
      Collector collector;
      component->Fields(collector);
      out += "#### `" + type + "`\n\n";
      if (collector.rows.empty()) {
        out += "No fields.\n\n";
        continue;
      }
      out += "| field | kind | default |\n|---|---|---|\n";
      for (const Row& row : collector.rows)
        out += "| `" + row.name + "` | " + row.kind + " | " + Cell(row.value) + " |\n";
      out += "\n";
    }
    return out;
  }

 private:
  struct Row {
    std::string name;
    std::string kind;
    std::string value;
  };

  // An unescaped bar would end the table cell early, so a|b is written as a\|b.
  static std::string Cell(const std::string& text) {
    std::string cell;
    for (const char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
  }

  static std::string Number(float value) {
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float, so
    // 0.1f prints as 0.1. It writes no terminating null, so the string is built from the end
    // pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
  }
  static std::string Numbers(std::initializer_list<float> values) {
    std::string out = "[";
    // The text starts as a lone bracket, so a size above 1 means a value is already there and a
    // comma is due.
    for (const float v : values) out += (out.size() > 1 ? ", " : "") + Number(v);
    return out + "]";
  }

  class Collector final : public engine::FieldVisitor {
   public:
    std::vector<Row> rows;

    using FieldVisitor::Field;
    void Field(std::string_view name, bool& value) override {
      Add(name, "bool", value ? "true" : "false");
    }
    void Field(std::string_view name, int32_t& value) override {
      Add(name, "integer", std::to_string(value));
    }
    void Field(std::string_view name, float& value) override { Add(name, "float", Number(value)); }
    void Field(std::string_view name, std::string& value) override {
      Add(name, "text", "\"" + value + "\"");
    }
    void Field(std::string_view name, glm::vec2& v) override {
      Add(name, "vec2", Numbers({v.x, v.y}));
    }
    void Field(std::string_view name, glm::vec3& v) override {
      Add(name, "vec3", Numbers({v.x, v.y, v.z}));
    }
    void Field(std::string_view name, glm::vec4& v) override {
      Add(name, "vec4", Numbers({v.x, v.y, v.z, v.w}));
    }
    void Field(std::string_view name, glm::quat& q) override {
      Add(name, "rotation", Numbers({q.x, q.y, q.z, q.w}));
    }
    void Field(std::string_view name, engine::Color& c) override {
      Add(name, "colour", Numbers({c.r, c.g, c.b, c.a}));
    }

   protected:
    void EnumField(std::string_view name, int64_t& value,
                   std::span<const engine::EnumEntry> entries) override {
      if (entries.empty()) return Add(name, "enumeration", std::to_string(value));
      std::string names;
      // Starts as the number, so a value that matches no entry is still shown. If several entries
      // share the value, the last one's name is shown.
      std::string current = std::to_string(value);
      for (const engine::EnumEntry& entry : entries) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
        if (entry.value == value) current = std::string(entry.name);
      }
      Add(name, "enumeration (" + names + ")", current);
    }
    // Pushes and pops must pair up, or later fields would carry this record's name.
    void RecordField(std::string_view name, const std::function<void()>& visitFields) override {
      prefix_.push_back(Dotted(name));
      visitFields();
      prefix_.pop_back();
    }
    void ListField(std::string_view name, size_t currentSize,
                   const std::function<void(size_t)>& resize,
                   const std::function<void(size_t)>& visitElement) override {
      // Kept as an index, not a reference, because adding rows can move the vector's storage.
      const size_t before = rows.size();
      // Recorded before the resize, so the row shows the count the component really starts with.
      Add(name, "list", currentSize == 0 ? "[]" : std::to_string(currentSize) + " entries");
      // One element from its defaults shows what an entry holds.
      resize(1);
      prefix_.push_back(Dotted(name) + "[]");
      const size_t first = rows.size();
      visitElement(0);
      prefix_.pop_back();
      // A list of plain values: one row saying what they are.
      if (rows.size() == first + 1 && rows[first].name == Dotted(name) + "[]") {
        // A single row named exactly `List[]` means the element was visited under an empty name,
        // so it is a plain value. Its kind moves up, giving for instance "list of integer", and
        // its row goes. A record with one field gives `List[].Field` and keeps its row.
        rows[before].kind = "list of " + rows[first].kind;
        rows.pop_back();
      }
    }
    void ReferenceField(std::string_view name, ReferenceBinder) override {
      Add(name, "reference", "none");
    }
    void AssetField(std::string_view name, std::string_view kind, AssetBinder) override {
      Add(name, std::string(kind), "none");
    }
    void RejectField(std::string_view, std::string) override {}

   private:
    std::string Dotted(std::string_view name) const {
      const std::string outer = prefix_.empty() ? "" : prefix_.back();
      if (name.empty()) return outer;
      return outer.empty() ? std::string(name) : outer + "." + std::string(name);
    }
    void Add(std::string_view name, std::string kind, std::string value) {
      rows.push_back({Dotted(name), std::move(kind), std::move(value)});
    }

    // Each entry is the full path so far, not one segment, which is why Dotted needs only the
    // last.
    std::vector<std::string> prefix_;
  };
};
