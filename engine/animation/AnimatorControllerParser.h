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
//                   "events": [ { "time": 0.5, "id": 1 } ] } }   optional; 0 <= time <= length
//     ],
//     "defaultState": "Idle",
//     "transitions": [                                     optional, tried in file order, those
//       { "from": "Idle", "to": "Close",                   from "AnyState" before the others
//         "conditions": [                                  optional
//           { "parameter": "Preload", "mode": "Trigger" },
//           { "parameter": "State", "mode": "Equals", "threshold": 2 } ],
//         "exitTime": 1,                                   optional fraction of the clip played
//         "canTransitionToSelf": false }                   optional, from "AnyState" only
//     ]
//   }
//
// Condition modes: Greater, Less, Equals, NotEqual (Int and Float parameters, with a
// threshold), True, False (Bool), Trigger (Trigger). A transition needs a condition or an exit
// time. Taking a transition clears the triggers its conditions test.
class AnimatorControllerParser {
 public:
  static constexpr std::string_view kAnyState = "AnyState";

  // Null with `error` saying what is wrong and where in the file.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string& error);
  static std::shared_ptr<AnimatorController> ParseFile(const std::filesystem::path& file,
                                                       std::string& error);
};

}  // namespace engine
