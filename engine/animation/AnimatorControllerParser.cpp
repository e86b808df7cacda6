/*
 * Turns the JSON text of a controller into an AnimatorController, or into one error line that says
 * where in the file the problem is. Parse gets the JSON tree from JsonText, then Reader walks it
 * through Node, which pairs a value with its place. A check that fails throws ParseFailure, so
 * reading stops at the first problem and Parse returns null with that message. Names become
 * indices into the lists read so far, which is why parameters come before states, and states
 * before the default state and the transitions.
 */
#include "engine/animation/AnimatorControllerParser.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/JsonText.h"
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Not derived from std::exception, so only a handler that names this type (or a catch-all) stops
// it; Parse has that handler.
struct ParseFailure {
  std::string message;
};

// A value in the file together with where it is, for error lines.
struct Node {
  // A reference into the tree that Parse holds, so a Node may be copied or outlive its parent
  // Node, but not the tree.
  const Json& value;
  std::string where;

  // Being noreturn, it lets a function that returns a value end in Fail without a return after it.
  [[noreturn]] void Fail(const std::string& what) const { throw ParseFailure{where + ": " + what}; }

  // The place grows with each step down: from "controller.states[1]", At("clip") gives
  // "controller.states[1].clip". A missing key is reported at the parent, since the child has no
  // place of its own.
  Node At(std::string_view key) const {
    if (!value.contains(key)) Fail("missing " + Quoted(key));
    return {value.at(key), where + "." + std::string(key)};
  }
  bool Has(std::string_view key) const { return value.contains(key); }

  // Refuses keys outside the list but does not require those in it; a required key is enforced
  // later, when At asks for it.
  void ExpectObject(std::initializer_list<std::string_view> keys) const {
    if (!value.is_object()) Fail("must be an object");
    for (const auto& [key, unused] : value.items())
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        Fail("unknown key " + Quoted(key));
  }
  // The Nodes come back by value but refer to the tree, so looping over At(...).Elements() is fine
  // although the Node from At is a temporary.
  std::vector<Node> Elements() const {
    if (!value.is_array()) Fail("must be a list");
    std::vector<Node> elements;
    elements.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
      elements.push_back({value[i], where + "[" + std::to_string(i) + "]"});
    return elements;
  }
  std::string Text() const {
    if (!value.is_string()) Fail("must be a text");
    return value.get<std::string>();
  }
  float Number() const {
    if (!value.is_number()) Fail("must be a number");
    return value.get<float>();
  }
  // Goes by how the number is written: 2 is accepted, 2.0 is not. It is read as 64 bits first, so
  // 3000000000 is reported as out of range instead of being cut down to some other 32-bit value.
  int32_t Integer() const {
    if (!value.is_number_integer()) Fail("must be a whole number");
    const int64_t wide = value.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
      Fail("is out of range");
    return static_cast<int32_t>(wide);
  }
  bool Flag() const {
    if (!value.is_boolean()) Fail("must be true or false");
    return value.get<bool>();
  }
};

// T comes from the fallback, so its type must be the one wanted: 1.0f, not 1, for a float. Only an
// absent key gives the fallback; one present with the wrong type, null included, still fails in
// `read`.
template <class T, class Read>
T Optional(const Node& node, std::string_view key, T fallback, Read read) {
  return node.Has(key) ? read(node.At(key)) : fallback;
}

AnimatorParameterType ReadParameterType(const Node& node) {
  const std::string name = node.Text();
  if (const auto type = FindEnumValue(EnumEntries(AnimatorParameterType{}), name))
    return static_cast<AnimatorParameterType>(*type);
  node.Fail("unknown type " + Quoted(name) + " (Int, Float, Bool or Trigger)");
}

// Sets just the member that belongs to the type and leaves the others at zero or false. Serves
// both parameter defaults and condition thresholds.
AnimatorValue ReadValue(const Node& node, AnimatorParameterType type) {
  AnimatorValue value;
  switch (type) {
    case AnimatorParameterType::Int:
      value.integer = node.Integer();
      break;
    case AnimatorParameterType::Float:
      value.number = node.Number();
      break;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      value.flag = node.Flag();
      break;
  }
  return value;
}

AnimatorParameter ReadParameter(const Node& node) {
  node.ExpectObject({"name", "type", "default"});
  AnimatorParameter parameter{node.At("name").Text(), ReadParameterType(node.At("type")), {}};
  // The type has to be known by now, because it decides what the default may be: true suits a Bool
  // and fails for an Int.
  if (node.Has("default")) parameter.defaultValue = ReadValue(node.At("default"), parameter.type);
  return parameter;
}

AnimationClipEvent ReadEvent(const Node& node, float length) {
  node.ExpectObject({"time", "id"});
  const AnimationClipEvent event{node.At("time").Number(), node.At("id").Integer()};
  // Both ends count as inside: in a clip of 0.5 s an event at 0.5 is accepted and one at 0.6 is
  // not.
  if (event.time < 0.0f || event.time > length)
    node.Fail("time " + std::to_string(event.time) + " is outside the clip (0 to " +
              std::to_string(length) + " s)");
  return event;
}

// A path of child names below the animator's object, such as "Model/ArmRight".
std::string ReadPath(const Node& node) {
  std::string path = node.Text();
  // Each of these would leave an empty name between slashes: "", "/Arm", "Arm/" and "Model//Arm".
  if (path.empty() || path.front() == '/' || path.back() == '/' ||
      path.find("//") != std::string::npos)
    node.Fail("must be child names joined by '/', such as \"Model/ArmRight\"");
  return path;
}

AnimationCurve ReadCurve(const Node& node, float length) {
  node.ExpectObject({"path", "property", "keys"});
  AnimationCurve curve;
  // Kept as a Node so that an unknown channel is reported at the property rather than at the whole
  // curve.
  const Node property = node.At("property");
  curve.property = property.Text();
  // The path decides what a property may be. With one, it must name a transform channel, resolved
  // here once; without one, any text passes and `channel` keeps its default.
  if (node.Has("path")) {
    curve.path = ReadPath(node.At("path"));
    const auto channel = FindTransformChannel(curve.property);
    if (!channel)
      property.Fail("unknown property " + Quoted(curve.property) + " of a child (" +
                    std::string(TransformChannelNames()) + ")");
    curve.channel = *channel;
  }
  for (const Node& key : node.At("keys").Elements()) {
    const std::vector<Node> pair = key.Elements();
    if (pair.size() != 2) key.Fail("must be [time, value]");
    const glm::vec2 point{pair[0].Number(), pair[1].Number()};
    if (point.x < 0.0f || point.x > length) pair[0].Fail("is outside the clip");
    // Keys must already be in order, as they are not sorted here. Equal times pass, so [0.2, 0]
    // followed by [0.2, 1] is accepted, while a key at 0.1 after them is refused.
    if (!curve.keys.empty() && point.x < curve.keys.back().x) pair[0].Fail("goes back in time");
    curve.keys.push_back(point);
  }
  if (curve.keys.empty()) node.At("keys").Fail("needs at least one key");
  return curve;
}

// Two curves of one clip on the same thing would fight over it every frame.
void ExpectOneCurveEach(const Node& node, const std::vector<AnimationCurve>& curves) {
  // Compares each curve with those before it, so the message gives the lower index first: if
  // entries 0 and 2 clash, it names curves[0] and curves[2]. Paths are compared as text, and an
  // empty path matches only another empty one.
  for (size_t i = 0; i < curves.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (curves[i].path == curves[j].path && curves[i].property == curves[j].property)
        node.Fail("curves[" + std::to_string(j) + "] and curves[" + std::to_string(i) +
                  "] both drive " + Quoted(curves[i].property) +
                  (curves[i].path.empty() ? "" : " of " + Quoted(curves[i].path)));
}

template <class T>
int IndexByName(const std::vector<T>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

int ReadSpeedParameter(const Node& node, const std::vector<AnimatorParameter>& parameters) {
  const std::string name = node.Text();
  const int index = IndexByName(parameters, name);
  if (index < 0) node.Fail("no parameter named " + Quoted(name));
  // Checked here because an AnimatorValue does not know its own type: the `number` of an Int
  // parameter would just stay 0.
  if (parameters[index].type != AnimatorParameterType::Float)
    node.Fail("parameter " + Quoted(name) + " is not a Float");
  return index;
}

AnimationClip ReadClip(const Node& node, const std::vector<AnimatorParameter>& parameters) {
  node.ExpectObject({"length", "loop", "speed", "speedParameter", "events", "curves"});
  AnimationClip clip;
  clip.length = node.At("length").Number();
  // Read before events and curves, whose times are checked against it. Written as a negated
  // comparison so that a NaN would be refused as well.
  if (!(clip.length > 0.0f)) node.At("length").Fail("must be more than 0");
  clip.loop = Optional(node, "loop", false, [](const Node& n) { return n.Flag(); });
  clip.speed = Optional(node, "speed", 1.0f, [](const Node& n) { return n.Number(); });
  if (clip.speed < 0.0f) node.At("speed").Fail("must not be negative");
  if (node.Has("speedParameter"))
    clip.speedParameter = ReadSpeedParameter(node.At("speedParameter"), parameters);
  if (node.Has("events"))
    for (const Node& event : node.At("events").Elements())
      clip.events.push_back(ReadEvent(event, clip.length));
  // The file may list events in any order. Stable, so events at the same time keep their file
  // order: ids 3, 1, 2 at times 0.5, 0.2, 0.5 become 1, 3, 2.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  if (node.Has("curves")) {
    for (const Node& curve : node.At("curves").Elements())
      clip.curves.push_back(ReadCurve(curve, clip.length));
    ExpectOneCurveEach(node.At("curves"), clip.curves);
  }
  return clip;
}

AnimatorState ReadState(const Node& node, const std::vector<AnimatorParameter>& parameters) {
  node.ExpectObject({"name", "clip"});
  AnimatorState state{node.At("name").Text(), ReadClip(node.At("clip"), parameters)};
  // A state of this name could not be told from the wildcard in a transition's "from".
  if (state.name == AnimatorControllerParser::kAnyState)
    node.At("name").Fail(Quoted(state.name) + " is reserved for transitions from any state");
  return state;
}

// Names are resolved against what the file declared.
class Reader {
 public:
  // The order of the calls follows what each part looks up, not the order of keys in the file. The
  // lists are moved into the controller at the end, so a Reader is good for one Read.
  std::shared_ptr<AnimatorController> Read(const Node& root, std::string name) {
    root.ExpectObject({"parameters", "states", "defaultState", "transitions"});
    if (root.Has("parameters"))
      for (const Node& node : root.At("parameters").Elements()) AddParameter(node);
    for (const Node& node : root.At("states").Elements()) AddState(node);
    if (states_.empty()) root.At("states").Fail("must list at least one state");
    const int defaultState = StateIndex(root.At("defaultState"));
    if (root.Has("transitions"))
      for (const Node& node : root.At("transitions").Elements())
        transitions_.push_back(ReadTransition(node));
    return std::make_shared<AnimatorController>(std::move(parameters_), std::move(states_),
                                                std::move(transitions_), defaultState,
                                                std::move(name));
  }

 private:
  void AddParameter(const Node& node) {
    AnimatorParameter parameter = ReadParameter(node);
    // Checked before adding, so the place reported is that of the second declaration.
    if (FindParameter(parameter.name) >= 0)
      node.Fail("parameter " + Quoted(parameter.name) + " is declared twice");
    parameters_.push_back(std::move(parameter));
  }

  void AddState(const Node& node) {
    // Passes the parameters because a clip's speedParameter is stored as an index into them.
    AnimatorState state = ReadState(node, parameters_);
    if (FindState(state.name) >= 0) node.Fail("state " + Quoted(state.name) + " is declared twice");
    states_.push_back(std::move(state));
  }

  int FindParameter(const std::string& name) const { return IndexByName(parameters_, name); }
  int FindState(const std::string& name) const { return IndexByName(states_, name); }

  int StateIndex(const Node& node) const {
    const std::string name = node.Text();
    const int index = FindState(name);
    if (index < 0) node.Fail("no state named " + Quoted(name));
    return index;
  }

  AnimatorTransition ReadTransition(const Node& node) const {
    node.ExpectObject({"from", "to", "conditions", "exitTime", "canTransitionToSelf", "duration"});
    AnimatorTransition transition;
    const Node from = node.At("from");
    // The wildcard is stored as -1, which is no state's index. It works only here: "to" goes
    // straight to StateIndex, where "AnyState" is never found because ReadState refuses that name.
    transition.from = from.Text() == AnimatorControllerParser::kAnyState
                          ? AnimatorTransition::kAnyState
                          : StateIndex(from);
    transition.to = StateIndex(node.At("to"));
    if (node.Has("conditions"))
      for (const Node& condition : node.At("conditions").Elements())
        transition.conditions.push_back(ReadCondition(condition));
    if (node.Has("exitTime")) {
      transition.exitTime = node.At("exitTime").Number();
      // There is no upper limit: 2.5 stands for two and a half times through the clip.
      if (*transition.exitTime < 0.0f) node.At("exitTime").Fail("must not be negative");
    }
    if (node.Has("canTransitionToSelf")) {
      transition.canTransitionToSelf = node.At("canTransitionToSelf").Flag();
      // The key itself is refused after a named state, even when its value is false.
      if (transition.from != AnimatorTransition::kAnyState)
        node.At("canTransitionToSelf").Fail("applies only to transitions from AnyState");
    }
    if (node.Has("duration")) {
      transition.duration = node.At("duration").Number();
      if (!(transition.duration >= 0.0f)) node.At("duration").Fail("must not be negative");
    }
    // Tests whether an exit time was given, not its value, so 0 is enough. With neither, nothing
    // would hold the transition back.
    if (transition.conditions.empty() && !transition.exitTime)
      node.Fail("needs a condition or an exit time");
    return transition;
  }

  AnimatorCondition ReadCondition(const Node& node) const {
    node.ExpectObject({"parameter", "mode", "threshold"});
    const Node parameterNode = node.At("parameter");
    const std::string name = parameterNode.Text();
    AnimatorCondition condition;
    condition.parameter = FindParameter(name);
    if (condition.parameter < 0) parameterNode.Fail("no parameter named " + Quoted(name));
    // The parameter's type decides both which modes are allowed and how the threshold is read: 1.5
    // is accepted for a Float and refused for an Int.
    const AnimatorParameterType type = parameters_[condition.parameter].type;
    const Node modeNode = node.At("mode");
    condition.mode = ReadMode(modeNode, type);
    const bool compares = Compares(condition.mode);
    if (compares) condition.threshold = ReadValue(node.At("threshold"), type);
    // Only comparing modes read a threshold, so one given with True, False or Trigger is an error
    // rather than silently dropped.
    if (!compares && node.Has("threshold"))
      node.At("threshold").Fail("is not used by mode " + modeNode.Text());
    return condition;
  }

  static AnimatorConditionMode ReadMode(const Node& node, AnimatorParameterType type) {
    const std::string name = node.Text();
    const auto value = FindEnumValue(EnumEntries(AnimatorConditionMode{}), name);
    if (!value) node.Fail("unknown mode " + Quoted(name));
    const auto mode = static_cast<AnimatorConditionMode>(*value);
    if (!ModeApplies(mode, type))
      node.Fail("mode " + name + " does not apply to a " +
                std::string(AnimatorParameterTypeName(type)) + " parameter");
    return mode;
  }

  // The modes that compare a number with a threshold.
  static bool Compares(AnimatorConditionMode mode) {
    using Mode = AnimatorConditionMode;
    // A new comparing mode must be added here, or ReadCondition would refuse its threshold and
    // ModeApplies would treat it as a Bool mode.
    return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals ||
           mode == Mode::NotEqual;
  }

  static bool ModeApplies(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Type = AnimatorParameterType;
    if (Compares(mode)) return type == Type::Int || type == Type::Float;
    if (mode == AnimatorConditionMode::Trigger) return type == Type::Trigger;
    // What is left at this point is True and False.
    return type == Type::Bool;
  }

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerParser::Parse(std::string_view json,
                                                                    std::string& error,
                                                                    std::string name) {
  Json root;
  if (!JsonText::Parse(json, root, error)) return nullptr;
  try {
    // "controller" starts every place, as in "controller.states[0].clip.length: must be more than
    // 0". `root` is declared outside the try block and outlives all Nodes made from it.
    return Reader().Read({root, "controller"}, std::move(name));
  } catch (const ParseFailure& failure) {
    error = failure.message;
  }
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorControllerParser::ParseFile(
    const std::filesystem::path& file, std::string& error) {
  // Binary, so the bytes reach the parser without line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The controller is named after the file without its extension: "Door.json" gives "Door".
  // Messages do not include the file's path.
  return Parse(text.str(), error, file.stem().string());
}

}  // namespace engine
