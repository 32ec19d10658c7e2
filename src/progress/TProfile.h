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

  // The quest's last level and stage: numbers read from a file are held to
  // these.
  static constexpr int kLastLevel = 100;
  static constexpr int kLastStage = 10;

  // The folder this player was read from or last saved in ("" for a player
  // never saved), and the name it had then. While the name is unchanged
  // the player stays in that folder, whatever id the name would give (a
  // name edited by hand, a folder the list chose to keep apart from
  // another); a renamed player moves to its new name's folder.
  std::string folderId;
  std::string folderName;
  // Its saved file could not be read (missing, damaged, unreadable): the
  // player is listed under the name its folder spells and its files are
  // never written over.
  bool unreadable = false;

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
  // Writes "level.txt" and "profile.dat" together: both are written whole
  // beside the old ones before either is replaced, so a crash or a full
  // disk leaves the previous save whole and the two files in step. Returns
  // false when they could not be written (a player read from a file that
  // could not be read is never written: false too).
  virtual bool save();
  // The level in hand was won and its cash credited; until the quest moves
  // on from it (the next level loaded), every save keeps the player as the
  // quest will be once the level is left: the next level waiting on the
  // map, or, after the last, a finished quest with nothing to continue.
  // Closing the window on the level summary then loses nothing.
  bool levelWon = false;
  // That player: a copy with the quest moved on.
  TProfile afterWin() const;
  virtual void _loadData(TRCMFile& file);
  virtual void _loadLevelDatas(TRCMFile& file);
  virtual void _loadLevel();
  virtual void _load(const std::string& id);
  // The folder name: the upper-cased name's character codes, each followed by "-".
  virtual std::string GetMyId() const;

  // dataPath + "/profiles/" + id, and the two files in it.
  static std::string FolderOf(const std::string& id);
  // The id of the folder the player is saved in: folderId while the name is
  // the one it had there, else GetMyId().
  std::string savedId() const;
  std::string folder() const { return FolderOf(savedId()); }
  std::string dataFile() const { return folder() + "/profile.dat"; }
  std::string levelFile() const { return folder() + "/level.txt"; }
};

// gameDir + "data/levels/level-" + number + ".txt".
std::string QuestLevelPath(int number);

// A new profile read from the folder of the given id.
std::shared_ptr<TProfile> LoadProfile(const std::string& id);

// A folder id as the game makes them: character codes, each followed by
// "-" (digits and dashes only, so it can never lead out of the folder).
bool IsProfileId(const std::string& id);
// The name a folder id spells (what a player whose file cannot be read is
// listed as); "?" when it spells nothing printable.
std::string NameOfProfileId(const std::string& id);
