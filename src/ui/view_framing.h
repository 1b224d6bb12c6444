#pragma once
// The 3D views are made for the 2:3 design screen. The canvases fit the whole 320 x 480 design area on any
// screen and give a taller one more height, so a view that keeps its vertical angle on a tall phone sees less
// to the sides than the canvases' middle expects: lanes, the carousel's heroes and the wheel's rim run off
// the edges. These widen such a view until the design area sees what the 2:3 screen saw, and the extra
// height shows more above and below. A screen as wide as 2:3 or wider keeps the view as it is.

namespace view_framing {

// How many design-area heights the screen's height holds: 1 on 2:3 and wider screens, more on taller ones.
float tallness(int width, int height);
float tallness();  // for the game's screen

// A vertical field of view (degrees) made for 2:3, widened for a taller screen so that the horizontal one
// stays.
float fieldOfView(float designDegrees, float tallness);
// An orthographic half height made for 2:3, grown likewise.
inline float orthographicSize(float designSize, float tallness) {
    return designSize * tallness;
}
// The distance a camera with the given field of view stands from what it frames, so that it sees as much of it
// across as a camera at designDistance with designDegrees saw on 2:3.
float distanceFor(float designDistance, float designDegrees, float degrees, float tallness);

}  // namespace view_framing
