#pragma once
// A list of shared objects that may be changed while it is walked: an
// element can remove itself (or any other) from inside forEach, and
// elements appended during a walk are visited by that same walk.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class TList {
 public:
  using Ptr = std::shared_ptr<T>;

  void add(Ptr item) { items_.push_back(std::move(item)); }

  void remove(const T* item) {
    for (auto& p : items_) {
      if (p.get() == item) {
        p.reset();
        break;
      }
    }
    if (walking_ == 0) compact();
  }

  void clear() {
    for (auto& p : items_) p.reset();
    if (walking_ == 0) compact();
  }

  std::size_t count() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Ptr& p) { return p != nullptr; }));
  }
  bool empty() const { return count() == 0; }

  // Calls f(T&) for every element in list order.
  template <class F>
  void forEach(F&& f) {
    ++walking_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Ptr keep = items_[i];  // stays alive even if it removes itself
      if (keep) f(*keep);
    }
    if (--walking_ == 0) compact();
  }

  // Snapshot of the live elements, in order.
  std::vector<Ptr> items() const {
    std::vector<Ptr> out;
    for (const auto& p : items_)
      if (p) out.push_back(p);
    return out;
  }

 private:
  void compact() { items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end()); }

  std::vector<Ptr> items_;
  int walking_ = 0;
};
