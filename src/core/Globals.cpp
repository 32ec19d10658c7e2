/*
 * Defines the game-wide objects declared in the header. The pointers start null until
 * createGlobals and the start-up fill them. The lists, arrays and panel picture are built during
 * static initialisation.
 */
#include "core/Globals.h"

#include "gui/TPanelPicture.h"

TDeltaTime* deltaTime = nullptr;
float delta = 0.0f;
TMouse* mouse = nullptr;
TGlobalSnd* globalSnd = nullptr;

TList<TImgTexture> textureCache;
TList<TMyFont> fontCache;
TPanelPicture optionsPanel{"gfx/gui/options/panel.png", PlacePanelHandle, TPanelPicture::Tell::Box};
TList<TChip> chipTypes;
TList<TFantom> fantoms;
TList<TFlyingChip> flyingChips;
TList<TCaption> captions;
TList<TParticle> particles;
TList<TFlyingChain> flyingChains;
TList<TBomb> bombs;

// Value-initialised: every price starts at 0.
std::array<int, 4> unlockingCost{};
std::array<int, 4> useCost{};

std::string gameName = "Marrowstone";
std::string gameDir = "game/";
// Empty until setupPaths builds it; saveAll writes nothing while it is empty.
std::string dataPath;
// Stays 0 until createGlobals stores the file type of cheats.txt here.
int cheats = 0;

TProfile* currentProfile = nullptr;

std::shared_ptr<ImageFont> pauseFont;
std::string pauseText;
TLogo* logo = nullptr;

TLoadingScreen* loadingScreen = nullptr;
TOptions* optionsScreen = nullptr;
TProfileManager* profileManager = nullptr;
TMainMenu* mainMenu = nullptr;
TMainGame* mainGame = nullptr;
TEnterText* enterText = nullptr;
TPopUp* popUp = nullptr;
TStoryScreen* storyScreen = nullptr;
TMapScreen* mapScreen = nullptr;
TLevelSummary* levelSummary = nullptr;
TContinueQuest* continueQuest = nullptr;
TChampionsScreen* championsScreen = nullptr;
TCredits* creditsScreen = nullptr;
TTutorial* tutorialScreen = nullptr;
TShowLevels* showLevels = nullptr;
TSplash* splashScreen = nullptr;
