#pragma once
// A new empty data folder for one run, removed afterwards together with the save file the game
// keeps beside it ("<folder>Data.dat").

#include <string>

namespace aloft::sim {

class FreshDataDir {
 public:
  FreshDataDir() = default;
  FreshDataDir(const FreshDataDir&) = delete;
  FreshDataDir& operator=(const FreshDataDir&) = delete;
  ~FreshDataDir();
  std::string create();
  const std::string& path() const { return path_; }
  // Back to empty: its contents and the files the game writes beside it (the save) go.
  void empty() const;

 private:
  std::string path_;
};

}  // namespace aloft::sim
