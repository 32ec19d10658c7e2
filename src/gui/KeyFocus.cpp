#include "gui/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "gui/FocusRim.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "util/Text.h"

namespace {

float centreX(const FocusTarget& t) { return t.x + t.w / 2; }
float centreY(const FocusTarget& t) { return t.y + t.h / 2; }

}  // namespace

FocusTarget focusTargetOn(const TGuiObject& object) {
  FocusTarget t;
  t.id = object.id;
  t.x = object.dim.cx - object.dim.w / 2;
  t.y = object.dim.cy - object.dim.h / 2;
  t.w = object.dim.w;
  t.h = object.dim.h;
  return t;
}

void KeyFocus::sortReadingOrder(std::vector<FocusTarget>& targets) {
  // Rows of about 40 pixels, each read from left to right.
  std::stable_sort(targets.begin(), targets.end(), [](const FocusTarget& a, const FocusTarget& b) {
    const int ra = static_cast<int>(centreY(a) / 40), rb = static_cast<int>(centreY(b) / 40);
    return ra != rb ? ra < rb : centreX(a) < centreX(b);
  });
}

int KeyFocus::nearest(const std::vector<FocusTarget>& targets, int from, int dx, int dy) {
  if (from < 0 || from >= static_cast<int>(targets.size())) return -1;
  const float fx = centreX(targets[from]), fy = centreY(targets[from]);
  // First among the targets within about 60 degrees of the direction;
  // up and down then look further aside (to a lone button above a row),
  // left and right do not (the end of a row stays its end).
  for (const bool wide : {false, true}) {
    if (wide && dx != 0) break;
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
      if (i == from) continue;
      const float vx = centreX(targets[i]) - fx, vy = centreY(targets[i]) - fy;
      const float along = vx * dx + vy * dy;
      const float across = std::fabs(vx * dy - vy * dx);
      if (along < 1 || (!wide && across > 2 * along)) continue;
      // Straight ahead wins over nearer but far aside.
      const float score = along + 2 * across;
      if (best < 0 || score < bestScore) {
        best = i;
        bestScore = score;
      }
    }
    if (best >= 0) return best;
  }
  return -1;
}

int KeyFocus::indexOf(const std::string& id) const {
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (sameNoCase(targets_[i].id, id)) return static_cast<int>(i);
  return -1;
}

void KeyFocus::update(TGui* gui, FocusSetup setup) {
  targets_.clear();
  if (gui && gui->visible) {
    for (const auto& ob : gui->objects) {
      ob->focused = 0;
      if (!ob->visible || !ob->active || !ob->GetPropertiesByAction(2)) continue;
      FocusTarget t = focusTargetOn(*ob);
      t.object = ob.get();
      targets_.push_back(std::move(t));
    }
  }
  for (auto& t : setup.extra) targets_.push_back(std::move(t));
  sortReadingOrder(targets_);

  Navigation& nav = navigation();
  // Until the player moves it, the focus waits on the default button, also
  // when that shows only later (OK once a name is typed).
  int at = moved_ ? indexOf(current_) : -1;
  if (at < 0) at = indexOf(setup.defaultId);
  if (at < 0 && !targets_.empty()) at = 0;

  const bool typing = setup.keyboardTypes && nav.fromKeyboard();
  if (!typing && nav.peek(Nav::Back) && !setup.backId.empty()) {
    const int back = indexOf(setup.backId);
    if (back >= 0) {
      nav.take(Nav::Back);
      current_ = targets_[back].id;
      pressTarget(gui, targets_[back]);
      return;
    }
  }
  if (at < 0) return;

  const bool wasShown = nav.wasShown();
  static const Nav kDirs[4] = {Nav::Left, Nav::Up, Nav::Right, Nav::Down};
  static const int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, -1, 0, 1};
  for (int d = 0; d < 4; ++d) {
    if (!nav.take(kDirs[d])) continue;
    if ((kDirs[d] == Nav::Left || kDirs[d] == Nav::Right) && targets_[at].adjust) {
      targets_[at].adjust(kDx[d]);
      continue;
    }
    if (!wasShown) continue;  // the first press only shows where the focus is
    if (const int next = nearest(targets_, at, kDx[d], kDy[d]); next >= 0) {
      at = next;
      moved_ = true;
    }
  }
  const int n = static_cast<int>(targets_.size());
  if (nav.take(Nav::Next) && wasShown) {
    at = (at + 1) % n;
    moved_ = true;
  }
  if (nav.take(Nav::Prev) && wasShown) {
    at = (at + n - 1) % n;
    moved_ = true;
  }
  current_ = targets_[at].id;

  if (nav.shown() && targets_[at].object) targets_[at].object->focused = 1;
  if (!typing && nav.take(Nav::Press)) pressTarget(gui, targets_[at]);
}

void KeyFocus::pressTarget(TGui* gui, const FocusTarget& t) {
  navigation().show();
  if (t.press) {
    t.press();
  } else if (gui && t.object) {
    gui->press(t.object);
  }
}

const FocusTarget* KeyFocus::focused() const {
  if (!navigation().shown()) return nullptr;
  for (const auto& t : targets_)
    if (sameNoCase(t.id, current_)) return &t;
  return nullptr;
}

void KeyFocus::draw(float alpha) const {
  if (const FocusTarget* t = focused()) DrawFocusRim(t->x, t->y, t->w, t->h, alpha);
}
