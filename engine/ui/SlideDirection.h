#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "engine/core/EnumEntries.h"

namespace engine {

class RectTransform;

// Which way a slider fills or a scroll bar's handle travels as its value grows.
#define SLIDE_DIRECTION_VALUES(X) X(LeftToRight) X(RightToLeft) X(BottomToTop) X(TopToBottom)
ENGINE_NAMED_ENUM(inline, SlideDirection, int, SLIDE_DIRECTION_VALUES)
#undef SLIDE_DIRECTION_VALUES

// The layout axis the direction runs along: 0 across, 1 up.
int SlideAxis(SlideDirection direction);

// Stretches `element` over the part [from, to] of its parent along the direction (fractions,
// 0 at the direction's start), keeping its size and place on the other axis.
void StretchAlong(RectTransform& element, SlideDirection direction, float from, float to);
// Centres `element` at the fraction `at` of its parent along the direction, keeping its size.
void PlaceAlong(RectTransform& element, SlideDirection direction, float at);

// How far along `track` the screen point lies, 0 at the direction's start and 1 at its end,
// unclamped. 0 when the point cannot be projected onto the track.
float FractionAlong(const RectTransform& track, SlideDirection direction, glm::vec2 screenPoint);

}  // namespace engine
