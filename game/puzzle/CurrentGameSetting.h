// CurrentGameSetting: the puzzle's tuning asset (booster times, tutorial levels, object pictures, reward boxes,
// vehicle speed), with the resolution of random rewards; MoreGameSetting: the mini mode's level list.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/framework/BaseCurrentGameSetting.h"
#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/ObjectKey.h"
#include "model/Product.h"
#include "model/VectorJson.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

struct TimeSetting {
  engine::Vector3 fanBlowFrom;
  engine::Vector3 fanBlowTo;
  /// Seconds the TimerAdd booster adds.
  int boosterTimeAdd = 90;

  TOVAN_RECORD(TimeSetting, fanBlowFrom, fanBlowTo, boosterTimeAdd)
};

/// Pictures of one object type, by template key (editor data, not stored).
struct AvatarList {
  int type = 0;
  std::vector<std::shared_ptr<const engine::Sprite>> avatars;
};

class CurrentGameSetting : public tovan::BaseCurrentGameSetting {
 public:
  TOVAN_TYPE(CurrentGameSetting, tovan::BaseCurrentGameSetting)

  TimeSetting timeSetting;
  /// The tutorial hand shows on levels whose 0-based number is below this.
  int tutorialLevelTo = 3;
  std::vector<AvatarList> avatars;
  /// Reward lists of the star reward box, used in turn.
  std::vector<tovan::ListProduct> starAcquiredRewards;
  /// Reward lists of the level-finish reward box, used in turn.
  std::vector<tovan::ListProduct> levelFinishRewards;
  /// The mini mode's win rewards by the day's win count.
  std::vector<tovan::ListProduct> miniModeReward;
  /// Kept in the data; nothing reads it.
  engine::Vector3 scaleHighlight{1.1f, 1.1f, 1.1f};
  /// Units per second of a moving vehicle.
  float moveSpeed = 2.0f;

  /// The vehicle speed kept within kMinMoveSpeed..kMaxMoveSpeed units per second: slower would never leave the
  /// board, faster would pass a whole board in one frame.
  static constexpr float kMinMoveSpeed = 0.1f;
  static constexpr float kMaxMoveSpeed = 100.0f;
  /// The most seconds the TimerAdd booster may add (an hour).
  static constexpr int kMaxBoosterTimeAdd = 3600;

  /// The base's waits, then the speed and the booster's time.
  void ClampToBounds() override;
  /// Logs "null on i/j" for every missing picture.
  void Validate() const;
  /// The picture of the first list of the descriptor's type that has an entry at its key; none otherwise.
  std::shared_ptr<const engine::Sprite> FindAvatar(const ObjectKey& descriptor) const;
  engine::Vector3 GetRandomFanBlow() const;
  /// The star box's next rewards: the list picked by how often the achievement of key 4 was claimed.
  std::vector<tovan::Product> GetDirtyStarAcquiredRewards() const;
  /// The same for the level-finish box and key 5.
  std::vector<tovan::Product> GetDirtyLevelFinishRewards() const;
  /// The products with every random product replaced by concrete ones, in order; drawn anew at each call.
  static std::vector<tovan::Product> Convert(std::span<const tovan::Product> products);

  TOVAN_RECORD(CurrentGameSetting, timeSetting, tutorialLevelTo, starAcquiredRewards, levelFinishRewards,
               miniModeReward, scaleHighlight, moveSpeed)

 private:
  static std::vector<tovan::Product> DirtyRewards(const std::vector<tovan::ListProduct>& lists, int achievementKey,
                                                  const char* what);
};

/// The mini mode's settings; only the level list is read by the puzzle.
struct MoreGameSetting {
  engine::Ref<engine::Transform> movingTf;
  engine::Vector2 distance{1.0f, 1.0f};
  int col = 5;
  float startY = 5.0f;
  float speed = 5.0f;
  float offsetLose = 5.0f;
  engine::Ref<LevelDatabase> movingLevelDatabase;
  engine::Vector3 boxColliderSize;

  /// A level of the mini mode's list picked at random (the number does not matter); none, with a log line, when
  /// there is no list or it is empty.
  std::optional<Level> GetLevel(int level) const;
};

}  // namespace Mobrix
