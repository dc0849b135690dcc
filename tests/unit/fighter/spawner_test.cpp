// The story henchman index picks one of the 17 henchman templates in blocks of 13, 6, 4 and 16.
#include <gtest/gtest.h>

#include "fighter/player/sp_p.h"

namespace {

TEST(Spawner, HenchmanIndexPicksItsBlocksEntry) {
  struct Case {
    int index;
    int entry;
  };
  const Case cases[] = {
      {-4, 1},   {0, 1},    {13, 1},   {14, 2},   {26, 2},   {27, 3},   {92, 8},    {104, 8},
      {105, 9},  {110, 9},  {111, 10}, {116, 10}, {123, 12}, {128, 12}, {129, 13},  {132, 13},
      {133, 14}, {141, 16}, {144, 16}, {145, 17}, {160, 17}, {161, -1}, {1000, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(sp_p::HenchmanEntry(c.index), c.entry) << c.index;
}

}  // namespace
