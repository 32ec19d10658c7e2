#pragma once
// The game-wide objects. They are created once at start-up, in the order of
// the one factory (game/Game.cpp), and live until the process ends.
// Two services keep their one object beside their class: settings()
// (core/Settings.h) and the data folder (core/DataFolder.h).

#include <array>
#include <memory>
#include <string>

#include "core/TList.h"
#include "formats/TTxtFile.h"  // lang, the language code
#include "platform/Platform.h"

class TDeltaTime;
class TMouse;
class TGlobalSnd;
class TProfile;
class TImgTexture;
class TMyFont;
class ImageFont;
class TChip;
class TParticle;
class TFantom;
class TFlyingChip;
class TFlyingChain;
class TCaption;
class TBomb;
class TLogo;
class TPanelPicture;

class TLoadingScreen;
class TOptions;
class TProfileManager;
class TMainMenu;
class TMainGame;
class TEnterText;
class TPopUp;
class TStoryScreen;
class TMapScreen;
class TLevelSummary;
class TContinueQuest;
class TChampionsScreen;
class TCredits;
class TTutorial;
class TShowLevels;
class TSplash;

// Frame timing and input.
extern TDeltaTime* deltaTime;
extern float delta;  // the last frame's length in 60 Hz frames
extern TMouse* mouse;

// Sound.
extern TGlobalSnd* globalSnd;

// Caches of pictures and fonts (never emptied).
extern TList<TImgTexture> textureCache;
extern TList<TMyFont> fontCache;
// The options panel's picture, drawn by the options panel, the profile
// manager, the continue-quest question, the pop-up and the name entry; held
// while one of them is open.
extern TPanelPicture optionsPanel;

// The chip catalogue and the effect lists.
extern TList<TChip> chipTypes;
extern TList<TFantom> fantoms;
extern TList<TFlyingChip> flyingChips;
extern TList<TCaption> captions;
extern TList<TParticle> particles;
extern TList<TFlyingChain> flyingChains;
extern TList<TBomb> bombs;

// Power-up prices: unlocking and each use, per power-up.
extern std::array<int, 4> unlockingCost;
extern std::array<int, 4> useCost;

// Paths and configuration.
extern std::string gameName;  // "Marrowstone"
extern std::string gameDir;   // "game/", prefix of every resource path
extern std::string dataPath;  // writable per-machine folder
extern int cheats;            // file type of "cheats.txt": 0 none, 1 file, 2 folder

// The active player (owned by the profile manager); null before one is chosen.
extern TProfile* currentProfile;

// Drawn by the pause loop while the window is inactive.
extern std::shared_ptr<ImageFont> pauseFont;
extern std::string pauseText;
extern TLogo* logo;

// The screens, one object each.
extern TLoadingScreen* loadingScreen;
extern TOptions* optionsScreen;
extern TProfileManager* profileManager;
extern TMainMenu* mainMenu;
extern TMainGame* mainGame;
extern TEnterText* enterText;
extern TPopUp* popUp;
extern TStoryScreen* storyScreen;
extern TMapScreen* mapScreen;
extern TLevelSummary* levelSummary;
extern TContinueQuest* continueQuest;
extern TChampionsScreen* championsScreen;
extern TCredits* creditsScreen;
extern TTutorial* tutorialScreen;
extern TShowLevels* showLevels;
extern TSplash* splashScreen;
