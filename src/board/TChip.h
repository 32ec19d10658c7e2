#pragma once
// One playing piece on a board tile: its kind (catalogue id, picture,
// colour) and its own short animations — falling, appearing, bouncing,
// being destroyed in a burst of sparks, turning into another kind.

#include <array>
#include <memory>

#include "platform/Platform.h"

class TTile;
class TM3Pair;
class TRGB;

class TChip : public std::enable_shared_from_this<TChip> {
 public:
  // Animation states.
  static constexpr int kResting = 0;
  static constexpr int kFalling = 1;
  static constexpr int kLanding = 2;
  static constexpr int kDestroying = 3;
  static constexpr int kCreating = 4;

  // Kinds of destruction, each with its own burst of particles.
  static constexpr int kDestroyMatch = 0;
  static constexpr int kDestroyBomb = 1;
  static constexpr int kDestroyLine = 2;

  TChip() = default;
  virtual ~TChip() = default;

  int id = 0;                  // catalogue kind; above 100 a power-up chip
  platform::ImagePtr img;      // shared with the catalogue entry, mid-handled
  std::shared_ptr<TRGB> rgb;   // particle colour, owned by this chip
  int Collect = 0;             // in a level's available kinds: chips still to collect
  float collectA = 1.0f;       // opacity of this kind's goal counter
  TTile* tile = nullptr;       // the tile the chip lies on
  TM3Pair* pair = nullptr;     // the swap that moves the chip, if any
  float drawX = 0, drawY = 0;  // centre on screen, recomputed at every draw
  float vy = 0;                // offset from the tile's centre (negative = above)
  int state = kResting;
  float destrPer = 0;
  float scale = 1.0f;
  float alpha = 1.0f;
  std::shared_ptr<TChip> changeChipTo;  // kind of a running transformation
  float changeA = 0;
  float landVY = 0;     // speed of the landing bounce
  int byloDestroy = 0;  // the one-time start of the destruction has run
  int destrTime = 0;    // clock moment at which the destruction starts
  int partTime = 0;     // no particle burst before this moment
  int destroyType = kDestroyMatch;

  // A new chip of the same kind (picture shared, colour copied), nothing else.
  virtual std::shared_ptr<TChip> Copy() const;
  virtual int ChangeMe(const TChip& other);
  virtual int CreateMe();
  virtual int Fall();
  virtual int Land();
  virtual int FlyOut();
  virtual int drawChanging();
  virtual int draw();
  virtual int _GenerateStandardDestroy();
  virtual int _GenerateBombDestroy();
  virtual int _GenerateLineDestroy();
  virtual int GenerateDestroyParticles();
  virtual int _update_STATE_Falling();
  virtual int _update_STATE_Land();
  virtual int _update_STATE_Destroy();
  virtual int _update_STATE_Create();
  virtual int update();
  virtual int CountPosition();
  virtual int Destroy(int delay, int type);
  virtual bool CanMove() const;
  virtual bool isPowerUp() const { return id > 100; }
  virtual bool isFree() const { return pair == nullptr && state != kDestroying; }
  virtual int isHappening() const { return state; }
  virtual bool CheckIfToCollect();
  virtual int ChangeTo(std::shared_ptr<TChip> other);
  virtual int KILL();

 private:
  // After a fall or an appearance: bounce, unless the chip completed a match.
  void _landOrMatch();
};

using ChipPtr = std::shared_ptr<TChip>;

// The chip catalogue (the entries live in the global chipTypes).
constexpr int kMaxChipTypes = 20;
extern std::array<platform::ImagePtr, kMaxChipTypes> chipImages;

// Loads gameDir + "data/chips.txt" into chipTypes (replacing the old list).
void LoadChips();
// Parses a catalogue already read into a configuration file model.
class TRCMFile;
void LoadChipsFrom(TRCMFile& file);
// The catalogue entry itself, or null.
ChipPtr FindChip(int id);
// A fresh copy of the catalogue entry, or null when the id is unknown.
ChipPtr GetChip(int id);
