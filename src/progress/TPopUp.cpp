/*
 * A pop-up panel that shows yes/no questions and OK-only notices over another screen. AskQuestion
 * stores the calling screen and the text, measures the text to set drawY, then runs mainLoop.
 * prepare slides the panel in. A button sets the answer and slides the panel out, and the loop
 * ends once it is fully hidden. TellPlayer rearranges the shared GUI for a notice (OK centred and
 * relabelled, CANCEL hidden) and puts it back afterwards. BreakablePath prepares a folder path so
 * it can wrap inside a notice.
 */
#include "progress/TPopUp.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/TGui.h"
#include "gui/TextLayout.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "progress/TProfileManager.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {
// A question's column; a notice, longer and naming a folder, gets a wider
// one in a smaller size.
constexpr int kColumn = 340;
// The notice column is 440 wide: 510 − 220 puts its left edge at x 290, against 340 for a
// question's 340.
constexpr int kNoticeColumn = 440;

}  // namespace

void TPopUp::setup() {
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  noticeFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 28);
  gui = CreateGui(gameDir + "gfx/gui/popUp/" + lang + "/popUp.gui");
  loadTxtFields(gameDir + "txt/#LANG#/profileManager.txt",
                {{txtOk, 2}, {txtAlreadyRunning, 13}, {txtCannotSave, 14}, {txtCannotSave2, 15}});
  // The notices must say something even with a text table from before them.
  if (trimControls(txtAlreadyRunning).empty()) txtAlreadyRunning = "Marrowstone is already running.";
  if (trimControls(txtCannotSave).empty()) txtCannotSave = "Your progress cannot be saved in";
}

int TPopUp::column() const { return tellOnly ? kNoticeColumn : kColumn; }

// The notice font is used only for notices, and only if it loaded.
const FontPtr& TPopUp::textFont() const { return tellOnly && noticeFont ? noticeFont : font; }

float TPopUp::panelHeight() const { return ImgHeight(panel.img()); }

float TPopUp::CountY() const {
  const float h = panelHeight();
  // The offset runs from h when the panel is hidden to 0 when it is up.
  return h - h * sinDeg(90.0 * showPer);
}

void TPopUp::CountTextSizes() {
  auto& g = platform::gfx();
  SetImageFont(font);
  g.setScale(1, 1);
  g.setRotation(0);
  // The text box is drawn off-screen only to measure its height. A height of 90 gives drawY 300.
  // textFont and column depend on tellOnly, so tellOnly must be set before this call.
  const int height = DrawTextBox(text, -1000, -1000, static_cast<float>(column()), "CENTER", textFont(), 1);
  drawY = 345 - height / 2;
}

void TPopUp::prepare() {
  showPer = 0;
  dShowPer = 1;
  alpha = dAlpha = 1;
  fade = dFade = 0;
  odpowiedz = 1;
  globalSnd->playMySound("moveUp");
  // Keys pressed on the calling screen are flushed so that they cannot answer the question.
  platform::input().flushKeys();
}

int TPopUp::mainLoop() {
  _runLoop([this] { prepare(); });
  // The caller is forgotten once the pop-up closes.
  ekran = nullptr;
  return odpowiedz;
}

void TPopUp::update() {
  updateGlobal();
  _updateGui();
  _updateShow();
}

void TPopUp::_updateShow() {
  showPer = approach(showPer, dShowPer, 0.05f * delta);
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

void TPopUp::_handleClicks() {
  // The answer is taken once; the panel is already on its way out. Enter
  // and Escape press the buttons through the focus.
  if (dShowPer == 0) return;
  if (gui && gui->clickedItem("OK")) {
    goOk();
  } else if (gui && gui->clickedItem("CANCEL")) {
    goCancel();
  }
}

void TPopUp::goOk() {
  globalSnd->playMySound("moveDown");
  dShowPer = 0;
  odpowiedz = 1;
}

void TPopUp::goCancel() {
  globalSnd->playMySound("moveDown");
  dShowPer = 0;
  odpowiedz = 0;
}

void TPopUp::draw() {
  auto& g = platform::gfx();
  if (ekran) ekran->draw();
  resetDrawState();
  const float h = panelHeight();
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
  const float cy = CountY();
  const int width = column();
  const int x = 510 - width / 2;
  g.setColor(0, 0, 0);
  // Four black copies, each offset one pixel diagonally, outline the cyan text drawn over them.
  for (int dx : {-1, 1})
    for (int dy : {-1, 1})
      DrawTextBox(text, x + dx, static_cast<int>(static_cast<float>(drawY + dy) + cy), static_cast<float>(width),
                  "CENTER", textFont(), 1);
  g.setColor(0, 255, 255);
  DrawTextBox(text, x, static_cast<int>(static_cast<float>(drawY) + cy), static_cast<float>(width), "CENTER",
              textFont(), 1);
  g.setColor(255, 255, 255);
  _drawGui();
}

int AskQuestion(TEkran* screen, const std::string& question) {
  // Without a pop-up the answer is 0, no.
  if (!popUp) return 0;
  popUp->ekran = screen;
  popUp->text = question;
  popUp->CountTextSizes();
  return popUp->mainLoop();
}

std::string BreakablePath(const std::string& path, const FontPtr& font, float width) {
  // The pieces are cut at slashes, each as long as fits in the width, and
  // set apart by spaces where the text may wrap.
  if (font) SetImageFont(font);
  std::string shown = path;
  const char* home = std::getenv("HOME");
  // A path under HOME is shown from "~". A HOME of "/" is left alone, since every absolute path
  // would match it.
  if (home && *home && shown.rfind(home, 0) == 0 && std::string(home) != "/")
    shown = "~" + shown.substr(std::string(home).size());
  std::vector<std::string> segments;
  std::size_t from = 0;
  // Each segment runs up to and including the next slash. The search starts one past from, so a
  // leading slash stays with the first segment: "~/a/bc" gives "~/", "a/" and "bc".
  while (from < shown.size()) {
    std::size_t slash = shown.find('/', from + 1);
    if (slash == std::string::npos) slash = shown.size() - 1;
    segments.push_back(shown.substr(from, slash + 1 - from));
    from = slash + 1;
  }
  std::string out, piece;
  for (const std::string& segment : segments) {
    // Segments join the current piece until the next one would make it wider than width; the piece
    // is then closed with a space before it. A single segment wider than width stays whole.
    if (!piece.empty() && static_cast<float>(TextWidth(piece + segment)) > width) {
      out += (out.empty() ? "" : " ") + piece;
      piece.clear();
    }
    piece += segment;
  }
  if (!piece.empty()) out += (out.empty() ? "" : " ") + piece;
  return out;
}

void TellPlayer(TEkran* screen, const std::string& text) {
  if (!popUp) return;
  TGuiObject* ok = popUp->gui ? popUp->gui->GetObject("OK") : nullptr;
  TGuiObject* cancel = popUp->gui ? popUp->gui->GetObject("CANCEL") : nullptr;
  // OK alone sits in the middle of the panel while the notice shows.
  const float shift = ok ? 512 - (ok->dim.x + ok->dim.w / 2) : 0;
  const auto move = [ok](float dx) {
    if (!ok) return;
    ok->dim.x += dx;
    ok->dim.cx += dx;
    ok->startCX += dx;
  };
  // Its label reads OK rather than Yes.
  std::vector<std::pair<TProperties*, std::string>> labels;
  if (ok && !trimControls(popUp->txtOk).empty()) {
    std::vector<TProperties*> sets{ok->standardProps.get()};
    for (const auto& props : ok->properties) sets.push_back(props.get());
    for (TProperties* props : sets) {
      if (!props || props->txt.empty()) continue;
      labels.emplace_back(props, props->txt);
      props->txt = trimControls(popUp->txtOk);
    }
  }
  // CANCEL's visibility is remembered and restored rather than set back to 1.
  const int cancelVisible = cancel ? cancel->visible : 0;
  if (cancel) cancel->visible = 0;
  move(shift);
  // tellOnly is set before AskQuestion so the text is measured with the notice's column and font,
  // and it is cleared as soon as the pop-up returns.
  popUp->tellOnly = true;
  AskQuestion(screen, text);
  popUp->tellOnly = false;
  move(-shift);
  if (cancel) cancel->visible = cancelVisible;
  for (auto& [props, label] : labels) props->txt = label;
}

FocusSetup TPopUp::_focusSetup() {
  // Enter answers yes, Escape no; a notice has only OK, which both close.
  return {"OK", tellOnly ? "OK" : "CANCEL"};
}
