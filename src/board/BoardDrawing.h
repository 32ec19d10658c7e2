#pragma once
// The board as the game screen shows it: the frame of every tile, then the
// tiles, the chips and the chains over them, each pass in board order (row
// by row from the top, column by column from the left). The game screen,
// the tool's level pictures and the tests draw it through here, so a picture
// of the board is the game's own drawing.

class TLevel;

void DrawBoardFrames(TLevel& level);
void DrawBoardTiles(TLevel& level);
void DrawBoardChips(TLevel& level);
void DrawBoardChains(TLevel& level);

// The four passes, each starting from the plain drawing state (white,
// opaque, unscaled, unturned, alpha blending).
void DrawBoard(TLevel& level);

// White, alpha 1, scale 1, rotation 0, alpha blending.
void ResetBoardDrawing();
