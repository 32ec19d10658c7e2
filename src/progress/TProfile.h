#pragma once
// One player's saved progress: name, place in the quest, the level being
// played, and what the game screen keeps of its player (board/Player.h:
// quest level, cash, unlocked power-ups, the screen to resume with). Kept in
// a folder of its own under the per-machine data folder as "profile.dat"
// plus "level.txt".

#include <memory>
#include <string>

#include "board/Player.h"

class TLevel;
class TRCMFile;

class TProfile : public TPlayer {
 public:
  TProfile() = default;
  virtual ~TProfile() = default;

  std::string name;
  int questStageId = 0;
  std::shared_ptr<TLevel> questLevel;  // null until a level is loaded

  // Raises highestLevel to questLevelId; returns highestLevel.
  virtual int CountMaxLevelNumber();
  // Non-zero when there is a game to continue.
  virtual int CanContinue();
  // Quest steps run by the flow controller; each returns the next screen code.
  virtual int QUEST_Continue();
  virtual int QUEST_StartNew();
  virtual void QUEST_LoadActLevel();
  virtual int QUEST_NextLevel();

  virtual void _saveData(TRCMFile& file);
  virtual void _saveLevelDatas(TRCMFile& file);
  virtual bool _saveLevel();  // false when the level file cannot be written
  // Writes "level.txt" and then "profile.dat", each replaced atomically, so a
  // crash while saving leaves the previous save whole. Returns false when a
  // file could not be written.
  virtual bool save();
  virtual void _loadData(TRCMFile& file);
  virtual void _loadLevelDatas(TRCMFile& file);
  virtual void _loadLevel();
  virtual void _load(const std::string& id);
  // The folder name: the upper-cased name's character codes, each followed by "-".
  virtual std::string GetMyId() const;

  // dataPath + "/profiles/" + id, and the two files in it.
  static std::string FolderOf(const std::string& id);
  std::string folder() const { return FolderOf(GetMyId()); }
  std::string dataFile() const { return folder() + "/profile.dat"; }
  std::string levelFile() const { return folder() + "/level.txt"; }
};

// gameDir + "data/levels/level-" + number + ".txt".
std::string QuestLevelPath(int number);

// A new profile read from the folder of the given id.
std::shared_ptr<TProfile> LoadProfile(const std::string& id);
