/*
 * Loads scene objects from JSON templates and checks the trees, field values, references, hook
 * order and error messages that come out. The fixture registers the component types declared here
 * and points the asset root at a temporary folder; a test then either loads JSON text directly or
 * writes template files there and instantiates or nests them by name. Load is used where the
 * template must be good, TryLoad where null is expected. Recorder components append to one global
 * list of hooks, which tests clear between phases so that a comparison sees only the latest step.
 * Many tests run a table of cases in one scene, so they give objects distinct names, destroy them
 * or clear the log between turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "support/SceneFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// --- Test content -------------------------------------------------------------------------

enum class Mood { Calm = 0, Busy = 1, Angry = 2 };
// The outer braces are for std::array, the next for the array inside it. The order of the entries
// shows in messages: "expected one of Calm, Busy, Angry".
constexpr std::array<engine::EnumEntry, 3> kMoods{{{"Calm", 0}, {"Busy", 1}, {"Angry", 2}}};
// The argument only picks the overload; its value is not used. The span points at a constexpr
// array with static storage, so it stays valid after the return.
std::span<const engine::EnumEntry> EnumEntries(Mood) {
  return kMoods;
}

// Values that combine as bits: ["Fast", "Lucky"] gives 1 | 4 = 5, and 7 is accepted as all three
// together. 9 is refused because it contains 8, which no entry names. Mood is not treated this
// way: its 3 is an error although it equals 1 | 2.
enum class Perk { None = 0, Fast = 1, Strong = 2, Lucky = 4 };
constexpr std::array<engine::EnumEntry, 4> kPerks{
    {{"None", 0}, {"Fast", 1}, {"Strong", 2}, {"Lucky", 4}}};
std::span<const engine::EnumEntry> EnumEntries(Perk) {
  return kPerks;
}

// No value names: only numbers.
enum class Grade { A, B, C };

// A text file in notes/; an empty one does not load.
struct Note {
  // The kind is the word used in messages ("no note named ..."). Folder and extension turn the
  // name "hello" into notes/hello.txt below the asset root.
  static constexpr std::string_view kAssetKind = "note";
  static constexpr std::string_view kAssetFolder = "notes";
  static constexpr std::string_view kAssetExtension = ".txt";

  // Failure is reported by returning null with the reason in error. The loader puts that reason
  // behind its own words: note "empty" cannot be loaded: the note is empty.
  static std::shared_ptr<Note> LoadAsset(engine::AssetDatabase&, const std::filesystem::path& file,
                                         std::string& error) {
    std::ifstream in(file);
    auto note = std::make_shared<Note>();
    // Stream buffer iterators copy the file as it is, white space included, where operator>> would
    // skip it. A stream that did not open yields no characters and so ends in the empty branch
    // below.
    note->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (note->text.empty()) {
      error = "the note is empty";
      return nullptr;
    }
    return note;
  }

  std::string text;
};

// A record nested in a component. Fields missing from its JSON object keep what they held before:
// {"Armor": 0.75} leaves Health at 10, or at the value a template set earlier.
struct Stats {
  int32_t Health = 10;
  float Armor = 0.5f;
  std::vector<int32_t> Tags;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Health", Health);
    v.Field("Armor", Armor);
    v.Field("Tags", Tags);
  }
};

// Used as a list element. Elements are built from these defaults and not from the elements they
// replace, so {} gives a Speed of 1.0 and an empty Label.
struct Wave {
  float Speed = 1.0f;
  std::string Label;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Speed", Speed);
    v.Field("Label", Label);
  }
};

// Declares a field of every kind the loader knows.
class Everything : public engine::Component {
 public:
  bool flag = false;
  // Not zero, so a field that was left alone can be told from one that was reset; the Defaults
  // object is checked for this 7.
  int32_t count = 7;
  float speed = 2.5f;
  std::string title = "untitled";
  glm::vec2 size{1.0f, 1.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 box{0.0f};
  // The constructor takes w first, while a template lists a quaternion as [x, y, z, w]. This is
  // the identity.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Color tint{};
  Mood mood = Mood::Calm;
  Perk perks = Perk::None;
  Grade grade = Grade::A;
  Stats stats;
  // One element of value 9, not nine elements. An empty list in a template must remove it, and a
  // missing field must keep it.
  std::vector<float> weights{9.0f};
  std::vector<Wave> waves;
  std::vector<std::string> words;
  std::vector<std::vector<int32_t>> grid;
  // Accepts the id of an object or of a component; a component's id gives the object it sits on.
  Ref<SceneObject> target;
  // Needs a component of this very type: an object's id is searched for one, and the id of some
  // other component is an error.
  Ref<Everything> buddy;
  std::vector<Ref<SceneObject>> links;
  // Written in a template as the asset's name. Fields naming the same note share one instance,
  // which is const because no holder may change it for the rest.
  std::shared_ptr<const Note> note;
  std::vector<std::shared_ptr<const Note>> notes;

  // The strings are the keys a template uses under "fields" and the names error messages show, as
  // in Everything.Stats.Tags[1]. A key that is not declared here is an unknown field.
  void Fields(engine::FieldVisitor& v) override {
    v.Field("Flag", flag);
    v.Field("Count", count);
    v.Field("Speed", speed);
    v.Field("Title", title);
    v.Field("Size", size);
    v.Field("Offset", offset);
    v.Field("Box", box);
    v.Field("Turn", turn);
    v.Field("Tint", tint);
    v.Field("Mood", mood);
    v.Field("Perks", perks);
    v.Field("Grade", grade);
    v.Field("Stats", stats);
    v.Field("Weights", weights);
    v.Field("Waves", waves);
    v.Field("Words", words);
    v.Field("Grid", grid);
    v.Field("Target", target);
    v.Field("Buddy", buddy);
    v.Field("Links", links);
    v.Field("Note", note);
    v.Field("Notes", notes);
  }
};

// Has no fields or hooks of its own. It stands in front of a Recorder or takes an id where a test
// needs a component of the wrong type.
class Other : public engine::Component {};

// Every hook of every Recorder, in the order they ran: "<Label>:<hook>".
std::vector<std::string> hooks;

// Records its hooks and what its references held when OnCreate ran.
class Recorder : public engine::Component {
 public:
  std::string label;
  Ref<SceneObject> object;
  Ref<Recorder> peer;
  Ref<engine::Component> any;
  // These flags keep the state at the moment of OnCreate. Looking at the references after the load
  // could not show whether they had been set in time.
  bool objectSetAtCreate = false;
  bool peerSetAtCreate = false;
  bool anySetAtCreate = false;

  // The three flags are left out, so a template cannot set them and only OnCreate writes them.
  void Fields(engine::FieldVisitor& v) override {
    v.Field("Label", label);
    v.Field("Object", object);
    v.Field("Peer", peer);
    v.Field("Any", any);
  }
  void OnCreate() override {
    objectSetAtCreate = static_cast<bool>(object);
    peerSetAtCreate = static_cast<bool>(peer);
    anySetAtCreate = static_cast<bool>(any);
    // The label comes from the template, so an entry such as "root1:create" also shows that plain
    // fields are filled before this hook.
    hooks.push_back(label + ":create");
  }
  void OnEnable() override { hooks.push_back(label + ":enable"); }
  void OnStart() override { hooks.push_back(label + ":start"); }
  void OnDisable() override { hooks.push_back(label + ":disable"); }
  // A template that fails must leave the list empty, which rules out this hook for half-built
  // objects as well as OnCreate.
  void OnDestroy() override { hooks.push_back(label + ":destroy"); }
};

// The inline templates of a test plus files in a throw-away asset root.
class TemplateTest : public SceneFixture {
 protected:
  // The hook list is global and outlives a test in the same process, so it is emptied here first.
  // The registered names are what a template writes as "type" and what error messages print.
  TemplateTest() {
    hooks.clear();
    Register<Everything>("Everything");
    Register<Other>("Other");
    Register<Recorder>("Recorder");
    // Members are constructed before the constructor body runs, so the folder already exists at
    // this point.
    Assets().SetRoot(folder.Root());
  }

  // Looks the object up by name in the scene and returns the T on it. A name that is already in
  // use could lead to the wrong object, hence names such as Case0 and Case1 in the loops.
  template <class T>
  T& Get(const char* objectName) {
    SceneObject* object = Find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    T* component = object ? object->GetComponent<T>() : nullptr;
    // EXPECT_NE only records a failure and goes on, and ASSERT macros cannot be used in a function
    // that returns a value. Throwing ends the test before a null pointer is turned into a
    // reference.
    if (!component) throw LoadFailed(std::string("no such component on ") + objectName);
    return *component;
  }

  AssetTestFolder folder;
};

// Each axis must agree to within 1e-5 on its own; this is an absolute difference, not one relative
// to the size of the values.
bool Near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}
// q and -q are the same rotation, hence the absolute value. For unit quaternions the dot product
// is the cosine of half the angle between them, so the limit allows roughly 0.16 degrees. Both
// arguments should have unit length, since longer ones raise the product.
bool SameRotation(glm::quat a, glm::quat b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

// --- Trees, transforms, layers ---------------------------------------------------------------

TEST_F(TemplateTest, BuildsTheTreeUnderItsParentWithLocalTransformValues) {
  // With this offset and scale, local and world values differ: a local position of (1, 2, 3) lies
  // at (13, 6, 9) in the world. A loader that wrote world values would fail the checks below.
  SceneObject& holder = Scene().CreateObject("Holder");
  holder.GetTransform().SetLocalPosition({10, 0, 0});
  holder.GetTransform().SetLocalScale(glm::vec3(3.0f));

  // Mixes the spellings: a layer by name and by number, a rotation as three angles and as a
  // quaternion, a scale as one number and as three.
  SceneObject& screen = Load(R"({
    "name": "Screen", "layer": "UI",
    "transform": {"position": [1, 2, 3], "rotation": [30, 90, 10], "scale": 2},
    "children": [
      {"name": "Panel", "layer": 4,
       "transform": {"rotation": [0, 0, 0.7071068, 0.7071068], "scale": [1, 2, 3]},
       "children": [{"name": "Title"}]},
      {"name": "Hidden", "active": false}
    ]})",
                             &holder);

  EXPECT_EQ(screen.Parent(), &holder);
  const engine::Transform& t = screen.GetTransform();
  EXPECT_TRUE(Near(t.LocalPosition(), {1, 2, 3})) << "local, not world, values";
  EXPECT_TRUE(Near(t.LocalScale(), glm::vec3(2.0f)));
  // Gives the expected rotation by sending the same angles through Transform, so the test does not
  // fix an order of axes itself. With three non-zero angles, a different order in the loader would
  // show.
  SceneObject probe(Scene(), "probe");
  probe.GetTransform().SetLocalEulerAngles({30, 90, 10});
  EXPECT_TRUE(SameRotation(t.LocalRotation(), probe.GetTransform().LocalRotation()))
      << "Euler angles read as Transform reads them";
  EXPECT_EQ(screen.Layer(), *engine::Layers::NameToLayer("UI"));

  // Stops the test if the count is wrong, because the next lines use children 0 and 1 without
  // checking them.
  ASSERT_EQ(t.ChildCount(), 2);
  SceneObject& panel = t.GetChild(0)->GetSceneObject();
  SceneObject& hidden = t.GetChild(1)->GetSceneObject();
  EXPECT_EQ(panel.Name(), "Panel");
  EXPECT_EQ(panel.Layer(), 4);
  // In [0, 0, 0.7071068, 0.7071068] z and w are the sine and cosine of 45 degrees, half the angle,
  // so this is a turn of 90 degrees about z.
  EXPECT_TRUE(SameRotation(panel.GetTransform().LocalRotation(),
                           glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))));
  EXPECT_TRUE(Near(panel.GetTransform().LocalScale(), {1, 2, 3}));
  ASSERT_EQ(panel.GetTransform().ChildCount(), 1);
  SceneObject& title = panel.GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(title.Name(), "Title");
  // Title names no layer and gets 0, although its parent is on layer 4: the layer is not
  // inherited.
  EXPECT_EQ(title.Layer(), 0);
  EXPECT_TRUE(title.ActiveSelf());
  EXPECT_EQ(hidden.Name(), "Hidden");
  // ActiveSelf is the object's own flag, which is what "active" in the template sets.
  EXPECT_FALSE(hidden.ActiveSelf());
}

// Needs no scene, so it runs without the fixture. Each pair is checked in both directions.
TEST(Layers, LookUpByNameAndNumber) {
  for (const auto& [name, number] : std::vector<std::pair<std::string_view, int>>{
           {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}}) {
    EXPECT_EQ(engine::Layers::NameToLayer(name), number);
    EXPECT_EQ(engine::Layers::LayerToName(number), name);
  }
  // Names are case-sensitive, and an unknown one gives an empty optional instead of layer 0, which
  // is a real layer.
  EXPECT_EQ(engine::Layers::NameToLayer("ui"), std::nullopt);
  // 3 is a valid layer without a name and 99 is beyond the last layer, 31; both give an empty
  // string.
  EXPECT_EQ(engine::Layers::LayerToName(3), "");
  EXPECT_EQ(engine::Layers::LayerToName(99), "");
}

// --- Fields ------------------------------------------------------------------------------------

TEST_F(TemplateTest, SetsEveryFieldKindAndKeepsDefaultsForFieldsLeftOut) {
  // Must exist before the load, since the note named in the fields is looked up while the template
  // is built.
  folder.Write("notes/hello.txt", "hello");
  // Health, the second wave's fields and the reference fields are left out on purpose of the
  // checks on defaults; the other fields each get a value unlike their default.
  Load(R"({"name": "Root", "components": [{"type": "Everything", "fields": {
    "Flag": true, "Count": -12, "Speed": 0.25, "Title": "Ahoy",
    "Size": [3, 4], "Offset": [1, 2, 3], "Box": [1, 2, 3, 4], "Turn": [0, 90, 0],
    "Tint": [0.5, 0.25, 1], "Mood": "Angry", "Perks": ["Fast", "Lucky"], "Grade": 2,
    "Stats": {"Armor": 0.75, "Tags": [3, 1]},
    "Weights": [], "Waves": [{"Speed": 4, "Label": "first"}, {}],
    "Words": ["a", "b"], "Grid": [[1], [2, 3]],
    "Note": "hello", "Notes": ["hello", "hello"]}}]})");

  const Everything& e = Get<Everything>("Root");
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -12);
  EXPECT_EQ(e.speed, 0.25f);
  EXPECT_EQ(e.title, "Ahoy");
  EXPECT_EQ(e.size, glm::vec2(3, 4));
  EXPECT_EQ(e.offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(e.box, glm::vec4(1, 2, 3, 4));
  // Three numbers are Euler angles in degrees. Only one axis turns here, so the order of the axes
  // plays no part.
  EXPECT_TRUE(SameRotation(e.turn, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
  // The template gives three channels; the missing alpha becomes 1.
  EXPECT_EQ(e.tint, (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(e.mood, Mood::Angry);
  // Fast | Lucky is 1 | 4 = 5. No enumerator has that value, so it is compared as a number.
  EXPECT_EQ(static_cast<int>(e.perks), 5);
  // Grade has no value names, so the template writes the number, and 2 is the third enumerator.
  EXPECT_EQ(e.grade, Grade::C);
  EXPECT_EQ(e.stats.Health, 10) << "left out of the record: default kept";
  EXPECT_EQ(e.stats.Armor, 0.75f);
  EXPECT_EQ(e.stats.Tags, (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(e.weights.empty()) << "an empty list replaces the default";
  ASSERT_EQ(e.waves.size(), 2u);
  EXPECT_EQ(e.waves[0].Speed, 4.0f);
  EXPECT_EQ(e.waves[0].Label, "first");
  EXPECT_EQ(e.waves[1].Speed, 1.0f) << "elements start from the record's defaults";
  EXPECT_EQ(e.words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(e.grid, (std::vector<std::vector<int32_t>>{{1}, {2, 3}}));
  ASSERT_TRUE(e.note);
  EXPECT_EQ(e.note->text, "hello");
  ASSERT_EQ(e.notes.size(), 2u);
  // Comparing shared pointers compares addresses, so two equal copies of the note would fail here.
  EXPECT_EQ(e.notes[0], e.note) << "an asset is loaded once and shared";
  EXPECT_EQ(e.notes[1], e.note);

  // This component has no "fields" key at all, which is allowed and leaves the defaults as they
  // are.
  Load(R"({"name": "Defaults", "components": [{"type": "Everything"}]})");
  const Everything& d = Get<Everything>("Defaults");
  EXPECT_EQ(d.count, 7);
  EXPECT_EQ(d.title, "untitled");
  EXPECT_EQ(d.weights, std::vector<float>{9.0f});
  EXPECT_FALSE(d.note);
}

TEST_F(TemplateTest, AcceptsEveryDocumentedSpellingOfAValue) {
  // fields is pasted between the braces of the "fields" object, so it holds keys and values
  // without braces of its own. holds checks the component that results.
  struct Case {
    std::string fields;
    std::function<bool(const Everything&)> holds;
  };
  // 3.0 passes as an integer because it has no fraction, whereas 1.5 is an error further down. In
  // "#FF000080" the last pair is alpha: hexadecimal 80 is 128, so 128 / 255. Six digits leave
  // alpha at 1, and small letters work too. Flag lists may mix numbers and names: [1, "Strong"] is
  // 1 | 2 = 3. A quaternion need not have length one.
  const std::vector<Case> cases = {
      {R"("Count": 3.0)", [](const Everything& e) { return e.count == 3; }},
      {R"("Count": -2147483648)", [](const Everything& e) { return e.count == INT32_MIN; }},
      {R"("Speed": 4)", [](const Everything& e) { return e.speed == 4.0f; }},
      {R"("Tint": "#FF000080")",
       [](const Everything& e) {
         return e.tint == engine::Color{1, 0, 0, 128 / 255.0f};
       }},
      {R"("Tint": "#00ff00")",
       [](const Everything& e) {
         return e.tint == engine::Color{0, 1, 0, 1};
       }},
      {R"("Tint": [0, 0, 1, 0.5])",
       [](const Everything& e) {
         return e.tint == engine::Color{0, 0, 1, 0.5f};
       }},
      {R"("Turn": [0, 0, 0, 2])",
       [](const Everything& e) { return SameRotation(e.turn, glm::quat(1, 0, 0, 0)); }},
      {R"("Mood": 1)", [](const Everything& e) { return e.mood == Mood::Busy; }},
      {R"("Perks": 7)", [](const Everything& e) { return static_cast<int>(e.perks) == 7; }},
      {R"("Perks": 0)", [](const Everything& e) { return e.perks == Perk::None; }},
      {R"("Perks": "Strong")", [](const Everything& e) { return e.perks == Perk::Strong; }},
      {R"("Perks": [1, "Strong"])",
       [](const Everything& e) { return static_cast<int>(e.perks) == 3; }},
      {R"("Grade": 1)", [](const Everything& e) { return e.grade == Grade::B; }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Objects of earlier turns stay in the scene and Get searches by name, so each case needs a
    // name of its own.
    const std::string name = "Case" + std::to_string(i);
    SCOPED_TRACE(cases[i].fields);
    Load(R"({"name": ")" + name + R"(", "components": [{"type": "Everything", "fields": {)" +
         cases[i].fields + "}}]}");
    EXPECT_TRUE(cases[i].holds(Get<Everything>(name.c_str())));
  }
}

// --- References and the lifecycle ------------------------------------------------------------

TEST_F(TemplateTest, ReferencesAreSetBeforeAnyOnCreate) {
  // "late" and "panel" are used by Root before the text defines them, so references can only be
  // resolved once the whole tree stands. "panel" is an object's id; "late" and "otherOnPanel" are
  // ids of components.
  Load(R"({"name": "Root", "components": [
      {"type": "Recorder", "fields": {"Label": "root",
        "Object": {"ref": "panel"}, "Peer": {"ref": "late"}, "Any": {"ref": "otherOnPanel"}}}],
    "children": [
      {"name": "Panel", "id": "panel", "components": [
        {"type": "Other", "id": "otherOnPanel"},
        {"type": "Recorder", "fields": {"Label": "panel",
          "Object": {"ref": "late"}, "Peer": {"ref": "panel"}, "Any": {"ref": "panel"}}}]},
      {"name": "Late", "components": [
        {"type": "Recorder", "id": "late", "fields": {"Label": "late"}}]}
    ]})");

  const Recorder& root = Get<Recorder>("Root");
  const Recorder& panel = Get<Recorder>("Panel");
  const Recorder& late = Get<Recorder>("Late");
  // A component id: that component, even when it comes later in the file.
  EXPECT_EQ(root.peer.Get(), &late);
  // The field takes any Component, so the id of an Other fits it.
  EXPECT_EQ(root.any.Get(), Find("Panel")->GetComponent<Other>());
  // An object id: the object, or the first component of the requested type on it.
  EXPECT_EQ(root.object.Get(), Find("Panel"));
  // "panel" names an object that carries an Other and then a Recorder. For a Ref<Recorder> the
  // search passes the Other and finds the Recorder that holds the reference.
  EXPECT_EQ(panel.peer.Get(), &panel) << "skips the Other before it";
  EXPECT_EQ(panel.any.Get(), Find("Panel")->GetComponent<Other>()) << "the first component";
  // A component id for an object field: the component's object.
  EXPECT_EQ(panel.object.Get(), Find("Late"));

  // late is left out because its template sets no references, so its flags stay false.
  for (const Recorder* r : {&root, &panel}) {
    EXPECT_TRUE(r->objectSetAtCreate) << r->label;
    EXPECT_TRUE(r->peerSetAtCreate) << r->label;
    EXPECT_TRUE(r->anySetAtCreate) << r->label;
  }
}

TEST_F(TemplateTest, HooksRunDepthFirstParentFirstInListedOrderOnceAllIsBuilt) {
  Load(R"({"name": "Root", "components": [
      {"type": "Recorder", "fields": {"Label": "root1"}},
      {"type": "Recorder", "fields": {"Label": "root2"}}],
    "children": [
      {"name": "A", "components": [{"type": "Recorder", "fields": {"Label": "a"}}],
       "children": [{"name": "A1", "components": [{"type": "Recorder", "fields": {"Label": "a1"}}]}]},
      {"name": "B", "components": [{"type": "Recorder", "fields": {"Label": "b"}}]}
    ]})");
  // Create and enable run as a pair for one component before the next one is touched, and a1 comes
  // before b because a child's subtree is finished before its next sibling.
  EXPECT_EQ(hooks, (std::vector<std::string>{"root1:create", "root1:enable", "root2:create",
                                             "root2:enable", "a:create", "a:enable", "a1:create",
                                             "a1:enable", "b:create", "b:enable"}));
  // Drops the entries made during the load, so the comparison after Step holds only what the step
  // itself ran.
  hooks.clear();
  Step();
  // OnStart does not run during the load; it waits for the next step and then keeps the same
  // order.
  EXPECT_EQ(hooks, (std::vector<std::string>{"root1:start", "root2:start", "a:start", "a1:start",
                                             "b:start"}));
}

TEST_F(TemplateTest, InactiveObjectsAndDisabledComponentsWaitForActivation) {
  // Sets up two ways of being off: Sleeper is an inactive object, with an active child below it,
  // while Idle is an active object whose component is disabled.
  SceneObject& root = Load(R"({"name": "Root", "children": [
      {"name": "Sleeper", "active": false,
       "components": [{"type": "Recorder", "fields": {"Label": "sleeper"}}],
       "children": [{"name": "Child",
         "components": [{"type": "Recorder", "fields": {"Label": "child"}}]}]},
      {"name": "Idle", "components": [
        {"type": "Recorder", "enabled": false, "fields": {"Label": "idle"}}]}
    ]})");
  // A disabled component on an active object is still created; only its enable hook is held back.
  EXPECT_EQ(hooks, (std::vector<std::string>{"idle:create"}))
      << "an inactive object's components, and those below it, are not created yet";
  EXPECT_FALSE(Get<Recorder>("Idle").Enabled());

  hooks.clear();
  // A step alone wakes nothing: neither the disabled component nor the inactive ones get any hook,
  // OnStart included.
  Step();
  EXPECT_TRUE(hooks.empty());
  // The hooks run inside SetActive, without a step. Child follows its parent because its own
  // active flag was on all along.
  root.GetTransform().GetChild(0)->GetSceneObject().SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"sleeper:create", "sleeper:enable", "child:create",
                                             "child:enable"}));
  hooks.clear();
  // Idle was created during the load, so this runs OnEnable only and does not repeat OnCreate.
  Get<Recorder>("Idle").SetEnabled(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"idle:enable"}));
}

// --- Templates by name ---------------------------------------------------------------------

TEST_F(TemplateTest, NestsTemplatesByNameWithOverridesAndTheirOwnIds) {
  // Button refers to itself by the id "self". It is nested twice below, so the two copies use the
  // same id without clashing.
  folder.Write("templates/Button.json", R"({"name": "Button", "id": "self",
    "transform": {"position": [0, 0, 5], "scale": 2},
    "components": [{"type": "Recorder", "fields": {"Label": "button", "Object": {"ref": "self"}}}],
    "children": [{"name": "Label", "id": "label"}]})");
  // An entry may give a name, an id, a transform and an active flag of its own. The transform is
  // merged key by key: Ok replaces the position (0, 0, 5) with (1, 0, 0) and keeps the scale of 2.
  folder.Write("templates/ui/Screen.json", R"({"name": "Screen", "children": [
    {"template": "Button", "name": "Ok", "id": "ok", "transform": {"position": [1, 0, 0]}},
    {"template": "Button", "active": false},
    {"name": "Pointer", "components": [{"type": "Recorder", "fields": {"Label": "pointer",
      "Object": {"ref": "ok"}, "Peer": {"ref": "ok"}}}]}]})");

  // The name is a path below the templates folder without the extension, so this reads
  // templates/ui/Screen.json.
  SceneObject* screen = Templates().Instantiate("ui/Screen");
  // The message shows the last log line; the check for an empty log is needed because back() on an
  // empty vector is undefined.
  ASSERT_NE(screen, nullptr) << (Log().lines.empty() ? "" : Log().lines.back().text);
  SceneObject& ok = screen->GetTransform().GetChild(0)->GetSceneObject();
  SceneObject& second = screen->GetTransform().GetChild(1)->GetSceneObject();
  EXPECT_EQ(ok.Name(), "Ok");
  EXPECT_TRUE(Near(ok.GetTransform().LocalPosition(), {1, 0, 0})) << "overridden";
  EXPECT_TRUE(Near(ok.GetTransform().LocalScale(), glm::vec3(2.0f))) << "kept from the template";
  // The second entry gives no name and keeps the one in the Button file.
  EXPECT_EQ(second.Name(), "Button");
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(ok.GetTransform().GetChild(0)->GetSceneObject().Name(), "Label");

  const Recorder& pointer = Get<Recorder>("Pointer");
  // The id an entry gives names the root object made from the nested template. The object field
  // gets that object; the Recorder field gets the Recorder on it.
  EXPECT_EQ(pointer.object.Get(), &ok);
  EXPECT_EQ(pointer.peer.Get(), ok.GetComponent<Recorder>());
  EXPECT_EQ(ok.GetComponent<Recorder>()->object.Get(), &ok) << "ids inside each instance";
  EXPECT_EQ(second.GetComponent<Recorder>()->object.Get(), &second);
}

// A shared piece stays one file: its parent can still point at the objects inside it.
TEST_F(TemplateTest, AnIdInsideANestedEntryIsReachedThroughTheEntrysId) {
  // Button is nested in Walls, which Island nests in turn, so the label lies two templates deep.
  folder.Write("templates/Walls.json", R"({"name": "Walls", "children": [
    {"name": "North", "id": "north"}, {"name": "Gate", "id": "gate", "children": [
      {"template": "Button", "id": "button"}]}]})");
  folder.Write("templates/Button.json", R"({"name": "Button", "children": [
    {"name": "Label", "id": "label", "components": [{"type": "Recorder"}]}]})");
  // Each %s is filled by the function below, first the id for Object, then the one for Peer.
  const std::string island = R"({"name": "Island", "components": [{"type": "Recorder",
      "fields": {"Label": "island", "Object": {"ref": "%s"}, "Peer": {"ref": "%s"}}}],
    "children": [{"template": "Walls", "id": "walls"}]})";
  const auto with = [&island](const std::string& object, const std::string& peer) {
    std::string json = island;
    // find returns the first marker left, so the order matters: once the object's id has replaced
    // the first %s, the next search lands on the second. This works as long as the ids contain no
    // %s themselves.
    json.replace(json.find("%s"), 2, object);
    json.replace(json.find("%s"), 2, peer);
    return json;
  };
  // The path lists the ids of the nested entries and ends with an id inside the last one. Gate has
  // an id and contains the Button entry, yet it is no step in the path, because an ordinary object
  // shares the ids of its template.
  SceneObject& root = Load(with("walls/north", "walls/button/label"));
  const Recorder& recorder = *root.GetComponent<Recorder>();
  EXPECT_EQ(recorder.object.Get(), root.FindInChildren("North"));
  EXPECT_EQ(recorder.peer.Get(), root.FindInChildren("Label")->GetComponent<Recorder>());

  // Four ways to miss: no such id inside the entry, an inner id without its entry in front, a path
  // that goes on through a plain object, and a path with nothing after the slash.
  for (const char* id : {"walls/south", "north", "walls/north/x", "walls/"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(TryLoad(with(id, "walls/button/label")), nullptr);
    // The log is not cleared between turns, so the quoted id in the text ties the message to this
    // case.
    EXPECT_TRUE(Log().Contains("no object or component with id \"" + std::string(id) + "\""))
        << Log().lines.back().text;
  }
}

// A card with two Everything (by id only) whose badge, a template of its own, has the one Recorder.
void WriteCardTemplates(const AssetTestFolder& folder) {
  // The reference to "me" belongs to this file and has to keep pointing at the badge however deep
  // it is nested.
  folder.Write("templates/Badge.json", R"({"name": "Badge", "id": "me",
    "components": [{"type": "Recorder", "fields": {"Label": "badge", "Object": {"ref": "me"}}}]})");
  // Both Everything components need an id, since their type alone would be ambiguous; the Recorder
  // is the only one, so its type is enough. The Badge entry already overrides the label, turning
  // "badge" into "card badge", and an outer entry can replace that again.
  folder.Write("templates/Card.json", R"({"name": "Card", "id": "self",
    "components": [{"type": "Everything", "id": "front", "fields": {"Title": "front",
      "Stats": {"Health": 3}, "Waves": [{"Speed": 4, "Label": "w"}],
      "Links": [{"ref": "self"}, {"ref": "back"}], "Target": {"ref": "self"}}}],
    "children": [
      {"name": "Back", "components": [{"type": "Everything", "id": "back", "fields": {"Title": "back"}}]},
      {"template": "Badge", "fields": {"Recorder": {"Label": "card badge"}}}]})");
}

// Returns one nested entry for Card. overrides is the inside of its "fields" object, without the
// braces, and an empty string gives {}. The name key is written only when a name is passed, so
// otherwise the object stays "Card".
std::string CardWith(const std::string& overrides, const std::string& name = "") {
  return R"({"template": "Card", )" + (name.empty() ? "" : R"("name": ")" + name + R"(", )") +
         R"("fields": {)" + overrides + "}}";
}

TEST_F(TemplateTest, NestedEntriesSetFieldsOfTheComponentsTheirTemplateMakes) {
  WriteCardTemplates(folder);
  // Holds references into the loaded tree, so it is valid only while those objects live.
  struct Card {
    SceneObject& outer;
    Everything& front;
    Everything& back;
    Recorder& badge;
  };
  // holds gets the whole card and not just the changed component, so a case can also check that
  // its neighbours kept their values.
  struct Case {
    std::string overrides;
    std::function<bool(const Card&)> holds;
  };
  // Records are merged and lists are replaced. Setting only Armor leaves Health at the 3 from
  // Card, not at the default of 10, while a new Waves list starts over: its first element has
  // Speed 1.0 and not Card's 4. References in an override use the ids of the template that writes
  // them, so "outer" and "outerOther" work here although Card knows neither; as "outerOther" is a
  // component on the outer object, it yields that object.
  const std::vector<Case> cases = {
      {"",
       [](const Card& c) {
         return c.front.title == "front" && c.back.title == "back" && c.front.stats.Health == 3 &&
                c.badge.label == "card badge";
       }},
      {R"("front": {"Title": "x", "Count": 1})",
       [](const Card& c) {
         return c.front.title == "x" && c.front.count == 1 && c.back.title == "back" &&
                c.front.stats.Health == 3;
       }},
      {R"("back": {"Title": "y"})",
       [](const Card& c) { return c.back.title == "y" && c.front.title == "front"; }},
      {R"("front": {"Stats": {"Armor": 2}})",
       [](const Card& c) { return c.front.stats.Health == 3 && c.front.stats.Armor == 2.0f; }},
      {R"("front": {"Waves": [{"Label": "n"}, {}]})",
       [](const Card& c) {
         return c.front.waves.size() == 2 && c.front.waves[0].Label == "n" &&
                c.front.waves[0].Speed == 1.0f;
       }},
      {R"("front": {"Links": [{"ref": "outer"}, {"ref": "outer"}, {"ref": "outerOther"}]})",
       [](const Card& c) {
         return c.front.links.size() == 3 &&
                std::ranges::all_of(c.front.links, [&](const Ref<SceneObject>& link) {
                  return link.Get() == &c.outer;
                });
       }},
      {R"("front": {"Target": {"ref": "outerOther"}})",
       [](const Card& c) { return c.front.target.Get() == &c.outer; }},
      {R"("Recorder": {"Label": "outer badge"}, "front": {"Title": "z"})",
       [](const Card& c) {
         // One entry with this label means that the override was in place before OnCreate ran and
         // that the badge was created once. Hooks pile up over the cases, but no earlier case uses
         // this label.
         return c.badge.label == "outer badge" && c.front.title == "z" &&
                std::count(hooks.begin(), hooks.end(), "outer badge:create") == 1;
       }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].overrides);
    const std::string name = "Outer" + std::to_string(i);
    // Puts the entry below an object with an id and a component with an id, which the reference
    // cases point to.
    SceneObject& outer = Load(R"({"name": ")" + name + R"(", "id": "outer",
      "components": [{"type": "Other", "id": "outerOther"}], "children": [)" +
                              CardWith(cases[i].overrides) + "]}");
    // Children come in the order they are listed: the card is the outer object's only child, Back
    // is the card's first child and the badge its second.
    SceneObject& card = outer.GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& back = card.GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& badge = card.GetTransform().GetChild(1)->GetSceneObject();
    const Card view{outer, *card.GetComponent<Everything>(), *back.GetComponent<Everything>(),
                    *badge.GetComponent<Recorder>()};
    EXPECT_TRUE(cases[i].holds(view));
    // Checked in each case: the reference was resolved among Badge's own ids and no override may
    // move it.
    EXPECT_EQ(view.badge.object.Get(), &badge) << "the badge's own reference stays";
  }
}

// A shared piece's one varying value is written once per instance and reaches every field that
// names it, through nestings: an entry's own values may use the parameters of its template.
void WritePadTemplates(const AssetTestFolder& folder) {
  // "tag" is the default, used when an entry passes no "text".
  folder.Write("templates/Tag.json", R"({"name": "Tag", "parameters": {"text": "tag"},
    "components": [{"type": "Recorder", "fields": {"Label": "${text}"}}]})");
  // The delimiter x is needed because the text contains a closing bracket followed by a quote,
  // which would end a plain raw literal. A field that consists of a parameter alone takes over its
  // value with its kind, so Count gets the integer 1 and Words a list. Inside a longer text the
  // value is written out, giving "pad Calm x1 (Calm)". The Tag entry passes "Calm tag" on to the
  // next template.
  folder.Write("templates/Pad.json", R"x({"name": "Pad",
    "parameters": {"kind": "Calm", "count": 1, "words": ["a"]},
    "components": [{"type": "Everything", "fields": {"Mood": "${kind}", "Count": "${count}",
      "Title": "pad ${kind} x${count} (${kind})", "Words": "${words}", "Note": "${kind}"}}],
    "children": [{"template": "Tag", "with": {"text": "${kind} tag"}}]})x");
  // One note for each mood, because Pad uses its kind as the note's name as well. Each file
  // contains its own name, so the text shows which note was loaded.
  for (const char* note : {"Calm", "Busy", "Angry"})
    folder.Write(std::string("notes/") + note + ".txt", note);
}

TEST_F(TemplateTest, ParametersFillEveryFieldThatNamesThem) {
  WritePadTemplates(folder);
  struct Case {
    // Pasted in front of "id", so a value that is not empty has to end with a comma.
    std::string with;
    Mood mood;
    std::string kind;
    int32_t count;
    std::string title;
    std::vector<std::string> words;
  };
  // An empty with uses the defaults, and passing kind alone leaves count and words at theirs. In
  // the last case "${y}" is a value passed in and must arrive as those four characters: Pad
  // declares no y, so filling it again would be an error.
  const std::vector<Case> cases = {
      {"", Mood::Calm, "Calm", 1, "pad Calm x1 (Calm)", {"a"}},
      {R"("with": {"kind": "Angry"},)", Mood::Angry, "Angry", 1, "pad Angry x1 (Angry)", {"a"}},
      {R"("with": {"count": 12, "words": ["x", "${y}"]},)",
       Mood::Calm,
       "Calm",
       12,
       "pad Calm x12 (Calm)",
       {"x", "${y}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.with);
    SceneObject& root =
        Load(R"({"name": "Root", "children": [{"template": "Pad", )" + c.with + R"( "id": "p"}]})");
    SceneObject& pad = root.GetTransform().GetChild(0)->GetSceneObject();
    const Everything& e = *pad.GetComponent<Everything>();
    EXPECT_EQ(e.mood, c.mood);
    EXPECT_EQ(e.count, c.count);
    EXPECT_EQ(e.title, c.title);
    EXPECT_EQ(e.words, c.words) << "a value is not filled again";
    ASSERT_NE(e.note, nullptr);
    EXPECT_EQ(e.note->text, c.kind) << "asset names are filled before they are looked up";
    const Recorder& tag =
        *pad.GetTransform().GetChild(0)->GetSceneObject().GetComponent<Recorder>();
    EXPECT_EQ(tag.label, c.kind + " tag") << "through the nested entry";
    // Each turn builds a tree with the same names, so the old one is destroyed and a step lets
    // that finish before the next.
    Scene().Destroy(root);
    Step();
  }
  // The streamed part is evaluated only when the check fails, and then there is a first line to
  // read.
  EXPECT_TRUE(Log().lines.empty()) << Log().lines[0].text;
}

TEST_F(TemplateTest, ParsesEachTemplateFileOnce) {
  folder.Write("templates/Crate.json", R"({"name": "Crate"})");
  ASSERT_NE(Templates().Instantiate("Crate"), nullptr);
  // Had the file been read again, this text would fail to parse and Instantiate would return null
  // with an error in the log. It also means that a change on disk is not seen once a template has
  // been used.
  folder.Write("templates/Crate.json", "not json any more");
  EXPECT_NE(Templates().Instantiate("Crate"), nullptr) << "the parsed file is cached";
  EXPECT_TRUE(Log().lines.empty());
}

// --- Errors --------------------------------------------------------------------------------

struct BadTemplate {
  // Shown in the trace when a case fails; it plays no part in the check.
  std::string what;
  std::string json;
  std::string error;  // a fragment of the one error line
};

// A root whose component would have hooks, around the object under test.
std::string InRoot(const std::string& child) {
  // The text goes into the list of children as it is, so several objects separated by commas may
  // be passed, as the case with duplicate ids does. The Recorder on the root would leave hook
  // entries if a failed tree were ever brought to life.
  return R"({"name": "Root", "components": [{"type": "Recorder", "fields": {"Label": "root"}}],
    "children": [)" +
         child + "]}";
}

// Puts the fields on an Everything at Root/Child, the path the messages show. extraChildren adds
// siblings for a reference to point at and must start with its own comma.
std::string WithFields(const std::string& fields, const std::string& extraChildren = "") {
  return InRoot(R"({"name": "Child", "components": [{"type": "Recorder", "fields": {"Label": "c"}},
      {"type": "Everything", "fields": {)" +
                fields + "}}]}" + extraChildren);
}

// Each message names its source, then the path of the object, then the key. The source is "inline"
// for the text passed in and the file for a fault inside a nested template: a wrong Speed in
// BadField is reported for templates/BadField.json, a wrong override for inline. Rows that name a
// template or a note rely on files the test below writes first, so a new one needs its file there.
std::vector<BadTemplate> BadTemplates() {
  // Columns count from 1: in the first row the text up to and including the comma takes 16
  // characters, so the unexpected brace is at column 17. In the row with templates nesting each
  // other, Root nests Ping and Ping nests Pong; the error arises when Pong asks for Ping again, so
  // it names Pong's file and the path Root/Ping/Pong.
  return {
      {"malformed JSON", R"({"name": "Root",})",
       "inline: malformed JSON: parse error at line 1, column 17"},
      {"not an object", "[]", "inline: expected an object, got []"},
      {"missing name", InRoot(R"({"components": []})"),
       "inline: Root: children[0].name: every object needs a name"},
      {"empty name", InRoot(R"({"name": ""})"), "Root: children[0].name: expected a name"},
      {"unknown object key", InRoot(R"({"name": "Child", "componets": []})"),
       "inline: Root/Child: componets: unknown key"},
      {"active not a bool", InRoot(R"({"name": "Child", "active": "yes"})"),
       "Root/Child: active: expected true or false, got \"yes\""},
      {"unknown layer name", InRoot(R"({"name": "Child", "layer": "Lava"})"),
       "Root/Child: layer: unknown layer \"Lava\""},
      {"layer out of range", InRoot(R"({"name": "Child", "layer": 32})"),
       "Root/Child: layer: layer 32 is outside 0..31"},
      {"unknown transform key", InRoot(R"({"name": "Child", "transform": {"positon": [0, 0, 0]}})"),
       "Root/Child: transform.positon: unknown key"},
      {"short position", InRoot(R"({"name": "Child", "transform": {"position": [0, 0]}})"),
       "Root/Child: transform.position: expected [x, y, z], got [0,0]"},
      {"zero quaternion", InRoot(R"({"name": "Child", "transform": {"rotation": [0, 0, 0, 0]}})"),
       "transform.rotation: a quaternion of length zero"},
      {"children not a list", InRoot(R"({"name": "Child", "children": {}})"),
       "Root/Child: children: expected a list of objects"},
      {"unknown component type", InRoot(R"({"name": "Child", "components": [{"type": "Nope"}]})"),
       "inline: Root/Child: components[0].type: unknown component type \"Nope\""},
      {"component without type", InRoot(R"({"name": "Child", "components": [{"fields": {}}]})"),
       "Root/Child: components[0].type: every component needs a type"},
      {"unknown component key",
       InRoot(R"({"name": "Child", "components": [{"type": "Other", "field": {}}]})"),
       "Root/Child: components[0].field: unknown key"},
      {"enabled not a bool",
       InRoot(R"({"name": "Child", "components": [{"type": "Other", "enabled": 0}]})"),
       "Root/Child: components[0].enabled: expected true or false, got 0"},
      {"fields not an object",
       InRoot(R"({"name": "Child", "components": [{"type": "Other", "fields": []}]})"),
       "Root/Child: Other: expected an object of fields"},
      {"undeclared field", WithFields(R"("Sped": 1)"),
       "inline: Root/Child: Everything.Sped: unknown field"},
      {"bool from a number", WithFields(R"("Flag": 1)"),
       "Everything.Flag: expected true or false, got 1"},
      {"integer from text", WithFields(R"("Count": "abc")"),
       "Root/Child: Everything.Count: expected an integer, got \"abc\""},
      {"integer from a fraction", WithFields(R"("Count": 1.5)"),
       "Everything.Count: expected an integer, got 1.5"},
      {"integer out of range", WithFields(R"("Count": 3000000000)"),
       "Everything.Count: 3000000000 is out of range for a 32-bit integer"},
      {"float from text", WithFields(R"("Speed": "abc")"),
       "inline: Root/Child: Everything.Speed: expected a number, got \"abc\""},
      {"float out of range", WithFields(R"("Speed": 1e300)"),
       "Everything.Speed: 1e+300 is out of range for a float"},
      {"string from a number", WithFields(R"("Title": 5)"),
       "Everything.Title: expected a string, got 5"},
      {"vector of the wrong size", WithFields(R"("Box": [1, 2, 3])"),
       "Everything.Box: expected [x, y, z, w], got [1,2,3]"},
      {"vector of text", WithFields(R"("Size": ["a", "b"])"), "Everything.Size: expected [x, y]"},
      {"quaternion of two", WithFields(R"("Turn": [1, 2])"),
       "Everything.Turn: expected Euler angles [x, y, z] or a quaternion [x, y, z, w]"},
      {"colour channel above one", WithFields(R"("Tint": [255, 0, 0])"),
       "Everything.Tint: colour channels run from 0 to 1, got [255,0,0]"},
      {"colour with a bad digit", WithFields(R"("Tint": "#12345G")"),
       "Everything.Tint: expected a colour"},
      {"unknown enum name", WithFields(R"("Mood": "Sleepy")"),
       "Everything.Mood: unknown value \"Sleepy\" (expected one of Calm, Busy, Angry)"},
      {"enum number not a value", WithFields(R"("Mood": 3)"),
       "Everything.Mood: 3 is not a value of this enumeration"},
      {"flags outside the values", WithFields(R"("Perks": 9)"),
       "Everything.Perks: 9 is not a value of this enumeration"},
      {"flag list with an unknown name", WithFields(R"("Perks": ["Fast", "Slow"])"),
       "Everything.Perks: unknown value \"Slow\""},
      {"list of names for a plain enum", WithFields(R"("Mood": ["Calm"])"),
       "Everything.Mood: expected a single value of this enumeration"},
      {"name for an enum without names", WithFields(R"("Grade": "B")"),
       "Everything.Grade: expected a number (this enumeration has no value names)"},
      {"record field undeclared", WithFields(R"("Stats": {"Hp": 3})"),
       "Everything.Stats.Hp: unknown field"},
      {"record field of the wrong kind", WithFields(R"("Stats": {"Tags": [1, "x"]})"),
       "Everything.Stats.Tags[1]: expected an integer, got \"x\""},
      {"record not an object", WithFields(R"("Stats": 3)"),
       "Everything.Stats: expected an object of fields"},
      {"list not a list", WithFields(R"("Weights": 3)"), "Everything.Weights: expected a list"},
      {"list element of the wrong kind", WithFields(R"("Weights": [1, "x"])"),
       "Everything.Weights[1]: expected a number, got \"x\""},
      {"record in a list", WithFields(R"("Waves": [{}, {"Sped": 1}])"),
       "Everything.Waves[1].Sped: unknown field"},
      {"list in a list", WithFields(R"("Grid": [[1], [2, 2.5]])"),
       "Everything.Grid[1][1]: expected an integer, got 2.5"},
      {"reference written as a name", WithFields(R"("Target": "Root")"),
       "Everything.Target: expected {\"ref\": \"<local id>\"}, got \"Root\""},
      {"reference to an unknown id", WithFields(R"("Target": {"ref": "ghost"})"),
       "inline: Root/Child: Everything.Target: no object or component with id \"ghost\""},
      {"reference to an object without the type",
       WithFields(R"("Buddy": {"ref": "plain"})", R"(, {"name": "Plain", "id": "plain"})"),
       "Everything.Buddy: id \"plain\" names object \"Root/Plain\", which has no component of "
       "the requested type"},
      {"reference to a component of another type",
       WithFields(R"("Buddy": {"ref": "other"})",
                  R"(, {"name": "O", "components": [{"type": "Other", "id": "other"}]})"),
       "Everything.Buddy: id \"other\" names a component of type Other, which is not of the "
       "requested type"},
      {"duplicate object ids",
       InRoot(R"({"name": "A", "id": "x"}, {"name": "B", "children": [{"name": "C", "id": "x"}]})"),
       "inline: Root/B/C: id: duplicate id \"x\" (already used in Root/A)"},
      {"object and component with one id",
       InRoot(R"({"name": "A", "id": "x", "components": [{"type": "Other", "id": "x"}]})"),
       "Root/A: components[0].id: duplicate id \"x\""},
      {"asset that does not exist", WithFields(R"("Note": "missing")"),
       "Everything.Note: no note named \"missing\""},
      {"asset that does not load", WithFields(R"("Note": "empty")"),
       "Everything.Note: note \"empty\" cannot be loaded: the note is empty"},
      {"asset name leaving the root", WithFields(R"("Notes": ["hello", "../secret"])"),
       "Everything.Notes[1]: \"../secret\" is not a valid asset name"},
      {"asset name of the wrong kind", WithFields(R"("Note": 3)"),
       "Everything.Note: expected the name of a note, got 3"},
      {"nested template that does not exist", InRoot(R"({"template": "Nowhere"})"),
       "inline: Root: children[0].template: no template named \"Nowhere\""},
      {"nested template with a bad key", InRoot(R"({"template": "Good", "layer": 3})"),
       "inline: Root: children[0].layer: unknown key"},
      {"error inside a nested template", InRoot(R"({"template": "BadField", "name": "Nested"})"),
       "templates/BadField.json: Root/Nested: Everything.Speed: expected a number"},
      {"malformed nested template", InRoot(R"({"template": "Broken"})"),
       "templates/Broken.json: malformed JSON: parse error at line 1, column 2"},
      {"templates nesting each other", InRoot(R"({"template": "Ping"})"),
       "templates/Pong.json: Root/Ping/Pong: children[0].template: template \"Ping\" nests itself"},
      {"overrides not an object", InRoot(R"({"template": "Card", "fields": []})"),
       "inline: Root/Card: fields: expected an object of components by id or type, got []"},
      {"override of no component", InRoot(CardWith(R"("Nope": {})", "Renamed")),
       "inline: Root/Renamed: fields.Nope: template \"Card\" has no component with id or of type "
       "\"Nope\""},
      {"override by an ambiguous type", InRoot(CardWith(R"("Everything": {"Count": 1})")),
       "Root/Card: fields.Everything: template \"Card\" has 2 components of type Everything; give "
       "the one to set an id"},
      {"override by an object's id", InRoot(CardWith(R"("self": {})")),
       "Root/Card: fields.self: id \"self\" names an object of template \"Card\", not a "
       "component"},
      {"override not an object", InRoot(CardWith(R"("front": 3)")),
       "Root/Card: fields.front: expected an object of fields, got 3"},
      {"override of an undeclared field", InRoot(CardWith(R"("front": {"Sped": 1})")),
       "inline: Root/Card: fields.front.Sped: unknown field"},
      {"override of the wrong kind", InRoot(CardWith(R"("front": {"Count": "abc"})")),
       "Root/Card: fields.front.Count: expected an integer, got \"abc\""},
      {"override inside a record", InRoot(CardWith(R"("front": {"Stats": {"Hp": 1}})")),
       "Root/Card: fields.front.Stats.Hp: unknown field"},
      {"parameter the template does not declare",
       InRoot(R"({"template": "Pad", "with": {"kind": "Busy", "mode": 1}})"),
       "inline: Root: children[0].with.mode: the template has no parameter \"mode\""},
      {"parameters for a template without any", InRoot(R"({"template": "Good", "with": {"a": 1}})"),
       "inline: Root: children[0].with.a: the template has no parameter \"a\""},
      {"parameter values not an object", InRoot(R"({"template": "Pad", "with": 3})"),
       "children[0].with: expected an object of parameter values, got 3"},
      {"filled value of the wrong kind", InRoot(R"({"template": "Pad", "with": {"count": "x"}})"),
       "templates/Pad.json: Root/Pad: Everything.Count: expected an integer, got \"x\""},
      {"filled name of no value", InRoot(R"({"template": "Pad", "with": {"kind": "Sleepy"}})"),
       "Everything.Mood: unknown value \"Sleepy\""},
      {"list inside a longer text", InRoot(R"({"template": "Pad", "with": {"kind": [1]}})"),
       "templates/Pad.json: children[0].with.text: parameter \"kind\" is [1]; only text and "
       "numbers go inside a longer text"},
      {"unknown parameter in a template",
       R"({"name": "Root", "parameters": {"a": 1}, "children": [{"name": "${b}"}]})",
       "inline: children[0].name: no parameter named \"b\""},
      {"unclosed parameter", R"({"name": "Root", "parameters": {}, "children": [{"name": "${b"}]})",
       "inline: children[0].name: \"${\" without its closing \"}\""},
      {"declaration not an object", R"({"name": "Root", "parameters": ["a"]})",
       "inline: parameters: expected an object of parameter names and their defaults"},
      {"parameters on an object inside", InRoot(R"({"name": "Child", "parameters": {}})"),
       "Root/Child: parameters: unknown key"},
      {"override referring to the nested template's ids",
       InRoot(CardWith(R"("front": {"Buddy": {"ref": "back"}})")),
       "inline: Root/Card: fields.front.Buddy: no object or component with id \"back\""},
  };
}

TEST_F(TemplateTest, BadTemplatesLogOneErrorLineAndLeaveNothingBehind) {
  // Needed by the row with two notes: its first name must load so that the error falls on
  // Notes[1].
  folder.Write("notes/hello.txt", "hello");
  folder.Write("notes/empty.txt", "");
  // This is where "../secret" would lead from the notes folder. Since the file exists, the row
  // shows that the name itself is refused, not that a file is missing.
  folder.Write("secret.txt", "outside the notes folder");
  folder.Write("templates/Good.json", R"({"name": "Good"})");
  folder.Write(
      "templates/BadField.json",
      R"({"name": "Bad", "components": [{"type": "Everything", "fields": {"Speed": "x"}}]})");
  // The bracket is the second character, which gives the column 2 in the expected message.
  folder.Write("templates/Broken.json", "{]");
  // Ping and Pong nest each other, so loading either would never end without a check on the
  // templates already open.
  folder.Write("templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})");
  folder.Write("templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})");
  WriteCardTemplates(folder);
  WritePadTemplates(folder);
  // Parent for the failing loads, so the test can see whether a half-built tree is still attached.
  SceneObject& holder = Scene().CreateObject("Holder");
  // Runs before the count is taken, so that the baseline is that of a scene at rest with only the
  // holder in it.
  Step();
  const size_t objectsBefore = Scene().Objects().size();

  for (const BadTemplate& bad : BadTemplates()) {
    SCOPED_TRACE(bad.what);
    // Log and hooks are emptied for each case; otherwise the count of one line and the empty hook
    // list would include earlier cases.
    Log().lines.clear();
    hooks.clear();
    EXPECT_EQ(TryLoad(bad.json, &holder), nullptr);
    // Has to be an ASSERT, since the next lines read element 0.
    ASSERT_EQ(Log().lines.size(), 1u);
    EXPECT_EQ(Log().lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(Log().lines[0].text.find(bad.error), std::string::npos) << Log().lines[0].text;
    // Checked before the step: the failed tree must already be off its parent and out of reach of
    // Find, even if its objects are only removed by the step that follows.
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0) << "detached at once";
    EXPECT_EQ(Find("Root"), nullptr);
    Step();
    // After the step nothing of the failed tree may be left, so the count is back at the baseline.
    EXPECT_EQ(Scene().Objects().size(), objectsBefore);
    EXPECT_TRUE(hooks.empty()) << "no hook ran: " << (hooks.empty() ? "" : hooks[0]);
  }
}

TEST_F(TemplateTest, BadTemplateNamesAreErrorsToo) {
  // Lies outside the templates folder, at the place "../secret" points to, so the refusal cannot
  // come from a missing file.
  folder.Write("secret.json", R"({"name": "Secret"})");
  // The shortest cycle: the template is already being built when its own child asks for it.
  folder.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Missing", "templates: no template named \"Missing\""},
      {"../secret", "template name \"../secret\" is not a valid asset name"},
      {"Loop", "templates/Loop.json: Loop: children[0].template: template \"Loop\" nests itself"},
  };
  for (const auto& [name, error] : cases) {
    SCOPED_TRACE(name);
    Log().lines.clear();
    // These names go straight to Instantiate, whereas the table above reaches templates by name
    // only through nested entries.
    EXPECT_EQ(Templates().Instantiate(name), nullptr);
    ASSERT_EQ(Log().lines.size(), 1u);
    EXPECT_NE(Log().lines[0].text.find(error), std::string::npos) << Log().lines[0].text;
  }
  Step();
  // No holder was made in this test, so a clean failure leaves the scene with no objects at all.
  EXPECT_TRUE(Scene().Objects().empty());
}

TEST_F(TemplateTest, AParentBeingDestroyedTakesNoNewChildren) {
  SceneObject& doomed = Scene().CreateObject("Doomed");
  // The object is only marked here and goes away with the step below, so the reference passed to
  // TryLoad is still valid.
  Scene().Destroy(doomed);
  EXPECT_EQ(TryLoad(R"({"name": "Late"})", &doomed), nullptr);
  ASSERT_EQ(Log().lines.size(), 1u);
  EXPECT_NE(Log().lines[0].text.find("the parent \"Doomed\" is being destroyed"),
            std::string::npos);
  // Completes the destruction; an empty scene afterwards shows that the refused load left no
  // object behind either.
  Step();
  EXPECT_TRUE(Scene().Objects().empty());
}

}  // namespace
