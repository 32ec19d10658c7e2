#include "progress/TChampionsScreen.h"

#include <algorithm>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "platform/Platform.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "screens/TMainMenu.h"
#include "util/Math.h"
#include "util/Utf8.h"

void TChampionsScreen::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/champions.txt",
                {{txtRank, 1}, {txtPlayer, 2}, {txtCash, 3}, {txtLevel, 4}, {txtNoRecords, 5}});
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 24);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  gui = CreateGui(gameDir + "gfx/gui/championsScreen/" + lang + "/champions.gui");
}

namespace {

// How far along the quest a player has come: a replay of an older level
// does not take a champion back.
int reachedLevel(const TProfile& p) { return std::max(p.questLevelId, p.highestLevel); }

// The table's columns. The name and the cash share no line between them,
// so a long name is cut short before it reaches its row's cash.
constexpr int kRankCentre = 340;   // rank numbers, centred
constexpr int kRankRight = 360;    // the rank heading's right edge
constexpr int kRankLine = 366;     // the line after the ranks
constexpr int kPlayerLeft = 378;   // the names and their heading
constexpr int kCashRight = 620;    // the cash and its heading, right-aligned
constexpr int kCashLine = 630;     // the line before the levels
constexpr int kLevelLeft = 640;    // the level heading
constexpr int kLevelCentre = 668;  // the levels, centred
constexpr int kNameGap = 12;       // between a name's end and its cash
constexpr int kTableLeft = 310, kTableRight = 710;

}  // namespace

int TChampionsScreen::SortChampions(const TProfile& a, const TProfile& b) {
  // The most advanced player first; between equals, the richer one.
  if (reachedLevel(a) != reachedLevel(b)) return reachedLevel(b) - reachedLevel(a);
  return b.cash > a.cash ? 1 : (b.cash < a.cash ? -1 : 0);
}

std::string TChampionsScreen::ClipToWidth(const std::string& text, int width) {
  if (TextWidth(text) <= width) return text;
  static const std::string kMore = "...";
  std::u32string chars = fromUtf8(text);
  while (!chars.empty() && TextWidth(toUtf8(chars) + kMore) > width) chars.pop_back();
  return toUtf8(chars) + kMore;
}

void TChampionsScreen::_prepareSelf() {
  showPer = 0;
  dShowPer = 1;
  alpha = dAlpha = 1;
  fade = dFade = 0;
  wynik = 0;
}

void TChampionsScreen::_prepareChampions() {
  champions.clear();
  if (!profileManager) return;
  for (const auto& profile : profileManager->profiles) champions.push_back(profile.get());
  // A lone player who has nothing under way has no record to show yet.
  if (champions.size() == 1 && champions.front()->actScreen == 0) {
    champions.clear();
    return;
  }
  std::stable_sort(champions.begin(), champions.end(),
                   [](const TProfile* a, const TProfile* b) { return SortChampions(*a, *b) < 0; });
}

void TChampionsScreen::prepare() {
  _prepareSelf();
  _prepareChampions();
  globalSnd->playMySound("moveUp");
}

int TChampionsScreen::mainLoop() {
  if (!_canBeLeft({"OK"}, "champions")) return 0;
  _runLoop([this] { prepare(); });
  return 0;
}

void TChampionsScreen::_handleClicks() {
  if (gui && gui->clickedItem("OK")) goOk();
}

void TChampionsScreen::goOk() {
  dShowPer = 0;
  globalSnd->playMySound("moveDown");
}

float TChampionsScreen::panelHeight() const { return ImgHeight(panel.img()); }

float TChampionsScreen::CountY() const {
  const float h = panelHeight();
  return h - h * sinDeg(90.0 * showPer);
}

void TChampionsScreen::_updateShow() { showPer = approach(showPer, dShowPer, 0.05f * delta); }

void TChampionsScreen::update() {
  updateGlobal();
  _updateShow();
  _updateGui();
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

void TChampionsScreen::draw() {
  _drawBack();
  _drawPanel();
  _drawInfo();
  _drawGui();
}

void TChampionsScreen::_drawBack() {
  if (mainMenu) mainMenu->draw();
}

void TChampionsScreen::_drawPanel() {
  resetDrawState();
  const float h = panelHeight();
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
}

void TChampionsScreen::_drawMyText(const std::string& text, float x, float y, int r, int g, int b) {
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, r, g, b);
}

void TChampionsScreen::_drawInfo() {
  auto& g = platform::gfx();
  const float cy = CountY();
  g.setScale(1, 1);
  g.setRotation(0);

  SetImageFont(font1);
  _drawMyText(txtRank, static_cast<float>(kRankRight - TextWidth(txtRank)), 320 + cy, 0, 255, 60);
  _drawMyText(txtPlayer, kPlayerLeft, 320 + cy, 0, 255, 60);
  _drawMyText(txtCash, static_cast<float>(kCashRight - TextWidth(txtCash)), 320 + cy, 0, 255, 60);
  _drawMyText(txtLevel, kLevelLeft, 320 + cy, 0, 255, 60);

  // The lines of the table, one pixel wide.
  g.setColor(0, 0, 0);
  g.setAlpha(1);
  g.drawRect(kRankLine, 320 + cy, 1, 291);
  g.drawRect(kCashLine, 320 + cy, 1, 291);
  g.drawRect(kTableLeft, 350 + cy, kTableRight - kTableLeft + 1, 1);

  if (champions.empty()) {
    // Ranks with nobody to hold them would read as a broken table.
    const int middle = (kRankLine + kCashLine) / 2;
    _drawMyText(txtNoRecords, static_cast<float>(middle - TextWidth(txtNoRecords) / 2), 332 + 38 * 3 + cy, 0, 255, 255);
    g.setColor(255, 255, 255);
    return;
  }

  SetImageFont(font2);
  for (int k = 1; k <= 5; ++k) {
    const std::string rank = std::to_string(k);
    _drawMyText(rank, static_cast<float>(kRankCentre - TextWidth(rank) / 2), static_cast<float>(330 + 38 * k) + cy, 0,
                255, 60);
  }

  SetImageFont(font1);
  for (std::size_t i = 0; i < champions.size(); ++i) {
    const TProfile& row = *champions[i];
    const float y = static_cast<float>(332 + 38 * static_cast<int>(i + 1)) + cy;
    const std::string cash = std::to_string(row.cash);
    const std::string level = std::to_string(reachedLevel(row));
    const int cashLeft = kCashRight - TextWidth(cash);
    const std::string name = ClipToWidth(row.name, cashLeft - kNameGap - kPlayerLeft);
    _drawMyText(name, kPlayerLeft, y, 0, 255, 255);
    _drawMyText(cash, static_cast<float>(cashLeft), y, 255, 255, 0);
    _drawMyText(level, static_cast<float>(kLevelCentre - TextWidth(level) / 2), y, 0, 255, 60);
  }
  g.setColor(255, 255, 255);
}

FocusSetup TChampionsScreen::_focusSetup() { return {"OK", "OK"}; }
