// ProfileData: one row of a ranking around the player; UserInfo: a plain record of a player's details.
#pragma once

#include <string>

namespace tovan {

struct ProfileData {
  std::string name;
  int score = 0;
  int rank = 0;
  int avatar = 0;
  /// 1 marks a highlighted row (the player's).
  int state = 0;

  ProfileData Clone() const { return *this; }
};

struct UserInfo {
  std::string Name;
  int Age = 0;
  int Gender = 0;
};

}  // namespace tovan
