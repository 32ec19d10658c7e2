#pragma once
// The keyboard focus as the player sees it: a glowing rim of bone white
// with a toxic-green glow around a button, a list row, a map marker or a
// board cell, breathing slowly. Drawn from code, one picture per size.

// Draws the rim around the rectangle (x, y, w, h), at the given opacity.
void DrawFocusRim(float x, float y, float w, float h, float alpha = 1.0f);
// Lets go of the pictures made for the rims so far.
void ReleaseFocusRims();
