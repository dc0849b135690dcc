#pragma once
// A reference-typed array: copies of an Array share one storage, and an Array may be null.
// Game state hands the same arrays to the save record and back, so a write through one
// handle is seen through every other.

#include <cstddef>
#include <memory>
#include <vector>

namespace aloft {

template <class T>
class Array {
 public:
  Array() = default;
  explicit Array(std::vector<T> values)
      : data_(std::make_shared<std::vector<T>>(std::move(values))) {}
  static Array Make(std::size_t length, const T& fill = T{}) {
    return Array(std::vector<T>(length, fill));
  }

  bool isNull() const { return data_ == nullptr; }
  explicit operator bool() const { return data_ != nullptr; }
  std::size_t size() const { return data_ ? data_->size() : 0; }
  bool inRange(std::ptrdiff_t i) const { return i >= 0 && static_cast<std::size_t>(i) < size(); }

  // Unchecked like the vector beneath; callers check inRange where the index comes from outside.
  typename std::vector<T>::reference operator[](std::size_t i) { return (*data_)[i]; }
  typename std::vector<T>::const_reference operator[](std::size_t i) const { return (*data_)[i]; }

  std::vector<T>& values() { return *data_; }
  const std::vector<T>& values() const { return *data_; }

  // True when both handles name the very same storage (or both are null).
  bool sameStorage(const Array& other) const { return data_ == other.data_; }
  // A deep copy with storage of its own.
  Array clone() const { return data_ ? Array(*data_) : Array(); }

 private:
  std::shared_ptr<std::vector<T>> data_;
};

}  // namespace aloft
