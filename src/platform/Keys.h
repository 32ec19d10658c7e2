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
constexpr int kDelete = 46;
constexpr int kF1 = 0x70;
constexpr int kF4 = 0x73;
constexpr int kF12 = 0x7B;
constexpr int kLeftShift = 0xA0;
constexpr int kRightShift = 0xA1;
constexpr int kLeftControl = 0xA2;
constexpr int kRightControl = 0xA3;
constexpr int kLeftAlt = 0xA4;
constexpr int kRightAlt = 0xA5;

constexpr int kKeyCount = 256;

}  // namespace platform::keys
