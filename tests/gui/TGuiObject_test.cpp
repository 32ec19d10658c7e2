// GUI objects at run time: size and position, anchoring and alignment,
// the mouse states and clicks, the eased blends and the slide-in.

#include <gtest/gtest.h>

#include <cmath>

#include "GuiTestSupport.h"
#include "gui/ImageFont.h"

namespace {

class GuiObjects : public gui_test::GuiFixture {
 protected:
  // A picture file of the given size in the temporary folder.
  void picture(const std::string& name, int w, int h) {
    ASSERT_TRUE(platform::savePng(platform::PixelBuffer(w, h), tempDir() + "/" + name));
  }
  static void expectRect(const TGuiObject* ob, float x, float y, float w, float h) {
    ASSERT_NE(ob, nullptr);
    EXPECT_FLOAT_EQ(ob->dim.x, x) << ob->id;
    EXPECT_FLOAT_EQ(ob->dim.y, y) << ob->id;
    EXPECT_FLOAT_EQ(ob->dim.w, w) << ob->id;
    EXPECT_FLOAT_EQ(ob->dim.h, h) << ob->id;
    EXPECT_FLOAT_EQ(ob->dim.cx, x + w / 2) << ob->id;
    EXPECT_FLOAT_EQ(ob->dim.cy, y + h / 2) << ob->id;
  }
};

TEST_F(GuiObjects, AlignmentAgainstTheAnchorRectangle) {
  picture("panel.png", 100, 50);
  picture("knob.png", 20, 10);
  auto gui = load(
      "OBJECT panel {\n GFX = panel.png\n POSITION = \"200 300 1 1\"\n ADDDIM = \"6 8\"\n}\n"
      "OBJECT l {\n GFX = knob.png\n ALIGN = LEFT\n PINTO = panel\n ADDDIM = \"3 4\"\n}\n"
      "OBJECT r {\n GFX = knob.png\n ALIGN = RIGHT\n PINTO = panel\n ADDDIM = \"3 4\"\n}\n"
      "OBJECT u {\n GFX = knob.png\n ALIGN = UP\n PINTO = panel\n ADDDIM = \"3 4\"\n}\n"
      "OBJECT d {\n GFX = knob.png\n ALIGN = DOWN\n PINTO = panel\n ADDDIM = \"3 4\"\n}\n"
      "OBJECT lonely {\n GFX = knob.png\n ALIGN = DOWN\n POSITION = \"50 50\"\n}\n");
  EXPECT_EQ(output, "");
  expectRect(gui->GetObject("panel"), 206, 308, 100, 50);
  expectRect(gui->GetObject("l"), 209, 332, 20, 10);
  expectRect(gui->GetObject("r"), 289, 332, 20, 10);
  expectRect(gui->GetObject("u"), 249, 312, 20, 10);
  expectRect(gui->GetObject("d"), 249, 352, 20, 10);
  expectRect(gui->GetObject("lonely"), 0, 0, 20, 10);  // aligned to nothing: stays where it was
  EXPECT_EQ(gui->GetObject("panel")->objects.size(), 4u);
  EXPECT_EQ(gui->GetObject("l")->pinTo, gui->GetObject("panel"));
}

TEST_F(GuiObjects, AnchoringAddsTheAnchorsDeclaredPlace) {
  picture("knob.png", 20, 10);
  auto gui = load(
      "OBJECT child {\n GFX = knob.png\n POSITION = \"10 20\"\n PINTO = base\n}\n"
      "OBJECT base {\n GFX = knob.png\n POSITION = \"100 200\"\n ADDDIM = \"1 2\"\n PINTO = far\n}\n"
      "OBJECT far {\n POSITION = \"1000 1000\"\n}\n"
      "OBJECT stray {\n POSITION = \"5 6\"\n PINTO = nobody\n}\n");
  // Only one level is followed, and the anchor's own anchor does not count.
  expectRect(gui->GetObject("child"), 111, 222, 20, 10);
  expectRect(gui->GetObject("base"), 1101, 1202, 20, 10);
  expectRect(gui->GetObject("stray"), 5, 6, 0, 0);
  EXPECT_EQ(gui->GetObject("stray")->pinTo, nullptr);
}

TEST_F(GuiObjects, TextSizesTheObjectWithItsFont) {
  auto gui = load("OBJECT label {\n TXT = \"Play game\"\n FONT = " + fontSpec(30) + "\n POSITION = \"100 100\"\n}\n");
  ASSERT_EQ(gui->objects.size(), 1u);
  FontPtr f = GetFont(gui_test::testFontPath(), 30);
  SetImageFont(f);
  expectRect(gui->objects[0].get(), 100, 100, static_cast<float>(TextWidth("Play game")),
             static_cast<float>(TextHeight("A")));
  EXPECT_GT(gui->objects[0]->dim.w, 60);
}

TEST_F(GuiObjects, ClickRules) {
  auto gui = load("OBJECT btn {\n TXT = Button\n FONT = " + fontSpec(20) + "\n POSITION = \"100 100\"\n}\n");
  TGuiObject& b = *gui->objects[0];
  const float inX = b.dim.x + 5, inY = b.dim.y + 5;
  int sounds = 0;
  TGui::setClickSound([&sounds] { ++sounds; });

  // Press and release over the button.
  step(*gui, inX, inY);
  EXPECT_EQ(b.over, 1);
  EXPECT_EQ(gui->overItem("BTN"), 1);
  EXPECT_EQ(gui->click, nullptr);
  step(*gui, inX, inY, true, true);
  EXPECT_EQ(b.holded, 1);
  EXPECT_EQ(gui->click, nullptr);
  step(*gui, inX, inY);
  EXPECT_EQ(gui->clickedItem("btn"), 1);
  step(*gui, inX, inY);
  EXPECT_EQ(gui->clickedItem("btn"), 0);  // reported in one update only

  // Press outside, move on, release there.
  step(*gui, 5, 5, true, true);
  step(*gui, inX, inY, true);
  EXPECT_EQ(gui->click, nullptr);
  step(*gui, inX, inY);
  EXPECT_EQ(gui->clickedItem("btn"), 1);

  // Press on it and leave while holding: the click comes as the pointer leaves.
  step(*gui, inX, inY, true, true);
  step(*gui, 5, 5, true);
  EXPECT_EQ(gui->clickedItem("btn"), 1);
  EXPECT_EQ(sounds, 3);  // one click sound for each click reported, none else
  EXPECT_EQ(gui->over, nullptr);
  step(*gui, 5, 5);
  EXPECT_EQ(gui->click, nullptr);

  // The rectangle includes its edges.
  step(*gui, b.dim.x + b.dim.w, b.dim.y + b.dim.h);
  EXPECT_EQ(b.over, 1);
  step(*gui, b.dim.x + b.dim.w + 0.5f, b.dim.y);
  EXPECT_EQ(b.over, 0);
}

TEST_F(GuiObjects, OverlapHiddenInactiveAndPointObjects) {
  auto gui = load("OBJECT under {\n TXT = Wide\n FONT = " + fontSpec(40) +
                  "\n POSITION = \"100 100\"\n}\n"
                  "OBJECT top {\n TXT = W\n FONT = " +
                  fontSpec(40) +
                  "\n POSITION = \"100 100\"\n}\n"
                  "OBJECT dot {\n POSITION = \"500 500\"\n}\n");
  TGuiObject& under = *gui->GetObject("under");
  TGuiObject& top = *gui->GetObject("top");
  step(*gui, 105, 105, true, true);
  EXPECT_EQ(under.over, 1);
  EXPECT_EQ(top.over, 1);
  step(*gui, 105, 105);
  EXPECT_EQ(gui->clickedItem("top"), 1);
  EXPECT_EQ(gui->clickedItem("under"), 0);

  // Invisible but active still clicks; inactive ignores the mouse (and
  // does not repeat the click it reported before).
  top.SetState(0, 1);
  step(*gui, 105, 105, true, true);
  step(*gui, 105, 105);
  EXPECT_EQ(gui->clickedItem("top"), 1);
  top.SetState(0, 0);
  step(*gui, 105, 105, true, true);
  step(*gui, 105, 105);
  EXPECT_EQ(gui->clickedItem("under"), 1);

  // An object with neither picture nor text is a single point.
  TGuiObject& dot = *gui->GetObject("dot");
  EXPECT_EQ(dot.dim.w, 0);
  step(*gui, 500, 500);
  EXPECT_EQ(dot.over, 1);
  step(*gui, 500.5f, 500);
  EXPECT_EQ(dot.over, 0);

  // An invisible GUI neither updates nor forgets its last answers.
  step(*gui, 500, 500);
  gui->hide();
  step(*gui, 5, 5);
  EXPECT_EQ(gui->overItem("dot"), 1);
}

TEST_F(GuiObjects, BlendTimingAndEasing) {
  auto gui = load("OBJECT b {\n TXT = Button\n FONT = " + fontSpec(20) +
                  "\n STEPDELTA = 0.25\n POSITION = \"100 100\"\n"
                  " OVER {\n  RGB = \"255 0 0\"\n }\n CLICK {\n  RGB = \"0 0 255\"\n }\n}\n");
  TGuiObject& b = *gui->objects[0];
  const float x = b.dim.x + 2, y = b.dim.y + 2;
  const float expected[] = {0.3827f, 0.7071f, 0.9239f, 1.0f};
  for (float e : expected) {
    step(*gui, x, y);
    EXPECT_NEAR(b.stepPer, e, 1e-3);
  }
  EXPECT_EQ(b.docProps->action, 1);

  // Leaving fades out from where it is; coming back continues from there.
  step(*gui, 5, 5);
  step(*gui, 5, 5);
  EXPECT_FLOAT_EQ(b.per, 0.5f);
  EXPECT_NE(b.docProps, nullptr);
  step(*gui, x, y);
  EXPECT_FLOAT_EQ(b.per, 0.75f);

  // Pressing switches to the click look, which blends in from the start.
  step(*gui, x, y, true, true);
  EXPECT_EQ(b.docProps->action, 2);
  EXPECT_FLOAT_EQ(b.per, 0.25f);

  // Fully faded out, the state look is dropped.
  for (int i = 0; i < 4; ++i) step(*gui, 5, 5);
  EXPECT_EQ(b.per, 0);
  EXPECT_EQ(b.docProps, nullptr);

  // A long frame moves the blend further but never past its target.
  delta = 3.0f;
  step(*gui, x, y);
  EXPECT_FLOAT_EQ(b.per, 0.75f);
  step(*gui, x, y);
  EXPECT_EQ(b.per, 1.0f);
}

TEST_F(GuiObjects, SlideInMovesOnlyTheDrawingCentre) {
  auto gui = load("OBJECT a {\n TXT = Hello\n FONT = " + fontSpec(20) + "\n POSITION = \"100 300\"\n}\n");
  TGuiObject& a = *gui->objects[0];
  const TDim place = a.dim;
  gui->VectorMe(0, -88, 0);
  EXPECT_FLOAT_EQ(a.dim.cy, place.cy - 88);
  EXPECT_FLOAT_EQ(a.dim.y, place.y);
  gui->VectorMe(0, -88, 0.5f);
  EXPECT_FLOAT_EQ(a.dim.cy, place.cy - 44);
  gui->VectorMe(0, -88, 1);
  EXPECT_FLOAT_EQ(a.dim.cy, place.cy);
  EXPECT_FLOAT_EQ(a.dim.cx, place.cx);
}

}  // namespace
