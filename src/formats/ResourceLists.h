/*
 * Each table is walked by one check of ResourceValidator. kRequiredFiles is used by
 * checkRequiredFiles, kPictureSizes by checkPictures and kRequiredLines by checkTextTables.
 * kRequiredObjects is used at the end of checkGuiFile, and the two id lists by checkSounds. Paths
 * are relative to the folder being checked, with "/" separators. They are compared as exact
 * strings, while object, sound and music ids are compared upper-cased. The tables never change at
 * run time, so an entry's place only decides where its message falls in the report.
 */
#pragma once
// What the resource validator holds the folder to: the files the game opens
// by fixed names, the GUI objects, picture sizes and text lines its screens
// rely on, and the sound and music ids it plays. Read by
// ResourceValidator.cpp alone; a screen that starts to rely on a new file,
// object or line adds it here.

namespace resource_lists {

// Files the game opens by fixed names. A screen's files are required once
// its folder exists (the anchor), so the folder can grow screen by screen.
struct RequiredFile {
  // Skipped only while nothing at all exists at this path; any file or folder there makes the
  // entry required. An empty anchor is never skipped. A failure is reported as missing, naming the
  // anchor.
  const char* anchor;  // "" = always
  // Fixed to the "en" folders, unlike kRequiredLines, whose tables go through the language
  // substitution.
  const char* path;
};

// A file may be listed under more than one anchor; the profile manager, for example, needs the
// options panel, and each listing reports on its own when the file is absent.
const RequiredFile kRequiredFiles[] = {
    {"", "gfx/fonts/font1.ttf"},
    {"", "txt/en/name.txt"},
    {"", "data/chips.txt"},
    {"", "gfx/tiles/tile0.png"},
    {"", "gfx/tiles/tile1.png"},
    {"", "gfx/tiles/frame.png"},
    {"", "gfx/tiles/chain.png"},
    {"", "gfx/part0.png"},
    {"", "gfx/part1.png"},
    {"", "gfx/part2.png"},
    {"", "gfx/part3.png"},
    {"", "gfx/captions/en/readysetgo.png"},
    {"", "gfx/captions/en/victory.png"},
    {"", "gfx/captions/en/noCash.png"},
    {"", "gfx/captions/en/noMoves.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/en/mainGame.gui"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/lock.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/arrow.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/popupmini.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/counter.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/cash.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/time.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/tiles.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/explosive.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/down.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/powerUp0.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/powerUp1.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/powerUp2.png"},
    {"gfx/gui/mainGame", "gfx/gui/mainGame/powerUp3.png"},
    {"gfx/gui/mainGame", "data/PowerUpsData.txt"},
    {"gfx/gui/mainGame", "txt/en/powerUps.txt"},
    {"gfx/gui/mainGame", "txt/en/game.txt"},
    {"gfx/backgrounds", "gfx/backgrounds/BG1_city.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG2_bar.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG9_thriftstore.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG5_suburbnight.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG4_forestnight.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG4b_forestday.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG6_swamp.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG3_creepyhouse.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG7_tribalvillagenight.png"},
    {"gfx/backgrounds", "gfx/backgrounds/BG8_villagenight.png"},
    {"gfx/gui/levelSummary", "gfx/gui/levelSummary/en/levelSummary.gui"},
    {"gfx/gui/levelSummary", "gfx/gui/levelSummary/panel.png"},
    {"gfx/gui/levelSummary", "txt/en/summary.txt"},
    {"gfx/gui/options", "gfx/gui/options/en/options.gui"},
    {"gfx/gui/options", "gfx/gui/options/panel.png"},
    {"gfx/gui/options", "txt/en/options.txt"},
    {"gfx/gui/profileManager", "gfx/gui/profileManager/en/profileManager.gui"},
    {"gfx/gui/profileManager", "gfx/gui/options/panel.png"},
    {"gfx/gui/profileManager", "txt/en/profileManager.txt"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/en/mapScreen.gui"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/back.jpg"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/backDark.jpg"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/panel.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/arrow.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/overPanel.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/levelImg0.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/levelImg1.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/stageImg0.png"},
    {"gfx/gui/mapScreen", "gfx/gui/mapScreen/stageImg1.png"},
    {"gfx/gui/mapScreen", "gfx/point.png"},
    {"gfx/gui/mapScreen", "data/levels.txt"},
    {"gfx/gui/mapScreen", "txt/en/options.txt"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/en/mainMenu.gui"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/back.jpg"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/hero.png"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/panel_up.png"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/panel_down.png"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/zombie0.png"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/zombie1.png"},
    {"gfx/gui/mainMenu", "gfx/gui/mainMenu/zombie2.png"},
    {"gfx/gui/mainMenu", "txt/en/mainMenu.txt"},
    {"gfx/gui/mainMenu", "txt/en/credits.txt"},
    {"gfx/gui/loadingScreen", "gfx/gui/loadingScreen/background.jpg"},
    {"gfx/gui/loadingScreen", "gfx/gui/loadingScreen/bar0.png"},
    {"gfx/gui/loadingScreen", "gfx/gui/loadingScreen/bar1.png"},
    {"gfx/gui/loadingScreen", "gfx/gui/loadingScreen/en/logo.png"},
    {"gfx/gui/loadingScreen", "txt/en/game.txt"},
    {"gfx/gui/championsScreen", "gfx/gui/championsScreen/en/champions.gui"},
    {"gfx/gui/championsScreen", "gfx/gui/championsScreen/panel.png"},
    {"gfx/gui/championsScreen", "txt/en/champions.txt"},
    {"gfx/gui/storyScreen", "gfx/gui/storyScreen/en/storyScreen.gui"},
    {"gfx/gui/storyScreen", "gfx/gui/storyScreen/panel.png"},
    {"gfx/gui/storyScreen", "txt/en/story.txt"},
    {"gfx/gui/storyScreen", "data/story1.txt"},
    {"gfx/gui/storyScreen", "data/story2.txt"},
    {"gfx/gui/storyScreen", "data/story3.txt"},
    {"gfx/gui/storyScreen", "data/story4.txt"},
    {"gfx/gui/storyScreen", "data/story5.txt"},
    {"gfx/gui/storyScreen", "data/story6.txt"},
    {"gfx/gui/storyScreen", "data/story7.txt"},
    {"gfx/gui/storyScreen", "data/story8.txt"},
    {"gfx/gui/storyScreen", "data/story9.txt"},
    {"gfx/gui/storyScreen", "data/story10.txt"},
    {"gfx/gui/storyScreen", "data/story11.txt"},
    {"gfx/gui/storyScreen", "data/story12.txt"},
    {"gfx/gui/tutorial", "gfx/gui/tutorial/en/tutorial.gui"},
    {"gfx/gui/tutorial", "gfx/gui/tutorial/panel.png"},
    {"gfx/gui/tutorial", "data/tips.txt"},
    {"gfx/gui/tutorial", "txt/en/tutorial.txt"},
    {"gfx/gui/showLevels", "gfx/gui/showLevels/en/showLevels.gui"},
    {"gfx/gui/popUp", "gfx/gui/popUp/en/popUp.gui"},
    {"gfx/gui/enterText", "gfx/gui/enterText/en/enterText.gui"},
    {"gfx/gui/continueQuest", "gfx/gui/continueQuest/en/continueQuest.gui"},
    {"gfx/gui/continueQuest", "txt/en/resume.txt"},
    {"gfx/gui/showLevels", "gfx/gui/showLevels/panel.png"},
};

// The objects each screen's code asks its GUI about by id.
struct RequiredObjects {
  // Compared exactly with the GUI file's path under the folder; an entry whose file is never found
  // raises nothing.
  const char* gui;
  // Compared with OBJECT names that are upper-cased before the test, so ids here must be written
  // in upper case or they are always reported missing.
  const char* ids;  // separated by spaces
};

// Each id missing from its file gives one problem naming the screen's file.
const RequiredObjects kRequiredObjects[] = {
    {"gfx/gui/mainGame/en/mainGame.gui", "MENU"},
    {"gfx/gui/options/en/options.gui",
     "OK MENU CREDITS HELP MAP SOUNDMINUS SOUNDPLUS MUSICMINUS MUSICPLUS FULLSCREEN_OFF FULLSCREEN_ON"},
    {"gfx/gui/profileManager/en/profileManager.gui", "OK NEW DELETE RENAME"},
    {"gfx/gui/enterText/en/enterText.gui", "OK CANCEL"},
    {"gfx/gui/popUp/en/popUp.gui", "OK CANCEL"},
    {"gfx/gui/mapScreen/en/mapScreen.gui", "CONTINUE HELP MENU"},
    {"gfx/gui/continueQuest/en/continueQuest.gui", "NEW RESUME MENU"},
    {"gfx/gui/championsScreen/en/champions.gui", "OK"},
    {"gfx/gui/mainMenu/en/mainMenu.gui", "START EXIT SETTINGS PLAYER CHAMPIONS"},
    {"gfx/gui/tutorial/en/tutorial.gui", "OK PREV NEXT"},
    {"gfx/gui/showLevels/en/showLevels.gui", "BACK PLAY"},
    {"gfx/gui/storyScreen/en/storyScreen.gui", "CONTINUE"},
};

// Pictures whose size the drawing code relies on.
struct PictureSize {
  // Matched exactly against the relative path of each picture found in the folder; a listed
  // picture that does not exist is not reported here.
  const char* path;
  int width, height;
  // A 50 x 50 frame passes the at-least test of 49 x 49; a 47 x 48 tile fails the exact 48 x 48
  // test.
  bool exact;  // else at least this size
  // Appended to the size in the message, after a semicolon.
  const char* why;
};

// Only pictures that decode are compared; undecodable ones are reported once as such and never
// reach this table.
const PictureSize kPictureSizes[] = {
    {"gfx/tiles/tile0.png", 48, 48, true, "tiles lie edge to edge on the 48-pixel grid"},
    {"gfx/tiles/tile1.png", 48, 48, true, "tiles lie edge to edge on the 48-pixel grid"},
    {"gfx/tiles/chain.png", 48, 48, true, "the chain covers one 48-pixel cell"},
    {"gfx/tiles/frame.png", 49, 49, false, "the frame must reach beyond its 48-pixel tile to form the rim"},
    {"gfx/captions/en/readysetgo.png", 512, 288, true, "the start caption turns around the fixed point (256, 144)"},
};

// The highest line each screen reads from its text table, checked once the
// screen's folder exists.
struct RequiredLines {
  // Never empty here; a table is checked only once something exists at this path, a file as well
  // as a folder.
  const char* anchor;
  // #LANG# is replaced through withLang before the table is opened.
  const char* table;
  // A minimum count of lines: a table with more lines passes.
  int lines;
};

// options.txt is listed for two screens; when both folders exist both tests run, so a 20-line
// table fails only the map's test of 24.
const RequiredLines kRequiredLines[] = {
    {"gfx/gui/mainGame", "txt/#LANG#/powerUps.txt", 8},
    {"gfx/gui/loadingScreen", "txt/#LANG#/game.txt", 1},
    {"gfx/gui/levelSummary", "txt/#LANG#/summary.txt", 4},
    {"gfx/gui/options", "txt/#LANG#/options.txt", 10},
    {"gfx/gui/mapScreen", "txt/#LANG#/options.txt", 24},
    {"gfx/gui/mainMenu", "txt/#LANG#/mainMenu.txt", 11},
    {"gfx/gui/profileManager", "txt/#LANG#/profileManager.txt", 15},
    {"gfx/gui/championsScreen", "txt/#LANG#/champions.txt", 5},
    {"gfx/gui/continueQuest", "txt/#LANG#/resume.txt", 5},
    {"txt/en/credits.txt", "txt/#LANG#/credits.txt", 1},
};

// The sound and music ids that the game asks the sound manager for (a chip
// being destroyed asks for "mark" followed by 1 or 2).
const char* const kSoundIds[] = {"button", "moveUp",     "moveDown",   "match",        "mark1", "mark2",
                                 "cash",   "hint",       "no",         "shuffle",      "skull", "bomb",
                                 "bomb2",  "createBomb", "powerUpUse", "unlockPowerUp"};
// Looked up among the music entries of data/globalSnd.txt, which are kept apart from the sound
// entries: a sound with the id "title" does not satisfy this list.
const char* const kMusicIds[] = {"title", "win", "level-1", "level-2", "level-3"};

}  // namespace resource_lists
