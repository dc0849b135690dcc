#pragma once
// Weak references between scene objects and components. A Ref reads as null once its target
// has been destroyed, so a component may keep what it looked up without owning it.

#include <memory>

namespace aloft {

// Gives an object a token that dies with it; Refs watch the token.
class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) : token_(std::make_shared<char>(0)) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;

  std::weak_ptr<char> lifetimeToken() const { return token_; }
  bool isAlive() const { return token_ != nullptr; }

 protected:
  void endLifetime() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}             // NOLINT: implicit, like a null pointer
  Ref(T* target) { reset(target); }  // NOLINT: implicit, like a pointer
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT
    reset(other.get());
  }

  void reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Tracked*>(target)->lifetimeToken() : std::weak_ptr<char>();
  }

  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace aloft
