#pragma once
// Virtual key codes used by Input::keyHit / keyDown. They follow the
// classic desktop numbering: letters and digits are their upper-case ASCII
// codes ('A' = 65, '0' = 48).

namespace platform::keys {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kPause = 19;
constexpr int kCapsLock = 20;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kPrintScreen = 44;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kNumpad0 = 0x60;  // to 0x69 for 9
constexpr int kMultiply = 0x6A;
constexpr int kAdd = 0x6B;
constexpr int kSubtract = 0x6D;
constexpr int kDecimal = 0x6E;
constexpr int kDivide = 0x6F;
constexpr int kF1 = 0x70;
constexpr int kF2 = 0x71;
constexpr int kF3 = 0x72;
constexpr int kF4 = 0x73;
constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;
constexpr int kF7 = 0x76;
constexpr int kF8 = 0x77;
constexpr int kF9 = 0x78;
constexpr int kF10 = 0x79;
constexpr int kF11 = 0x7A;
constexpr int kF12 = 0x7B;
constexpr int kLeftShift = 0xA0;
constexpr int kRightShift = 0xA1;
constexpr int kLeftControl = 0xA2;
constexpr int kRightControl = 0xA3;
constexpr int kLeftAlt = 0xA4;
constexpr int kRightAlt = 0xA5;
// Punctuation keys of a US layout.
constexpr int kSemicolon = 0xBA;
constexpr int kEquals = 0xBB;
constexpr int kComma = 0xBC;
constexpr int kMinus = 0xBD;
constexpr int kPeriod = 0xBE;
constexpr int kSlash = 0xBF;
constexpr int kBackquote = 0xC0;
constexpr int kLeftBracket = 0xDB;
constexpr int kBackslash = 0xDC;
constexpr int kRightBracket = 0xDD;
constexpr int kQuote = 0xDE;

constexpr int kKeyCount = 256;

}  // namespace platform::keys

// The buttons of a game controller, as Input::padHit / padDown name them.
// The left stick drives the four directions too.
namespace platform::pad {

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kX = 3;
constexpr int kY = 4;
constexpr int kStart = 5;
constexpr int kBack = 6;
constexpr int kUp = 7;
constexpr int kDown = 8;
constexpr int kLeft = 9;
constexpr int kRight = 10;
constexpr int kLeftShoulder = 11;
constexpr int kRightShoulder = 12;

constexpr int kButtonCount = 13;

}  // namespace platform::pad
