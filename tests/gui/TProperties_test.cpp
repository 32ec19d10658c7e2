// Property sets: the copy rule between sets and classes, and the colour
// and value interpolation helpers.

#include "gui/TProperties.h"

#include <gtest/gtest.h>

#include "gui/TImg.h"
#include "platform/Random.h"

namespace {

// An own set with rgb, dimAlign and stepP already set takes the rest from a class that sets every
// field.
TEST(TProperties, CopyFillsOnlyWhatIsUnset) {
  auto cls = std::make_shared<TProperties>();
  cls->id = "Button";
  cls->action = 2;
  cls->visible = 1;
  cls->active = 1;
  cls->url = "u";
  cls->fontUrl = "f";
  cls->stepP = 0.3f;
  cls->dim = NewDim(5, 6);
  cls->dimAlign = 4;
  cls->addDim = NewDim(1, 1);
  cls->rgb = NewRGB(1, 2, 3);
  cls->scale = NewScale(2, 2);
  cls->tRgb = NewRGB(9, 9, 9);
  cls->img = std::make_shared<TImg>();
  cls->txt = "class text";
  cls->onClick = "goPlay";
  cls->pinToString = "panel";

  TProperties own;
  own.rgb = NewRGB(100, 100, 100);
  own.dimAlign = 1;
  own.stepP = 0.9f;
  // After the copy, rgb and dimAlign keep their own values, while stepP takes the class's 0.3 over
  // the own 0.9.
  own.copyFromProperties(*cls);
  EXPECT_EQ(own.rgb->r, 100);
  EXPECT_EQ(own.scale->sx, 2);
  EXPECT_EQ(own.tRgb->g, 9);
  EXPECT_EQ(own.img, cls->img);  // pictures are shared
  EXPECT_EQ(own.txt, "class text");
  EXPECT_EQ(own.dimAlign, 1);
  EXPECT_EQ(own.action, 2);
  EXPECT_EQ(own.visible, 1);
  EXPECT_EQ(own.url, "u");
  EXPECT_FLOAT_EQ(own.stepP, 0.3f);  // always the class's speed
  // The class sets dim, addDim, id, onClick and pinToString, yet the copy leaves each of them at
  // its default.
  EXPECT_EQ(own.dim.x, 0);
  EXPECT_FALSE(own.addDim);
  EXPECT_EQ(own.id, "");
  EXPECT_EQ(own.onClick, "");
  EXPECT_EQ(own.pinToString, "");

  // Records are copied, not shared.
  cls->scale->sx = 7;
  // Changing the class's scale afterwards leaves the copy at 2, while img above compares equal as
  // the same pointer.
  EXPECT_EQ(own.scale->sx, 2);

  TProperties keepsText;
  keepsText.txt = "mine";
  TProperties emptyClass;
  keepsText.copyFromProperties(emptyClass);
  EXPECT_EQ(keepsText.txt, "mine");
  // An empty class keeps the own text, and stepP becomes the empty class's default of 1.0.
  EXPECT_EQ(keepsText.stepP, 1.0f);

  EXPECT_EQ(CopyProperties(nullptr), nullptr);
  auto copy = CopyProperties(cls);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, cls);
  EXPECT_EQ(copy->txt, "class text");
}

TEST(TProperties, ActionsAndLerps) {
  EXPECT_EQ(ActionFromString("OVER"), 1);
  EXPECT_EQ(ActionFromString("CLICK"), 2);
  EXPECT_EQ(ActionFromString("UNACTIVE"), 3);
  // Only the exact upper-case names map to 1, 2 and 3; any other word gives 0.
  EXPECT_EQ(ActionFromString("over"), 0);  // callers upper-case first
  EXPECT_EQ(ActionFromString("HOLD"), 0);

  // Traced: 10 + (20 - 10) * 0.25 gives 12.5.
  EXPECT_FLOAT_EQ(LerpValue(10, 20, 0.25f), 12.5f);
  TRGB a = NewRGB(0, 100, 255), b = NewRGB(255, 0, 55);
  TRGB at0 = LerpRGB(a, b, 0), at1 = LerpRGB(a, b, 1), half = LerpRGB(a, b, 0.5f);
  EXPECT_EQ(at0.r, a.r);
  EXPECT_EQ(at0.b, a.b);
  EXPECT_EQ(at1.g, b.g);
  EXPECT_EQ(at1.b, b.b);
  // Blue halfway: 255 + (55 - 255) * 0.5 gives 155.
  EXPECT_FLOAT_EQ(half.b, 155);
}

TEST(TRGB, GetCloseStaysInRange) {
  // A fixed seed makes the 500 draws the same on every run.
  platform::rng().seed(7);
  TRGB c = NewRGB(250, 5, 128);
  TRGB same = c.GetClose(0);
  EXPECT_EQ(same.r, 250);
  EXPECT_EQ(same.g, 5);
  EXPECT_EQ(same.b, 128);
  bool moved = false;
  for (int i = 0; i < 500; ++i) {
    TRGB v = c.GetClose(20);
    // Each channel stays within 20 of its start and inside 0..255, so r 250 gives 230..255 and g 5
    // gives 0..25.
    ASSERT_LE(v.r, 255);
    ASSERT_GE(v.r, 230);
    ASSERT_GE(v.g, 0);
    ASSERT_LE(v.g, 25);
    ASSERT_GE(v.b, 108);
    ASSERT_LE(v.b, 148);
    EXPECT_EQ(v.b, static_cast<int>(v.b));  // whole steps
    moved = moved || v.b != 128;
  }
  // At least one draw must move blue, so a GetClose that never varies fails here.
  EXPECT_TRUE(moved);
}

}  // namespace
