/*
 * A chip is a state machine: update moves it through creating, falling, landing and destroying
 * back to rest, while draw places it from its tile, its vy offset and any swap it is in.
 * Destruction is timed. Once due, the chip matches its tile, may fly off to a goal counter, emits
 * particles and finally leaves its tile. The catalogue loaded from the chips file keeps one
 * template per kind, and GetChip hands out copies of these.
 */
#include "board/TChip.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "audio/TGlobalSnd.h"
#include "board/BoardRules.h"
#include "board/TLevel.h"
#include "board/TM3Pair.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/BoardPicture.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "formats/TRCMFile.h"
#include "gui/TRGB.h"
#include "platform/Random.h"
#include "util/Log.h"
#include "util/Math.h"

std::array<platform::ImagePtr, kMaxChipTypes> chipImages;

namespace {

using platform::now;

void playSound(const std::string& id) { globalSnd->playMySound(id); }

std::shared_ptr<TRGB> white() { return std::make_shared<TRGB>(NewRGB(255, 255, 255)); }

}  // namespace

// Only id, picture and a private copy of the colour carry over; every other field is left as a new
// TChip has it.
std::shared_ptr<TChip> TChip::Copy() const {
  auto c = std::make_shared<TChip>();
  c->id = id;
  c->img = img;
  if (rgb) c->rgb = std::make_shared<TRGB>(*rgb);
  return c;
}

int TChip::ChangeMe(const TChip& other) {
  id = other.id;
  img = other.img;
  rgb = other.rgb ? std::make_shared<TRGB>(*other.rgb) : nullptr;
  changeChipTo.reset();
  changeA = 0;
  return 0;
}

int TChip::ChangeTo(std::shared_ptr<TChip> other) {
  // A change already under way, or a chip being destroyed, ignores the request.
  if (!changeChipTo && state != kDestroying) changeChipTo = std::move(other);
  return 0;
}

int TChip::CreateMe() {
  // Starts 48 above its tile and transparent; the create state drops it in while fading it up.
  vy = -48;
  alpha = 0;
  state = kCreating;
  return 0;
}

int TChip::Fall() {
  // vy -48 is one cell above the tile. Falling adds 8 per frame at delta 1, so the chip arrives in
  // six frames.
  vy = -48;
  state = kFalling;
  playSound("cash");
  return 0;
}

int TChip::Land() {
  state = kLanding;
  // An upward push: vy goes negative while landVY grows by 0.5 per frame up to 4, and the bounce
  // ends once vy passes 0.
  landVY = -8.0f / 3.0f;
  playSound("cash");
  return 0;
}

int TChip::FlyOut() {
  // Locking first keeps the chip alive when the tile holds its last owner and lets go below. A
  // chip owned by no shared_ptr leaves the tile without flying.
  auto self = weak_from_this().lock();
  if (tile && tile->chip.get() == this) tile->chip.reset();
  if (self) CreateFlyingChipOut(img, rgb, drawX, drawY);
  return 0;
}

int TChip::KILL() {
  // Only this chip leaves: the tile may already hold its successor.
  if (tile && tile->chip.get() == this) tile->chip.reset();
  return 0;
}

int TChip::Destroy(int delay, int type) {
  destroyType = type;
  destrTime = now() + delay;
  state = kDestroying;
  return 0;
}

bool TChip::CanMove() const {
  // A chained tile locks its chip; landing and resting chips may still move.
  if (tile && tile->chain != 0) return false;
  return state != kFalling && state != kDestroying && state != kCreating;
}

int TChip::CountPosition() {
  if (tile) {
    drawX = static_cast<float>(tile->drawX);
    drawY = static_cast<float>(tile->drawY) + vy;
  }
  if (pair) {
    // During a swap the chip is shifted by 48 times the pair's vector for it.
    drawX += 48.0f * pair->GetXVector(this);
    drawY += 48.0f * pair->GetYVector(this);
  }
  return 0;
}

int TChip::draw() {
  CountPosition();
  if (changeChipTo) return drawChanging();
  if (!img) return 0;
  auto& g = platform::gfx();
  const TBoardRules* rules = tile && tile->level ? tile->level->rules : nullptr;
  // The picked chip swings up to 15 degrees with its pulse, and a lighter copy is drawn over it at
  // up to a quarter alpha.
  bool picked = rules && rules->pickedTile() == tile;
  float pulse = picked ? sinDeg(90.0 * rules->pickProgress()) : 0.0f;
  if (picked) g.setRotation(15.0f * pulse);
  g.setScale(scale, scale);
  g.setAlpha(alpha);
  g.drawImage(*img, drawX, drawY);
  if (picked) {
    g.setBlend(platform::Blend::Light);
    g.setAlpha(std::fabs(0.25f * pulse));
    g.drawImage(*img, drawX, drawY);
    g.setBlend(platform::Blend::Alpha);
    g.setAlpha(1);
  }
  g.setRotation(0);
  return 0;
}

int TChip::drawChanging() {
  changeA = approach(changeA, 1.0f, 0.05f * delta);
  auto& g = platform::gfx();
  g.setScale(scale, scale);
  // The old picture fades as changeA rises while the new one fades in. At 0.05 per frame the
  // change takes 20 frames at delta 1.
  g.setAlpha(std::max(0.0f, alpha - changeA));
  if (img) g.drawImage(*img, drawX, drawY);
  g.setAlpha(changeA);
  if (changeChipTo->img) g.drawImage(*changeChipTo->img, drawX, drawY);
  if (changeA == 1.0f) {
    auto target = changeChipTo;  // ChangeMe lets go of it
    ChangeMe(*target);
  }
  return 0;
}

void TChip::_landOrMatch() {
  if (!tile) return;
  if (tile->CheckFall()) {
    // It can fall further: bounce and stay movable for the next fall step.
    Land();
  } else if (!tile->CheckMatch()) {
    Land();
  }
}

int TChip::_update_STATE_Falling() {
  vy += 8.0f * delta;
  // vy climbs from negative toward 0; the first frame it reaches 0 or more ends the fall.
  if (vy < 0) return 0;
  vy = 0;
  state = kResting;
  _landOrMatch();
  return 0;
}

int TChip::_update_STATE_Create() {
  vy += 8.0f * delta;
  if (vy > 0) vy = 0;
  // Alpha follows the drop: vy -24 gives 0.5, and vy 0 gives full opacity.
  alpha = (48.0f - std::fabs(vy)) / 48.0f;
  if (vy == 0) {
    alpha = 1;
    state = kResting;
    _landOrMatch();
  }
  return 0;
}

int TChip::_update_STATE_Land() {
  vy += landVY * delta;
  landVY = std::min(4.0f, landVY + 0.5f * delta);
  if (vy > 0) {
    vy = 0;
    state = kResting;
  }
  return 0;
}

int TChip::_update_STATE_Destroy() {
  int t = now();
  if (t < destrTime) return 0;
  // byloDestroy makes the tile match, the collect check and the sound happen once, on the first
  // due frame.
  if (byloDestroy == 0) {
    byloDestroy = 1;
    if (tile) tile->MatchTile();
    CheckIfToCollect();
    playSound("mark" + std::to_string(platform::Rand(1, 2)));
  }
  // At 0.04 per frame the vanish takes 25 frames at delta 1. For example, destrPer 0.2 gives scale
  // 1.25, and 0.7 gives 0.5.
  destrPer = approach(destrPer, 1.0f, 0.04f * delta);
  // A swell to 1.25 and back, then shrinking away.
  if (destrPer <= 0.4f) {
    scale = 1.0f + 0.25f * sinDeg(180.0 * destrPer / 0.4);
  } else {
    scale = 1.0f - (destrPer - 0.4f) / 0.6f;
  }
  alpha = 1;
  if (t > partTime) {
    partTime = t + 25;
    GenerateDestroyParticles();
  }
  // A collected chip already has destrPer at 1, so it leaves its tile on its first due frame and
  // the flying copy stands in for it.
  if (destrPer == 1.0f) KILL();
  return 0;
}

int TChip::update() {
  switch (state) {
    case kFalling:
      return _update_STATE_Falling();
    case kLanding:
      return _update_STATE_Land();
    case kDestroying:
      return _update_STATE_Destroy();
    case kCreating:
      return _update_STATE_Create();
    default:
      return 0;
  }
}

bool TChip::CheckIfToCollect() {
  if (!tile || !tile->level) return false;
  auto target = tile->level->ChipIsOneOfAvailables(*this);
  if (!target) return false;
  auto self = weak_from_this().lock();
  if (!self) return false;
  // Ends the on-board vanish at once, since the flying chip shows the chip leaving.
  destrPer = 1;
  int tx = Int(target->x);
  int ty = Int(target->y);
  // The curve bows outward, away from the middle of the screen.
  int mx = drawX < 512 ? tx - 200 : tx + 200;
  // Counted when it lands, on the level it was collected from (if that is
  // still there).
  std::weak_ptr<TLevel> from = tile->level->weak_from_this();
  // The callback holds self, so the chip stays alive as long as the callback exists. The weak
  // level pointer means a level that is gone counts nothing.
  auto arrived = [from, self] {
    if (auto collectedOn = from.lock()) collectedOn->AddCollect(*self);
  };
  CreateFlyingChip(img, rgb, arrived, Int(drawX), Int(drawY), tx, ty, mx, ty + 150, 0);
  return true;
}

int TChip::GenerateDestroyParticles() {
  // Any other destroyType makes no particles.
  switch (destroyType) {
    case kDestroyMatch:
      return _GenerateStandardDestroy();
    case kDestroyBomb:
      return _GenerateBombDestroy();
    case kDestroyLine:
      return _GenerateLineDestroy();
    default:
      return 0;
  }
}

int TChip::_GenerateStandardDestroy() {
  const auto L = platform::Blend::Light;
  int a = Int(drawX), b = Int(drawY);
  TRGB base = rgb ? *rgb : NewRGB(255, 255, 255);
  // Six bursts at random angles, each curving 24 out through a control point 45 degrees behind.
  // Each burst has an alpha-blended spark, a light-blended one and, half the time, a white one.
  for (int group = 0; group < 6; ++group) {
    int d = platform::Rand(0, 360);
    float ex = static_cast<float>(Int(a + 24 * cosDeg(d))), ey = static_cast<float>(Int(b + 24 * sinDeg(d)));
    float cx = static_cast<float>(Int(a + 24 * cosDeg(d - 45))), cy = static_cast<float>(Int(b + 24 * sinDeg(d - 45)));
    float fa = static_cast<float>(a), fb = static_cast<float>(b);
    CreateParticle(1, fa, fb, ex, ey, cx, cy, std::make_shared<TRGB>(base.GetClose(15)), 0.5f, 0, 1, 1, 0, 360,
                   platform::Blend::Alpha, 0, 200);
    CreateParticle(1, fa, fb, ex, ey, cx, cy, std::make_shared<TRGB>(base.GetClose(15)), 1, 0, 1, 1, 0, 360, L, 0, 200);
    if (platform::Rand(0, 1) == 1) CreateParticle(1, fa, fb, ex, ey, cx, cy, white(), 1, 0, 1, 1, 0, 360, L, 0, 200);
  }
  return 0;
}

int TChip::_GenerateBombDestroy() {
  const auto L = platform::Blend::Light;
  int a = Int(drawX), b = Int(drawY);
  for (int group = 0; group < 6; ++group) {
    int d = platform::Rand(0, 360);
    float ex = static_cast<float>(Int(a + 32 * cosDeg(d))), ey = static_cast<float>(Int(b + 32 * sinDeg(d)));
    // The control point sits halfway along the same ray, so these sparks fly straight out 32.
    float cx = static_cast<float>(Int(a + 0.5 * 32 * cosDeg(d))),
          cy = static_cast<float>(Int(b + 0.5 * 32 * sinDeg(d)));
    float fa = static_cast<float>(a), fb = static_cast<float>(b);
    auto c = std::make_shared<TRGB>(NewRGB(250, 120, 30));
    if (platform::Rand(0, 1) == 1) *c = NewRGB(250, 0, 0);
    CreateParticle(1, fa, fb, ex, ey, cx, cy, c, 0.5f, 0, 1, 1, 0, 360, platform::Blend::Alpha, 0, 500);
    CreateParticle(1, fa, fb, ex, ey, cx, cy, c, 1, 0, 1, 1, 0, 360, L, 0, 500);
    if (platform::Rand(0, 1) == 1) CreateParticle(1, fa, fb, ex, ey, cx, cy, white(), 1, 0, 1, 1, 0, 360, L, 0, 500);
  }
  return 0;
}

int TChip::_GenerateLineDestroy() {
  int b = Int(drawY);
  for (int group = 0; group < 6; ++group) {
    int x = Int(drawX + static_cast<float>(platform::Rand(-24, 24)));
    // Each spark runs 24 straight up or down from a random x within 24 of the chip.
    int ey = platform::Rand(0, 1) == 1 ? b - 24 : b + 24;
    float fx = static_cast<float>(x);
    CreateParticle(1, fx, static_cast<float>(b), fx, static_cast<float>(ey), fx, static_cast<float>(b + (ey - b) / 2),
                   white(), 1, 0, 1, 1, 0, 360, platform::Blend::Light, 0, 250);
  }
  return 0;
}

// The catalogue.

void LoadChipsFrom(TRCMFile& file) {
  chipTypes.clear();
  chipImages.fill(nullptr);
  // The count is clamped into 0..kMaxChipTypes; kinds past the limit are logged and dropped.
  int n = file.getInt("chips::i");
  if (n < 0) n = 0;
  if (n > kMaxChipTypes) {
    logs::linef("Chip catalogue: %d kinds listed, only the first %d are used", n, kMaxChipTypes);
    n = kMaxChipTypes;
  }
  // Kinds are keyed chip1..chipn, and kind k's picture goes to chipImages[k - 1], so the slots
  // follow file order.
  for (int k = 1; k <= n; ++k) {
    const std::string key = "chips::chip" + std::to_string(k);
    auto chip = std::make_shared<TChip>();
    chip->id = file.getInt(key + "::id");
    // Id 0 means "no chip" in level files, so such a kind can never be placed.
    if (chip->id == 0) logs::linef("Chip catalogue: kind %d has no id", k);
    std::string gfx = file.getString(key + "::gfx", 0);
    // A kind with no picture, or with id 0, is still added to the catalogue with its img left
    // empty.
    if (gfx.empty()) {
      logs::linef("Chip catalogue: kind %d (id %d) names no picture", k, chip->id);
    } else {
      chip->img = LoadBoardPicture(gfx, platform::kImageFiltered | platform::kImageMipmapped);
    }
    chipImages[k - 1] = chip->img;
    // Each of the three rgb entries falls back to 0 when the file omits it.
    chip->rgb = std::make_shared<TRGB>(NewRGB(file.getFloat(key + "::rgb", 0, 0), file.getFloat(key + "::rgb", 1, 0),
                                              file.getFloat(key + "::rgb", 2, 0)));
    chipTypes.add(chip);
  }
}

void LoadChips() {
  auto file = loadRCMFile(gameDir + "data/chips.txt");
  // Without the file the previous catalogue stays as it was.
  if (file) LoadChipsFrom(*file);
}

ChipPtr FindChip(int id) {
  // When ids repeat, the first kind with the id wins; an unknown id gives null.
  for (const auto& c : chipTypes.items()) {
    if (c->id == id) return c;
  }
  return nullptr;
}

ChipPtr GetChip(int id) {
  ChipPtr c = FindChip(id);
  // A copy, so changing a board chip's colour or state leaves the catalogue template as it was.
  return c ? c->Copy() : nullptr;
}
