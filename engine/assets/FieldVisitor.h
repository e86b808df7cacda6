#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetDatabase;
class FieldVisitor;
class Template;

// A nested record: any class with a `void Fields(FieldVisitor&)` member.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

// A field kept in a richer form than it is saved in (a list with a lookup table over it): it
// visits its saved form itself, through the overloads of the visitor.
template <class T>
concept SelfVisitingField = requires(T& t, FieldVisitor& v, std::string_view name) {
  t.VisitAsField(v, name);
};

// Walks the serialised fields of a component or record. Each class declares its fields once:
//
//   void Fields(engine::FieldVisitor& v) override {
//     v.Field("Speed", Speed);
//     v.Field("Target", _target);       // Ref<SceneObject> or Ref<SomeComponent>
//   }
//
// The template loader is a visitor that sets them; others may read them.
class FieldVisitor {
 public:
  // Resolves a reference once the whole template exists: the object named by local id and, when
  // the id names a component, that component. Returns false when the target does not fit.
  using ReferenceBinder = std::function<bool(SceneObject& object, Component* component)>;
  // Loads the named asset into the field; false when there is none of that kind.
  using AssetBinder = std::function<bool(AssetDatabase& assets, const std::string& name)>;

  virtual ~FieldVisitor() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int32_t& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, glm::vec2& value) = 0;
  virtual void Field(std::string_view name, glm::vec3& value) = 0;
  virtual void Field(std::string_view name, glm::vec4& value) = 0;
  // Written as Euler angles in degrees [x, y, z] or as a quaternion [x, y, z, w].
  virtual void Field(std::string_view name, glm::quat& value) = 0;
  virtual void Field(std::string_view name, Color& value) = 0;

  // A whole number wider than 32 bits, for a saved value whose owner clamps what it reads rather
  // than have a number out of 32-bit range fail the whole read.
  void Field(std::string_view name, int64_t& value) { EnumField(name, value, {}); }

  // Enumerations are stored as integers; a named enumeration also accepts its value names.
  template <class E>
  requires std::is_enum_v<E>
  void Field(std::string_view name, E& value) {
    int64_t raw = static_cast<int64_t>(value);
    std::span<const EnumEntry> entries;
    if constexpr (NamedEnum<E>) entries = EnumEntries(value);
    EnumField(name, raw, entries);
    value = static_cast<E>(raw);
  }

  template <FieldRecord T>
  void Field(std::string_view name, T& record) {
    RecordField(name, [this, &record] { record.Fields(*this); });
  }

  // A record held by several owners (a list and a lookup table); created when missing.
  template <FieldRecord T>
  void Field(std::string_view name, std::shared_ptr<T>& record) {
    RecordField(name, [this, &record] {
      if (!record) record = std::make_shared<T>();
      record->Fields(*this);
    });
  }

  // A list read from outside replaces the one held: its elements start from their defaults.
  template <class T>
  void Field(std::string_view name, std::vector<T>& list) {
    ListField(
        name, list.size(),
        [&list](size_t count) {
          list.clear();
          list.resize(count);
        },
        [this, &list](size_t index) { Field(std::string_view{}, list[index]); });
  }

  // A list that keeps something derived from its elements. Once a read has replaced them,
  // rebuild() brings it up to date and returns why the elements cannot stand (empty when they
  // can); a reason fails the read at this field, as a value of the wrong type would.
  template <class T>
  void Field(std::string_view name, std::vector<T>& list,
             const std::function<std::string()>& rebuild) {
    bool replaced = false;
    ListField(
        name, list.size(),
        [&list, &replaced](size_t count) {
          list.resize(count);
          replaced = true;
        },
        [this, &list](size_t index) { Field(std::string_view{}, list[index]); });
    if (!replaced) return;
    if (std::string reason = rebuild(); !reason.empty()) RejectField(name, std::move(reason));
  }

  // A single value its owner cannot work with in every form (a resource kind that must name
  // something the game can show): after the value is read, check() returns why it cannot stand
  // (empty when it can), and a reason fails the read at this field, as a value of the wrong type
  // would. A read that leaves the field out is not failed, whatever the value held.
  template <class T>
  requires(!FieldRecord<T> &&
           !SelfVisitingField<T>) void Field(std::string_view name, T& value,
                                             const std::function<std::string()>& check) {
    Field(name, value);
    if (std::string reason = check(); !reason.empty()) RejectField(name, std::move(reason));
  }

  template <SelfVisitingField T>
  void Field(std::string_view name, T& field) {
    field.VisitAsField(*this, name);
  }

  template <class T>
  void Field(std::string_view name, Ref<T>& ref) {
    ReferenceField(name, [&ref](SceneObject& object, Component* component) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        ref = Ref<SceneObject>(&object);
        return true;
      } else {
        T* target = component ? dynamic_cast<T*>(component) : object.GetComponent<T>();
        ref = Ref<T>(target);
        return target != nullptr;
      }
    });
  }

  // An asset of type T by name; T provides `static std::shared_ptr<const T> Load(...)` through
  // the asset database (see AssetDatabase::Load<T>).
  template <class T>
  void Field(std::string_view name, std::shared_ptr<const T>& asset);

 protected:
  // Inside a list, elements are visited with an empty name.
  virtual void EnumField(std::string_view name, int64_t& value,
                         std::span<const EnumEntry> entries) = 0;
  virtual void RecordField(std::string_view name, const std::function<void()>& visitFields) = 0;
  virtual void ListField(std::string_view name, size_t currentSize,
                         const std::function<void(size_t)>& resize,
                         const std::function<void(size_t)>& visitElement) = 0;
  virtual void ReferenceField(std::string_view name, ReferenceBinder bind) = 0;
  virtual void AssetField(std::string_view name, std::string_view kind, AssetBinder bind) = 0;
  // Fails a read at the named field, which has just been read; visitors that only write never
  // get this.
  virtual void RejectField(std::string_view name, std::string reason) = 0;
};

}  // namespace engine

#include "engine/assets/AssetDatabase.h"

namespace engine {

template <class T>
void FieldVisitor::Field(std::string_view name, std::shared_ptr<const T>& asset) {
  AssetField(name, T::kAssetKind, [&asset](AssetDatabase& assets, const std::string& assetName) {
    asset = assets.Load<T>(assetName);
    return asset != nullptr;
  });
}

// Made once, in FieldVisitor.cpp, so records that name a template never see its JSON document.
extern template void FieldVisitor::Field<Template>(std::string_view name,
                                                   std::shared_ptr<const Template>& asset);

}  // namespace engine
