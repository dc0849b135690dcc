#pragma once
// A list of pointers kept in ascending key order (creation order, or execution order then
// creation), where removing is a binary search and a blank left in place. Blanks are swept out
// once they outnumber the live entries, so removing N entries costs N log N, not N squared, and
// walking the list stays in order while callbacks add and remove entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace aloft {

template <class T>
class SequencedList {
 public:
  struct Entry {
    std::uint64_t key;
    T* item;  // null: removed
  };

  // Keys are unique; a key above the last one appends.
  void insert(std::uint64_t key, T* item) {
    if (entries_.empty() || entries_.back().key < key) {
      entries_.push_back({key, item});
    } else {
      auto at = lowerBound(key);
      if (at != entries_.end() && at->key == key) {
        if (!at->item) --blanks_;
        at->item = item;
        first_ = std::min(first_, static_cast<std::size_t>(at - entries_.begin()));
      } else {
        first_ = std::min(first_, static_cast<std::size_t>(at - entries_.begin()));
        entries_.insert(at, {key, item});
      }
    }
    ++version_;
  }

  // Returns false when the entry is not there.
  // Teardowns remove in creation order or against it: the first and last live entries are
  // looked at before searching.
  bool erase(std::uint64_t key, const T* item) {
    while (first_ < entries_.size() && !entries_[first_].item) ++first_;
    if (!entries_.empty() && entries_.back().key == key) {
      if (entries_.back().item != item) return false;
      entries_.pop_back();
      while (!entries_.empty() && !entries_.back().item) {
        entries_.pop_back();
        --blanks_;
      }
      if (first_ > entries_.size()) first_ = entries_.size();
      ++version_;
      return true;
    }
    auto at = first_ < entries_.size() && entries_[first_].key == key
                  ? entries_.begin() + static_cast<std::ptrdiff_t>(first_)
                  : lowerBound(key);
    if (at == entries_.end() || at->key != key || at->item != item) return false;
    at->item = nullptr;
    ++blanks_;
    ++version_;
    if (blanks_ > kSweepAfter && blanks_ * 2 > entries_.size()) sweep();
    return true;
  }

  void sweep() {
    if (blanks_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
    blanks_ = 0;
    first_ = 0;
    ++version_;
  }

  std::size_t size() const { return entries_.size() - blanks_; }
  bool empty() const { return size() == 0; }
  // Includes blanks (item null): skip them.
  const std::vector<Entry>& entries() const { return entries_; }

  // Calls `fn` on every entry in key order. Entries added ahead of the one being visited are
  // visited too; entries added behind it, or removed before their turn, are not.
  template <class Fn>
  void forEach(Fn&& fn) {
    std::size_t i = 0;
    while (i < entries_.size()) {
      const Entry e = entries_[i];
      if (!e.item) {
        ++i;
        continue;
      }
      const std::uint64_t before = version_;
      fn(*e.item);
      if (version_ == before) {
        ++i;
      } else {
        i = static_cast<std::size_t>(
            std::upper_bound(entries_.begin(), entries_.end(), e.key,
                             [](std::uint64_t k, const Entry& x) { return k < x.key; }) -
            entries_.begin());
      }
    }
  }

 private:
  static constexpr std::size_t kSweepAfter = 32;
  typename std::vector<Entry>::iterator lowerBound(std::uint64_t key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const Entry& x, std::uint64_t k) { return x.key < k; });
  }
  std::vector<Entry> entries_;
  std::size_t blanks_ = 0;
  std::size_t first_ = 0;  // every entry before it is a blank
  std::uint64_t version_ = 0;
};

}  // namespace aloft
