import re,os,subprocess
os.chdir('/work/wt/structure')
def rd(p): return open(p).read()
def wr(p,s): open(p,'w').write(s)
def sub(p,pairs):
    s=rd(p)
    for a,b in pairs:
        assert a in s,(p,a); s=s.replace(a,b)
    wr(p,s)
sub('src/board/TMainGame.cpp',[
('''#if __has_include("progress/TProfileManager.h")
#include "progress/TProfileManager.h"
#define MARROWSTONE_HAS_PROFILE_MANAGER 1
#endif
''',''),
('''#if __has_include("screens/TStoryScreen.h")
#include "screens/TStoryScreen.h"
#define MARROWSTONE_HAS_STORY 1
#endif
#if __has_include("screens/TTutorial.h")
#include "screens/TTutorial.h"
#define MARROWSTONE_HAS_TUTORIAL 1
#endif
''','''#include "screens/TStoryScreen.h"
#include "screens/TTutorial.h"
'''),
('''#ifdef MARROWSTONE_HAS_TUTORIAL
  if (tutorialScreen) tutorialScreen->mainloop(this, n, 0);
#else
  (void)n;
#endif
''','''  if (tutorialScreen) tutorialScreen->mainloop(this, n, 0);
'''),
('''#ifdef MARROWSTONE_HAS_STORY
    if (storyScreen) storyScreen->LoadStory(12);
#endif
''','''    if (storyScreen) storyScreen->LoadStory(12);
'''),
('''#ifdef MARROWSTONE_HAS_PROFILE_MANAGER
  if (!currentProfile && profileManager) currentProfile = profileManager->CreateStartProfile();
#endif
''',''),
])
sub('src/progress/TProfile.cpp',[
('''#if __has_include("screens/TStoryScreen.h")
#include "screens/TStoryScreen.h"
#define MARROWSTONE_HAS_STORY_SCREEN 1
#endif
''','''#include "screens/TStoryScreen.h"
'''),
('''#ifdef MARROWSTONE_HAS_STORY_SCREEN
  if (storyScreen) storyScreen->LoadStory(1);
#endif
''','''  if (storyScreen) storyScreen->LoadStory(1);
'''),
])
s=rd('src/screens/TOptions.cpp')
s=s.replace('''#if __has_include("screens/TMainMenu.h")
#include "screens/TMainMenu.h"
#define MARROWSTONE_HAS_MAIN_MENU 1
#endif
#if __has_include("screens/TTutorial.h")
#include "screens/TTutorial.h"
#define MARROWSTONE_HAS_TUTORIAL 1
#endif
''','#include "screens/TTutorial.h"\n')
s=re.sub(r'#ifdef MARROWSTONE_HAS_MAIN_MENU\n.*?#else\n(.*?)#endif\n', r'\1', s, flags=re.S)
s=re.sub(r'#ifdef MARROWSTONE_HAS_TUTORIAL\n(.*?)(?:#else\n.*?)?#endif\n', r'\1', s, flags=re.S)
s=s.replace('fromMenu && creditsScreen != nullptr','false')
s=s.replace('bool TOptions::_calledFromMenu() const {\n  return false;\n}','bool TOptions::_calledFromMenu() const {\n  // Only the main menu opens the panel with no game behind it, and the game\n  // has no main menu yet.\n  return false;\n}')
wr('src/screens/TOptions.cpp',s)
# globals for screens that do not exist yet go
gone=['TLoadingScreen','TProfileManager','TMainMenu','TEnterText','TPopUp','TContinueQuest','TChampionsScreen','TCredits','TSplash','TLogo']
names=['loadingScreen','profileManager','mainMenu','enterText','popUp','continueQuest','championsScreen','creditsScreen','splashScreen','logo']
s=rd('src/core/Globals.h')
for c in gone: s=s.replace('class %s;\n'%c,'')
for c,n in zip(gone,names): s=re.sub(r'extern %s\* %s;[^\n]*\n'%(c,n),'',s)
s=s.replace('// The screens, one object each.','// The screens, one object each (a pointer is declared here when its screen\n// exists; game/Game.cpp creates and deletes them).')
wr('src/core/Globals.h',s)
s=rd('src/core/Globals.cpp')
for c,n in zip(gone,names): s=re.sub(r'%s\* %s = nullptr;\n'%(c,n),'',s)
wr('src/core/Globals.cpp',s)
