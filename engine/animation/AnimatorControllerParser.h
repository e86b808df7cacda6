#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;

// Reads animator controllers. The file format (every key not marked optional is required, and
// keys other than these are errors, so a misspelt key never turns into a silent default):
//
//   {
//     "parameters": [                                      optional
//       { "name": "Preload", "type": "Trigger" },          Int, Float, Bool or Trigger
//       { "name": "State", "type": "Int", "default": 2 }   default optional: 0 or false
//     ],
//     "states": [                                          at least one, names unique
//       { "name": "Close",
//         "clip": { "length": 0.5,                         seconds, more than 0
//                   "loop": false,                         optional, false
//                   "speed": 1,                            optional, 1; 0 holds the clip
//                   "speedParameter": "Speed",             optional Float the speed is times
//                   "events": [ { "time": 0.5, "id": 1 } ],      optional; 0 <= time <= length
//                   "curves": [                                  optional
//                     { "property": "alpha", "keys": [[0, 0], [0.5, 1]] },   own receivers
//                     { "path": "Model/ArmRight", "property": "rotation.x",  a descendant
//                       "keys": [[0, -30], [0.5, 30]] } ] } }
//     ],
//     "defaultState": "Idle",
//     "transitions": [                                     optional, tried in file order, those
//       { "from": "Idle", "to": "Close",                   from "AnyState" before the others
//         "conditions": [                                  optional
//           { "parameter": "Preload", "mode": "Trigger" },
//           { "parameter": "State", "mode": "Equals", "threshold": 2 } ],
//         "exitTime": 1,                                   optional fraction of the clip played
//         "canTransitionToSelf": false,                    optional, from "AnyState" only
//         "duration": 0.1 }                                optional seconds of crossfade
//     ]
//   }
//
// Condition modes: Greater, Less, Equals, NotEqual (Int and Float parameters, with a
// threshold), True, False (Bool), Trigger (Trigger). A transition needs a condition or an exit
// time. Taking a transition clears the triggers its conditions test. A curve with a path drives
// position.x|y|z, rotation.x|y|z (Euler degrees), scale.x|y|z or active of that descendant.
class AnimatorControllerParser {
 public:
  static constexpr std::string_view kAnyState = "AnyState";

  // Null with `error` saying what is wrong and where in the file. The name is the asset's, for
  // the warnings of animators that run it.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string& error,
                                                   std::string name = {});
  static std::shared_ptr<AnimatorController> ParseFile(const std::filesystem::path& file,
                                                       std::string& error);
};

}  // namespace engine
