#pragma once
// The plain drawing state every screen starts its own drawing from: white,
// unscaled, unturned, alpha blending, fully opaque.

void resetDrawState();
