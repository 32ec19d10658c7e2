import re,subprocess,os
os.chdir('/work/wt/structure')
def rd(p): return open(p).read()
def wr(p,s): open(p,'w').write(s)
def sub(p,pairs):
    s=rd(p)
    for a,b in pairs:
        assert a in s,(p,a); s=s.replace(a,b)
    wr(p,s)
def rsub(p,pairs):
    s=rd(p)
    for a,b in pairs: s=re.sub(a,b,s)
    wr(p,s)
os.makedirs('src/game',exist_ok=True)
subprocess.check_call('git mv src/core/Program.h src/game/Game.h && git mv src/core/Program.cpp src/game/Game.cpp && git mv src/core/TStartScreen.h src/screens/TStartScreen.h && git mv src/core/TStartScreen.cpp src/screens/TStartScreen.cpp && git mv tests/core/Program_test.cpp tests/core/Game_test.cpp && git mv tests/core/TOptions_test.cpp tests/core/Settings_test.cpp',shell=True)
for f in ['Game.h','Game.cpp']: wr('src/game/'+f, rd('/tmp/structure-step2/'+f))
for f in ['Settings.h','Settings.cpp','DataFolder.h','DataFolder.cpp']: wr('src/core/'+f, rd('/tmp/structure-step2/'+f))
sub('src/game/Game.cpp',[('#include "core/TStartScreen.h"\n',''),('#include "screens/TOptions.h"\n','#include "screens/TOptions.h"\n#include "screens/TStartScreen.h"\n'),('#include "core/TDeltaTime.h"\n','#include "core/TDeltaTime.h"\n#include "core/TEkran.h"\n')])
# all includes of moved headers
files=subprocess.check_output("git ls-files src tests tool bench app | grep -E '\\.(cpp|h)$'",shell=True,text=True).split()
for p in files:
    s=rd(p); o=s
    s=s.replace('#include "core/TStartScreen.h"','#include "screens/TStartScreen.h"')
    if '#include "core/Program.h"' in s:
        needs_game = p.startswith(('tests/','app/','tool/','bench/')) and re.search(r'createGlobals|destroyGlobals|startGame|runProgram|readWindowTitle|routeScreens',s)
        needs_data = re.search(r'saveAll|dataFilePath|setupPaths',s)
        rep=[]
        if needs_data: rep.append('#include "core/DataFolder.h"')
        if needs_game: rep.append('#include "game/Game.h"')
        s=s.replace('#include "core/Program.h"','\n'.join(rep))
    if s!=o: wr(p,s)
# globals
sub('src/core/Globals.h',[('class TGlobalSnd;\n','class TGlobalSnd;\nclass TSettings;\n'),('// Sound.\nextern TGlobalSnd* globalSnd;\n','// Sound and the player\'s settings.\nextern TGlobalSnd* globalSnd;\nextern TSettings* settings;\n')])
sub('src/core/Globals.cpp',[('TGlobalSnd* globalSnd = nullptr;\n','TGlobalSnd* globalSnd = nullptr;\nTSettings* settings = nullptr;\n')])
# TOptions: the face only
s=rd('src/screens/TOptions.h')
a=s.index('  // Settings.\n'); b=s.index('  int screenType = 0;')
s=s[:a]+s[b:]
a=s.index('  // The settings file: dataPath'); b=s.index('  // The panel screen: a modal slide-up')
s=s[:a]+s[b:]
s=s.replace('// Owns the persistent settings (full screen, sound and music volume), keeps\n// them in the settings file, opens the display, and shows the modal options\n// panel.','// The modal options panel: the face of the player\'s settings\n// (core/Settings.h), sliding up over the screen that opened it.')
wr('src/screens/TOptions.h',s)
s=rd('src/screens/TOptions.cpp')
a=s.index('namespace {\n\n// A stored setting'); b=s.index('}  // namespace\n',a)+len('}  // namespace\n\n')
s=s[:a]+s[b:]
a=s.index('std::string TOptions::settingsPath()'); b=s.index('void TOptions::MusicVolUp()'); b=s.index('\n}\n',b)+3
s=s[:a]+s[b:].lstrip('\n')
s=re.sub(r'(?<![\w>.])(SoundVolDown|SoundVolUp|MusicVolDown|MusicVolUp|goFullscreen|goWindowed|CountSoundVol|CountMusicVol)\(',r'settings->\1(',s)
s=re.sub(r'(?<![\w>.])fullscreen == 1',r'settings->fullscreen == 1',s)
s=re.sub(r'(?<![\w>.])fullscreen != 1',r'settings->fullscreen != 1',s)
s=s.replace('#include "core/Globals.h"\n','#include "core/Globals.h"\n#include "core/Settings.h"\n')
wr('src/screens/TOptions.cpp',s)
sub('src/core/TEkran.cpp',[('if (in.keyHit(keys::kEnter) && optionsScreen) optionsScreen->SwitchScreen();','if (in.keyHit(keys::kEnter) && settings) settings->SwitchScreen();'),('#include "screens/TOptions.h"\n',''),('#include "core/Globals.h"\n','#include "core/Globals.h"\n#include "core/Settings.h"\n')])
sub('src/audio/TGlobalSnd.cpp',[('int TGlobalSnd::soundStep() { return optionsScreen ? optionsScreen->soundVol : 5; }','int TGlobalSnd::soundStep() { return settings ? settings->soundVol : 5; }'),('int TGlobalSnd::musicStep() { return optionsScreen ? optionsScreen->musicVol : 5; }','int TGlobalSnd::musicStep() { return settings ? settings->musicVol : 5; }'),('#include "screens/TOptions.h"\n',''),('#include "core/Globals.h"\n','#include "core/Globals.h"\n#include "core/Settings.h"\n')])
sub('src/board/ScratchGame.cpp',[('  if (!optionsScreen) optionsScreen = new TOptions();','  if (!settings) settings = new TSettings();\n  if (!optionsScreen) optionsScreen = new TOptions();'),('#include "core/Globals.h"\n','#include "core/Globals.h"\n#include "core/Settings.h"\n')])
# tests: settings through the service
for p in ['tests/audio/TGlobalSnd_test.cpp','tests/progress/OptionsPanel_test.cpp','tests/core/TEkran_test.cpp','tests/core/Settings_test.cpp','tests/core/Game_test.cpp','tests/screens/OptionsQuestButtons_test.cpp']:
    s=rd(p); o=s
    s=re.sub(r'optionsScreen->(fullscreen|soundVol|musicVol|LoadSettings|SaveSettings|initScreen|OpenScreen|SCREEN_WIDTH|SCREEN_HEIGHT|SwitchScreen|goFullscreen|goWindowed|CountSoundVol|CountMusicVol|SetVolumes|SoundVolUp|SoundVolDown|MusicVolUp|MusicVolDown|settingsPath)\b',r'settings->\1',s)
    s=s.replace('TOptions& o = *optionsScreen;','TSettings& o = *settings;')
    if s!=o:
        if '#include "core/Settings.h"' not in s:
            lines=s.split('\n'); idx=[k for k,l in enumerate(lines) if l.startswith('#include "')]
            pos=idx[-1]+1
            for k in idx[1:]:
                if lines[k] > '#include "core/Settings.h"': pos=k; break
            lines.insert(pos,'#include "core/Settings.h"'); s='\n'.join(lines)
        wr(p,s)
# the fixture starts through the factory
s=rd('tests/support/GameFixture.cpp')
a=s.index('  destroyCoreGlobals();\n  deltaTime'); b=s.index('  setupPaths();\n',a)
s=s[:a]+'  destroyGlobals();\n  createCoreObjects();\n'+s[b:]
a=s.index('void GameFixture::destroyCoreGlobals() {'); b=s.index('\n}\n',a)+3
s=s[:a]+'void GameFixture::destroyCoreGlobals() { destroyGlobals(); }\n'+s[b:]
s=s.replace('void GameFixture::TearDown() {\n  destroyCoreGlobals();','void GameFixture::TearDown() {\n  destroyGlobals();')
wr('tests/support/GameFixture.cpp',s)
