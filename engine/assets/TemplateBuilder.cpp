/*
 * Turns a parsed template document into live scene objects, or leaves nothing behind and one
 * error. Build fills in parameters, then BuildObject walks the JSON depth first, creating each
 * object before its components and children; an entry with a "template" key goes through
 * BuildNested, which builds another document in place and then lays the entry's overrides on it.
 * References are only collected during the walk and bound once the whole tree exists, after which
 * the registry checks the tree. Every failure goes through Fail, and Build then takes the partial
 * tree down. Build does not reset root_, error_ or the collected lists, so they carry over between
 * calls on one builder.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateParameters.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using json_values::Describe;
using nlohmann::json;

// Gives the path used in error messages, such as "House/Door"; a root has no leading slash. Long
// names are cut by Excerpt, so a path is for reading and not for finding an object.
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? Excerpt(name) : parentPath + "/" + Excerpt(name);
}

// "children[2]" becomes "children[2].", ready to have a key appended; an empty slot stays empty,
// so a root's field is plain "name".
std::string Prefix(const std::string& slot) {
  return slot.empty() ? slot : slot + ".";
}

std::string Indexed(std::string_view list, size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// The pointer aims into node and lives only as long as it does. A key written with a JSON null
// still counts as present, so it reaches the type checks instead of being treated as left out.
const json* Member(const json& node, std::string_view key) {
  const auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// The type test must come first, because get_ref throws when the value is not a string.
bool IsNonEmptyString(const json& j) {
  return j.is_string() && !j.get_ref<const std::string&>().empty();
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene, AssetDatabase& assets,
                                 const ComponentRegistry& registry)
    : scene_(scene), assets_(assets), registry_(registry), reader_(assets) {}

TemplateBuilder::~TemplateBuilder() = default;

SceneObject* TemplateBuilder::Build(const json& document, const std::string& file,
                                    const std::string& templateName, SceneObject* parent) {
  // Source keeps the addresses of these two elements, and nested templates append more while they
  // are in use, so both containers must leave existing elements where they are when they grow.
  files_.push_back(file);
  scopes_.emplace_back();
  const Source source{&files_.back(), &scopes_.back()};
  // With no name given, nothing is pushed, and a template that nests itself is then caught one
  // level further down, once its name has been pushed by BuildNested.
  if (!templateName.empty()) nesting_.push_back(templateName);
  // Held until the tree is complete and checked. The catch below turns standard exceptions into an
  // error so that the matching release is still reached.
  scene_.HoldLifecycle();
  try {
    // The steps depend on each other in this order: parameters are filled before building,
    // references need every object to exist, and the tree check looks at bound references. Each
    // step that fails has already recorded its error.
    if (parent && parent->DestroyPending())
      Fail(TemplateError{file, "", "",
                         "the parent " + Quoted(parent->Name()) + " is being destroyed"});
    else if (const json* filled = Prepare(document, nullptr, file, {source, ""}, "");
             filled && BuildObject(*filled, parent, "", "", source, nullptr) && ResolveReferences())
      CheckTree(file);
  } catch (const std::exception& e) {
    Fail(TemplateError{file, "", "", std::string("instantiation stopped: ") + e.what()});
  }
  // Before the release, so a failed tree is already detached, inactive and handed to Destroy when
  // the lifecycle resumes.
  if (error_) TakeDown();
  scene_.ReleaseLifecycle();
  return error_ ? nullptr : root_;
}

// Builds one object and everything below it. An error found before the name is known is placed at
// the parent's path plus slot, such as "children[2].name"; later ones use the object's own path.
// nameOverride comes from a nesting entry and is null for ordinary objects.
SceneObject* TemplateBuilder::BuildObject(const json& node, SceneObject* parent,
                                          const std::string& parentPath, const std::string& slot,
                                          const Source& source, const std::string* nameOverride) {
  const Location inParent{source, parentPath};
  if (!node.is_object()) {
    Fail(inParent, slot, "expected an object, got " + Describe(node));
    return nullptr;
  }
  if (node.contains("template"))
    return BuildNested(node, parent, parentPath, slot, source, nameOverride);
  std::string name;
  // The file's own name is required and checked even when an override is about to replace it.
  if (!ReadName(node, inParent, slot, name)) return nullptr;
  if (nameOverride) name = *nameOverride;
  const std::string path = ChildPath(parentPath, name);
  const Location at{source, path};
  if (!CheckKeys(node, {"name", "active", "layer", "transform", "id", "components", "children"}, "",
                 at))
    return nullptr;

  SceneObject& object = scene_.CreateObject(name, parent);
  // Parents are created before their children, so the first object made is the root of the whole
  // tree, also when that root comes from a nested template. TakeDown relies on this.
  if (!root_) root_ = &object;
  if (!ReadSettings(node, object, at)) return nullptr;
  if (const json* components = Member(node, "components");
      components && !BuildComponents(*components, object, at))
    return nullptr;
  if (const json* children = Member(node, "children");
      children && !BuildChildren(*children, object, at))
    return nullptr;
  return &object;
}

// Builds another template where the entry stands, then applies the entry's own settings on top.
// Two sources are in play: inner for what the nested file says, source for what the entry says, so
// errors and ids each belong to the file they were written in.
SceneObject* TemplateBuilder::BuildNested(const json& node, SceneObject* parent,
                                          const std::string& parentPath, const std::string& slot,
                                          const Source& source, const std::string* outerName) {
  const Location inParent{source, parentPath};
  const std::string prefix = Prefix(slot);
  // "components", "children" and "layer" are not accepted beside "template"; an entry can only
  // adjust what the nested template makes.
  if (!CheckKeys(node, {"template", "name", "id", "active", "transform", "with", "fields"}, prefix,
                 inParent))
    return nullptr;
  // The outermost override wins: a template whose root nests another keeps its own root's name.
  std::string nameOverride;
  const json* nameValue = Member(node, "name");
  // Unlike for an ordinary object, the name is optional here; without it the nested root keeps its
  // own.
  if (nameValue && !ReadName(node, inParent, slot, nameOverride)) return nullptr;
  // If A nests B as "Door" and B's root nests C as "Gate", the object is named "Door".
  if (outerName) nameOverride = *outerName;
  const bool overridden = nameValue || outerName;

  std::string file;
  // Indexing a const document requires the key to exist; BuildObject has checked that before
  // calling.
  const std::shared_ptr<const Template> nested =
      LoadNested(node["template"], prefix + "template", inParent, file);
  if (!nested) return nullptr;
  // When the template declares no parameters, the document built from is the template's own, so
  // the builder holds on to the template.
  nestedTemplates_.push_back(nested);
  const json* document = Prepare(nested->Document(), Member(node, "with"), file, inParent, prefix);
  if (!document) return nullptr;
  files_.push_back(std::move(file));
  // Each use of a template gets a fresh id scope, so placing the same template twice does not make
  // its ids collide.
  scopes_.emplace_back();
  const Source inner{&files_.back(), &scopes_.back()};
  const std::string& templateName = node["template"].get_ref<const std::string&>();
  nesting_.push_back(templateName);
  // Marks where the nested template's components begin in built_. Nothing else is added before the
  // overrides are applied, so everything from here to the end is its own or comes from templates
  // nested in it.
  const size_t firstBuilt = built_.size();
  SceneObject* root =
      BuildObject(*document, parent, parentPath, slot, inner, overridden ? &nameOverride : nullptr);
  // nesting_ holds only the templates being built right now, so a sibling entry may use the same
  // one again.
  nesting_.pop_back();
  if (!root) return nullptr;

  const std::string path = ChildPath(parentPath, root->Name());
  const Location at{source, path};
  // Registered in the entry's scope, with the nested scope attached. That link lets an outer
  // reference such as "door/lock" reach the id "lock" inside the template placed as "door".
  if (const json* id = Member(node, "id");
      id && !RegisterId(*id, "id", Target{root, nullptr, "", path, inner.ids}, at))
    return nullptr;
  // From here on the entry overrides values the nested root has already received, so these calls
  // must follow its building. Parts the entry leaves out keep the nested values.
  if (!ReadActive(node, *root, at)) return nullptr;
  if (const json* transform = Member(node, "transform");
      transform && !ReadTransform(*transform, *root, at))
    return nullptr;
  if (const json* fields = Member(node, "fields");
      fields && !OverrideFields(*fields, templateName, *inner.ids, firstBuilt, at))
    return nullptr;
  return root;
}

// Returns the document to build from, or null after failing. The entry location and prefix matter
// only for errors in the values passed by "with".
const json* TemplateBuilder::Prepare(const json& document, const json* given,
                                     const std::string& file, Location entry,
                                     const std::string& prefix) {
  TemplateParameters parameters;
  if (!parameters.Read(document, given)) {
    // A field starting with "with" is a mistake in the entry that passed the values, so it is
    // reported in that file at that entry; other errors are in the declarations of the template
    // itself.
    const bool inEntry = parameters.Field().starts_with("with");
    Fail(inEntry ? TemplateError{*entry.source.file, entry.path, prefix + parameters.Field(),
                                 parameters.Message()}
                 : TemplateError{file, "", parameters.Field(), parameters.Message()});
    return nullptr;
  }
  if (!parameters.Declared()) return &document;
  // The filled copy stays in filled_, because the returned pointer is used after this call; its
  // address must survive later additions.
  json& filled = filled_.emplace_back();
  if (parameters.Fill(document, filled)) return &filled;
  Fail(TemplateError{file, "", parameters.Field(), parameters.Message()});
  return nullptr;
}

// A bad, looping or missing name is reported at the entry that wrote it. Once the file is found, a
// failure to load it is reported against that file instead, with no object path.
std::shared_ptr<const Template> TemplateBuilder::LoadNested(const json& nameValue,
                                                            const std::string& field, Location at,
                                                            std::string& file) {
  if (!IsNonEmptyString(nameValue)) {
    Fail(at, field, "expected a template name, got " + Describe(nameValue));
    return nullptr;
  }
  const std::string& name = nameValue.get_ref<const std::string&>();
  // Catches loops of any length: while A builds B, an entry for A inside B is refused before it
  // can recurse.
  if (std::find(nesting_.begin(), nesting_.end(), name) != nesting_.end()) {
    Fail(at, field, "template " + Quoted(name) + " nests itself");
    return nullptr;
  }
  const auto found = assets_.Find(Template::kAssetFolder, name, Template::kAssetExtension);
  if (!found) {
    Fail(at, field,
         AssetDatabase::IsValidName(name) ? "no template named " + Quoted(name)
                                          : Quoted(name) + " is not a valid asset name");
    return nullptr;
  }
  file = found->string();
  // Collecting around the load gathers the loader's messages so they can become this build's
  // single error.
  assets_.BeginCollectingErrors();
  std::shared_ptr<const Template> loaded = assets_.Load<Template>(name);
  assets_.EndCollectingErrors();
  if (!loaded) Fail(TemplateError{file, "", "", assets_.CollectedError()});
  return loaded;
}

bool TemplateBuilder::ReadName(const json& node, Location at, const std::string& slot,
                               std::string& name) {
  const json* value = Member(node, "name");
  if (!value) return Fail(at, Prefix(slot) + "name", "every object needs a name");
  if (!IsNonEmptyString(*value))
    return Fail(at, Prefix(slot) + "name", "expected a name, got " + Describe(*value));
  name = value->get<std::string>();
  return true;
}

bool TemplateBuilder::ReadSettings(const json& node, SceneObject& object, Location at) {
  if (const json* id = Member(node, "id");
      id && !RegisterId(*id, "id", Target{&object, nullptr, "", at.path}, at))
    return false;
  if (!ReadActive(node, object, at)) return false;
  if (const json* layer = Member(node, "layer"); layer && !ReadLayer(*layer, object, at))
    return false;
  const json* transform = Member(node, "transform");
  return !transform || ReadTransform(*transform, object, at);
}

// Without the key the object's state is left alone, so a nesting entry that omits it keeps what
// the nested template set.
bool TemplateBuilder::ReadActive(const json& node, SceneObject& object, Location at) {
  const json* value = Member(node, "active");
  if (!value) return true;
  bool active = true;
  if (std::string error = json_values::Read(*value, active); !error.empty())
    return Fail(at, "active", std::move(error));
  object.SetActive(active);
  return true;
}

bool TemplateBuilder::ReadLayer(const json& value, SceneObject& object, Location at) {
  // A string is looked up as a layer name and not converted, so "3" in quotes is not layer 3
  // unless a layer has that name.
  if (value.is_string()) {
    const auto layer = Layers::NameToLayer(value.get_ref<const std::string&>());
    if (!layer) return Fail(at, "layer", "unknown layer " + Describe(value));
    object.SetLayer(*layer);
    return true;
  }
  int32_t layer = 0;
  if (!value.is_number() || !json_values::Read(value, layer).empty())
    return Fail(at, "layer", "expected a layer name or number, got " + Describe(value));
  // The number has been read as a 32-bit integer by now, but it must also be a layer that exists.
  if (!Layers::IsValid(layer))
    return Fail(
        at, "layer",
        "layer " + Describe(value) + " is outside 0.." + std::to_string(Layers::kCount - 1));
  object.SetLayer(layer);
  return true;
}

// Each part is optional and sets the local value, relative to the parent. Parts before a faulty
// one are already applied, which does not matter since the failure takes the whole tree down.
bool TemplateBuilder::ReadTransform(const json& value, SceneObject& object, Location at) {
  if (!value.is_object())
    return Fail(at, "transform",
                "expected an object with position, rotation and scale, got " + Describe(value));
  if (!CheckKeys(value, {"position", "rotation", "scale"}, "transform.", at)) return false;
  Transform& transform = object.GetTransform();
  if (const json* position = Member(value, "position")) {
    glm::vec3 p{};
    if (std::string error = json_values::Read(*position, p); !error.empty())
      return Fail(at, "transform.position", std::move(error));
    transform.SetLocalPosition(p);
  }
  if (const json* rotation = Member(value, "rotation")) {
    glm::quat r{};
    if (std::string error = json_values::Read(*rotation, r); !error.empty())
      return Fail(at, "transform.rotation", std::move(error));
    transform.SetLocalRotation(r);
  }
  // ReadScale also takes a single number, which the plain vector reading used for position does
  // not offer.
  if (const json* scale = Member(value, "scale")) {
    glm::vec3 s{};
    if (std::string error = json_values::ReadScale(*scale, s); !error.empty())
      return Fail(at, "transform.scale", std::move(error));
    transform.SetLocalScale(s);
  }
  return true;
}

bool TemplateBuilder::BuildComponents(const json& list, SceneObject& object, Location at) {
  if (!list.is_array())
    return Fail(at, "components", "expected a list of components, got " + Describe(list));
  for (size_t i = 0; i < list.size(); ++i)
    if (!BuildComponent(list[i], Indexed("components", i), object, at)) return false;
  return true;
}

// Creates the component and attaches it before reading its settings, so ids, pending references
// and overrides can all point at the attached instance. The slot, such as "components[1]", locates
// errors until the fields are read; those are located by type name.
bool TemplateBuilder::BuildComponent(const json& entry, const std::string& slot,
                                     SceneObject& object, Location at) {
  if (!entry.is_object())
    return Fail(at, slot, "expected {\"type\": ..., \"fields\": {...}}, got " + Describe(entry));
  if (!CheckKeys(entry, {"type", "id", "enabled", "fields"}, slot + ".", at)) return false;
  const json* type = Member(entry, "type");
  if (!type) return Fail(at, slot + ".type", "every component needs a type");
  if (!IsNonEmptyString(*type))
    return Fail(at, slot + ".type", "expected a component type name, got " + Describe(*type));
  const std::string& typeName = type->get_ref<const std::string&>();
  std::unique_ptr<Component> created = registry_.Create(typeName);
  if (!created) return Fail(at, slot + ".type", "unknown component type " + Quoted(typeName));
  Component& component = object.AddComponent(std::move(created));
  // Recorded for every component, with or without an id, so that an enclosing entry can find it by
  // type.
  built_.push_back(Target{&object, &component, typeName, at.path});

  if (const json* enabled = Member(entry, "enabled")) {
    bool value = true;
    if (std::string error = json_values::Read(*enabled, value); !error.empty())
      return Fail(at, slot + ".enabled", std::move(error));
    component.SetEnabled(value);
  }
  if (const json* id = Member(entry, "id");
      id && !RegisterId(*id, slot + ".id", Target{&object, &component, typeName, at.path}, at))
    return false;
  const json* fields = Member(entry, "fields");
  return !fields || ReadFields(component, *fields, typeName, at);
}

// Used for a component's own fields and for overrides. With overrides, at belongs to the nesting
// entry, so ids written there are looked up in the outer file's scope and not in the nested
// template's.
bool TemplateBuilder::ReadFields(Component& component, const json& fields,
                                 const std::string& fieldPrefix, Location at) {
  const bool read = reader_.Read(component, fields, fieldPrefix);
  for (JsonFieldReader::Reference& reference : reader_.References()) {
    // The site and the relative path are both taken from reference.field, so they must be made
    // before the reference is moved away.
    TemplateError site{*at.source.file, at.path, reference.field, ""};
    // Cuts off the prefix so that one field has one path however it was written: "Light.target"
    // with prefix "Light" and "fields.lamp.target" with prefix "fields.lamp" both give ".target".
    // DropReplacedReferences compares these.
    std::string fieldPath = reference.field.substr(fieldPrefix.size());
    references_.push_back(
        {std::move(reference), at.source.ids, std::move(site), &component, std::move(fieldPath)});
  }
  // The reader is shared by all components; what is left in its list would be queued again for the
  // next one.
  reader_.References().clear();
  return read || Fail(at, reader_.FailedField(), reader_.FailureMessage());
}

bool TemplateBuilder::BuildChildren(const json& list, SceneObject& object, Location at) {
  if (!list.is_array())
    return Fail(at, "children", "expected a list of objects, got " + Describe(list));
  for (size_t i = 0; i < list.size(); ++i)
    if (!BuildObject(list[i], &object, at.path, Indexed("children", i), at.source, nullptr))
      return false;
  return true;
}

// Applies the entry's "fields" to components the nested template has already built and filled.
bool TemplateBuilder::OverrideFields(const json& overrides, const std::string& templateName,
                                     const IdScope& nestedIds, size_t firstBuilt, Location at) {
  if (!overrides.is_object())
    return Fail(at, "fields",
                "expected an object of components by id or type, got " + Describe(overrides));
  // The library iterates keys in sorted order, not file order. If an id and a type both name one
  // component, the later key wins for fields set by both.
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const Target* target = FindOverridden(it.key(), templateName, nestedIds, firstBuilt, at);
    if (!target) return false;
    // Must come before the read, which queues the new references under the same paths; afterwards
    // it would drop those too.
    DropReplacedReferences(*target->component, it.value(), "");
    if (!ReadFields(*target->component, it.value(), "fields." + it.key(), at)) return false;
  }
  return true;
}

// A key is the local id of one of the nested template's components or, failing that, the type of
// exactly one component the nested template made (its own nested templates' included).
const TemplateBuilder::Target* TemplateBuilder::FindOverridden(const std::string& key,
                                                               const std::string& templateName,
                                                               const IdScope& nestedIds,
                                                               size_t firstBuilt, Location at) {
  // An id that names an object does not end the search: the key may still be a component type. It
  // only changes the message if that fails as well.
  const auto byId = nestedIds.find(key);
  if (byId != nestedIds.end() && byId->second.component) return &byId->second;
  const Target* found = nullptr;
  size_t count = 0;
  // Keeps the first match but counts on, because the exact number goes into the error. With two
  // lights, the key "Light" is refused rather than settled by order.
  for (size_t i = firstBuilt; i < built_.size(); ++i)
    if (built_[i].typeName == key && count++ == 0) found = &built_[i];
  if (count == 1) return found;
  const std::string field = "fields." + key;
  const std::string nested = "template " + Quoted(templateName);
  if (count > 1)
    Fail(at, field,
         nested + " has " + std::to_string(count) + " components of type " + key +
             "; give the one to set an id and name it by that id");
  else if (byId != nestedIds.end())
    Fail(at, field,
         "id " + Quoted(key) + " names an object of " + nested +
             ", not a component; fields are set on a component, by its id or type");
  else
    Fail(at, field, nested + " has no component with id or of type " + Quoted(key));
  return nullptr;
}

// Lists are replaced whole, so references still waiting to fill their old elements must go; a
// reference the override sets again is dropped for the same reason. Records merge: only the
// fields they name are looked into.
void TemplateBuilder::DropReplacedReferences(const Component& component, const json& fields,
                                             const std::string& fieldPath) {
  // Ends the descent at lists and plain values; the caller has already dropped what waited at or
  // below their path.
  if (!fields.is_object()) return;
  for (const auto& [name, value] : fields.items()) {
    std::string path = fieldPath;
    (path += '.') += name;
    // For ".slots" this drops ".slots", ".slots[0]" and ".slots[1].target", but not ".slotsExtra".
    // For a record ".aim" it leaves ".aim.target" alone, which goes only if the descent finds
    // "target" named in the override.
    std::erase_if(references_, [&](const PendingReference& pending) {
      return pending.owner == &component &&
             (pending.fieldPath == path || pending.fieldPath.starts_with(path + "["));
    });
    DropReplacedReferences(component, value, path);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): target is moved into the scope.
bool TemplateBuilder::RegisterId(const json& value, const std::string& field, Target target,
                                 Location at) {
  if (!IsNonEmptyString(value)) return Fail(at, field, "expected an id, got " + Describe(value));
  const std::string& id = value.get_ref<const std::string&>();
  // Objects and components share one scope, so an object and a component of the same template
  // cannot have the same id. On a duplicate try_emplace leaves the first holder in place, and its
  // path is quoted in the error.
  const auto [it, added] = at.source.ids->try_emplace(id, std::move(target));
  if (added) return true;
  return Fail(at, field,
              "duplicate id " + Quoted(id) + " (already used in " + it->second.path + ")");
}

// Refuses the first key not in allowed, so a misspelled optional key is an error instead of being
// silently ignored. The message lists the accepted keys.
bool TemplateBuilder::CheckKeys(const json& node, std::initializer_list<std::string_view> allowed,
                                const std::string& prefix, Location at) {
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string expected;
    for (std::string_view a : allowed) (expected += expected.empty() ? "" : ", ") += a;
    return Fail(at, prefix + Excerpt(key), "unknown key (expected " + expected + ")");
  }
  return true;
}

// Runs once over the finished tree, so a reference may name something that was built after it.
// Each id is looked up in the scope stored with the reference, and an error points to where the
// reference was written.
bool TemplateBuilder::ResolveReferences() {
  for (PendingReference& pending : references_) {
    const std::string& id = pending.reference.id;
    const Target* found = FindTarget(*pending.ids, id);
    if (!found) {
      pending.site.message = "no object or component with id " + Quoted(id);
      return Fail(std::move(pending.site));
    }
    const Target& target = *found;
    // The component is null when the id names an object; the binder then has to find a fitting
    // component on that object. False means none was of the requested type.
    if (pending.reference.bind(*target.object, target.component)) continue;
    pending.site.message = target.component
                               ? "id " + Quoted(id) + " names a component of type " +
                                     target.typeName + ", which is not of the requested type"
                               : "id " + Quoted(id) + " names object \"" + target.path + "\"" +
                                     ", which has no component of the requested type";
    return Fail(std::move(pending.site));
  }
  return true;
}

void TemplateBuilder::CheckTree(const std::string& file) {
  std::optional<TemplateError> problem = registry_.CheckTree(*root_);
  if (!problem) return;
  // The registry examines built objects and is not given a file. The top-level file is filled in,
  // even when the object concerned came from a nested template.
  problem->file = file;
  Fail(std::move(*problem));
}

// For "door/lock/pin" the whole text is tried first, then "door" in this scope, and "lock/pin" is
// looked up the same way in the scope attached to it. Only ids given to nesting entries have such
// a scope, so a path through any other id finds nothing.
const TemplateBuilder::Target* TemplateBuilder::FindTarget(const IdScope& ids,
                                                           const std::string& id) {
  if (const auto it = ids.find(id); it != ids.end()) return &it->second;
  const size_t slash = id.find('/');
  if (slash == std::string::npos) return nullptr;
  const auto entry = ids.find(id.substr(0, slash));
  if (entry == ids.end() || !entry->second.nestedIds) return nullptr;
  return FindTarget(*entry->second.nestedIds, id.substr(slash + 1));
}

bool TemplateBuilder::Fail(Location at, std::string field, std::string message) {
  return Fail(TemplateError{*at.source.file, at.path, std::move(field), std::move(message)});
}

// Keeps the first error and ignores later ones, since the first is nearest the cause. It returns
// false so that a caller can fail and leave in one statement.
bool TemplateBuilder::Fail(TemplateError error) {
  if (!error_) error_ = std::move(error);
  return false;
}

void TemplateBuilder::TakeDown() {
  // Null when the build failed before creating anything, for instance on a bad parameter or a root
  // without a name.
  if (!root_) return;
  // Out of its parent's children and inactive at once, so lookups during the rest of this frame
  // do not meet what is about to go.
  root_->GetTransform().SetParent(nullptr, false);
  root_->SetActive(false);
  scene_.Destroy(*root_);
  root_ = nullptr;
}

}  // namespace engine
