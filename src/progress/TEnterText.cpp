/*
 * A modal name-entry dialog. mainLoop stores the calling screen, the starting text and the profile
 * being renamed, runs the loop, and then flushes input and clears those pointers before returning
 * entry. Each update blinks the cursor every 500 ms and checks again whether the name is taken;
 * "ok" is enabled only for a free name that is not empty. Typed characters are taken only while
 * alpha and dAlpha are both 1, and Enter, Escape and Backspace arrive as characters 13, 27 and 8.
 * goOk closes at once; goCancel clears entry, so "" is returned.
 */
#include "progress/TEnterText.h"

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "gui/TPanelPicture.h"
#include "platform/Platform.h"
#include "progress/TProfileManager.h"
#include "util/Text.h"
#include "util/Utf8.h"

namespace {

// An id the gui lacks is ignored; both state values get 1 for on or 0 for off.
void setObjectState(TGui& gui, const char* id, bool on) {
  if (TGuiObject* object = gui.GetObject(id)) object->SetState(on ? 1 : 0, on ? 1 : 0);
}

// Characters in a UTF-8 text (what the 15-character limit counts).
std::size_t characterCount(const std::string& utf8) { return fromUtf8(utf8).size(); }

}  // namespace

// Each entry is matched against a whole typed character, so the space and these punctuation marks
// can never be typed.
TEnterText::TEnterText()
    : forbiddenChars{"\"", "{", "}", "(", ")",  "[", "]", "+", "-", "=", " ", "*", "!", "@", "#",
                     "$",  "%", "^", "&", "\\", "/", "?", "<", ">", ".", ",", ":", ";", "'"} {}

void TEnterText::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/profileManager.txt", {{txtEnt, 7}, {txtAlready, 8}});
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 42);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 62);
  gui = CreateGui(gameDir + "gfx/gui/enterText/" + lang + "/enterText.gui");
}

void TEnterText::prepare() {
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  txtStart = txtEnt;
  exists = 0;
  if (gui) setObjectState(*gui, "cancel", true);
  globalSnd->playMySound("moveUp");
  // Keys typed before the dialog opened (the Escape that closed an earlier
  // question) must not be taken as typed into it.
  platform::input().flushKeys();
}

std::string TEnterText::mainLoop(TEkran* screen, const std::string& text, TProfile* renamed) {
  ekran = screen;
  entry = text;
  editedProf = renamed;
  _runLoop([this] { prepare(); });
  // Flushed again so the Enter, Escape or click that closed the dialog does not reach the calling
  // screen.
  platform::input().flushKeys();
  platform::input().flushMouse();
  ekran = nullptr;
  editedProf = nullptr;
  return entry;
}

bool TEnterText::_nameTaken() const {
  if (!profileManager) return false;
  // The profile being renamed may keep its own name.
  const TProfile* same = profileManager->findByName(entry);
  return same && same != editedProf;
}

void TEnterText::_loadOnOpen() { optionsPanel.hold(); }

void TEnterText::_letGoOnClose() { optionsPanel.release(); }

void TEnterText::update() {
  updateGlobal();
  _updateAlpha();
  _updateFade();
  _updateGui();
  _updateEntry();
}

void TEnterText::_updateEntry() {
  const int now = platform::sys().millisecs();
  // The first update toggles at once, because time starts at 0; after that the cursor flips every
  // 500 ms.
  if (now > time) {
    time = now + 500;
    switch_ = switch_ ? 0 : 1;
  }
  if (!gui) return;
  setObjectState(*gui, "cancel", true);
  // Checked on every update, so the warning and the disabled "ok" follow each keystroke.
  exists = _nameTaken() ? 1 : 0;
  setObjectState(*gui, "ok", !exists && !entry.empty());
}

void TEnterText::_handleClicks() {
  _controlGUI();
  _controlKeyboard();
}

void TEnterText::_controlGUI() {
  if (alpha != 1 || !gui) return;
  if (gui->clickedItem("OK")) goOk();
  if (gui->clickedItem("CANCEL")) goCancel();
}

void TEnterText::_controlKeyboard() {
  // Typing stops as soon as the dialog starts to close (dAlpha no longer 1).
  if (alpha != 1 || dAlpha != 1) return;
  const char32_t c = platform::input().getChar();
  if (c == 0) return;
  if (c == 13) {
    goOk();
  } else if (c == 27) {
    goCancel();
  } else if (c == 8) {
    // Backspace removes the last code point, not the last byte, so a multi-byte character goes in
    // one step.
    auto chars = fromUtf8(entry);
    if (!chars.empty()) chars.pop_back();
    entry = toUtf8(chars);
  } else {
    _type(c);
  }
}

void TEnterText::_type(char32_t c) {
  // Control characters (Tab and the like, and the C1 controls) never belong
  // in a name, nor a character the game's font would show as a box.
  if (c < 32 || (c >= 127 && c <= 0x9F)) return;
  if (!FontCanDraw(font, c)) return;
  const std::string typed = toUtf8(std::u32string(1, c));
  for (const auto& forbidden : forbiddenChars)
    if (typed == forbidden) return;
  // The limit counts code points: with 15 already typed, any further character is dropped.
  if (characterCount(entry) >= kMaxLength) return;
  entry += upperCase(typed);
}

void TEnterText::goOk() {
  globalSnd->playMySound("moveDown");
  // The sound plays even when the name is refused and the dialog stays open.
  if (entry.empty() || _nameTaken()) return;
  // Setting alpha and dAlpha to 0 together satisfies _loopDone at once, with no fade-out.
  alpha = dAlpha = fade = dFade = 0;
}

void TEnterText::goCancel() {
  entry.clear();
  dAlpha = 0;
  dFade = 0;
  globalSnd->playMySound("moveDown");
}

void TEnterText::draw() {
  auto& g = platform::gfx();
  if (ekran) ekran->draw();
  resetDrawState();
  g.setAlpha(alpha);
  if (profileManager) DrawImg(optionsPanel.img(), 512, 768);
  _drawFade();
  g.setAlpha(alpha);
  _drawGui();

  g.setAlpha(alpha);
  SetImageFont(font2);
  DrawOutlinedText(txtEnt, static_cast<float>(512 - TextWidth(txtEnt) / 2), 260, 0, 255, 255);
  SetImageFont(font);
  const int w = TextWidth(entry);
  DrawOutlinedText(entry, static_cast<float>(500 - w / 2), 340, 255, 255, 255);
  if (switch_ == 1) {
    // The block stands on the letters' baseline, as tall as a capital.
    const int capital = TextCapHeight();
    g.setColor(0, 0, 0);
    // The block starts where the centred entry ends. With w = 100, the text spans 450 to 550 and
    // the block starts at 550, one "A" wide.
    g.drawRect(static_cast<float>(500 - w / 2 + w), static_cast<float>(340 + TextAscent() - capital),
               static_cast<float>(TextWidth("A")), static_cast<float>(capital));
  }
  // The warning is drawn from the exists flag that _updateEntry computes.
  if (exists == 1) DrawOutlinedText(txtAlready, static_cast<float>(520 - TextWidth(txtAlready) / 2), 420, 0, 255, 255);
  g.setColor(255, 255, 255);
}

FocusSetup TEnterText::_focusSetup() {
  // The keyboard types here: Enter and Escape come as typed characters.
  FocusSetup setup{"ok", "cancel"};
  setup.keyboardTypes = true;
  return setup;
}
