#pragma once

#include "Scripts/Entities/UI/Components/Joystick.h"

// The stick whose base stays where the layout put it; only the handle moves.
class FixedJoystick : public Joystick {};
