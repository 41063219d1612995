// ProgressSaves: writes the live player, day and week records soon after progress is made (a level's end, a grant, a
// spend, a claim, a purchase), once per frame whatever the changes, so a kill costs at most the level in play.
#pragma once

namespace tovan {

class ReactivePlayerData;
class ReactivePlayerDailyData;
class ReactivePlayerWeeklyData;

class ProgressSaves {
 public:
  /// Makes `record` the live one of its kind: the one whose changes are written. Copies (scratch records, tests'
  /// own records) are never written from here.
  static void SetLive(const ReactivePlayerData& record);
  static void SetLive(const ReactivePlayerDailyData& record);
  static void SetLive(const ReactivePlayerWeeklyData& record);

  /// `record` changed. When it is the live one its file is written at the end of the current frame, or at once
  /// between frames. The records' own save switches still apply.
  static void Changed(const ReactivePlayerData& record);
  static void Changed(const ReactivePlayerDailyData& record);
  static void Changed(const ReactivePlayerWeeklyData& record);

  /// Writes every changed live record now.
  static void Flush();
};

}  // namespace tovan
