// ProgressSaves: the one durable step of the game. Everything a frame changed in the live player, day and week
// records, with the marks held in the preferences, is written together: first as one synced journal, then to the
// record files and the preferences; a start completes a journal that a kill interrupted. A step that cannot be
// written stays pending and is tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tovan {

class ReactivePlayerData;
class ReactivePlayerDailyData;
class ReactivePlayerWeeklyData;

class ProgressSaves {
 public:
  /// The journal in the data folder; empty or absent once its step reached the files.
  static constexpr const char* kJournalFileName = "Progress.journal";

  /// Makes `record` the live one of its kind: the one whose changes are written. Copies (scratch records, tests'
  /// own records) are never written from here.
  static void SetLive(const ReactivePlayerData& record);
  static void SetLive(const ReactivePlayerDailyData& record);
  static void SetLive(const ReactivePlayerWeeklyData& record);
  static bool IsLive(const ReactivePlayerData& record);
  static bool IsLive(const ReactivePlayerDailyData& record);
  static bool IsLive(const ReactivePlayerWeeklyData& record);

  /// `record` changed. When it is the live one it is written with the step at the end of the current frame, or at
  /// once between frames (after the last open Batch).
  static void Changed(const ReactivePlayerData& record);
  static void Changed(const ReactivePlayerDailyData& record);
  static void Changed(const ReactivePlayerWeeklyData& record);

  /// Writes `text` as the file `fileName` of the data folder with the step: a record outside the three (the running
  /// day event's) whose changes belong with theirs. The last text given for a name is the one written.
  static void SetFile(const std::string& fileName, std::string text);

  /// Sets the integer preference `key` as part of the step: it reads back at once and reaches the database with
  /// the records' changes of the same step (a day mark, a purchase mark).
  static void SetMark(const std::string& key, std::int64_t value);

  /// Writes the player file, until the reward hold ends, as `applyAhead` leaves a copy of the live record: the
  /// reward a display is still to claim. Applied when the step is written, so the step holds what the rest of the
  /// frame changed too.
  static void WriteAhead(std::function<void(ReactivePlayerData& copy)> applyAhead);

  /// Writes the pending step now; true when everything changed so far is on disk (false while it fails or while
  /// the reward hold keeps the player's changes back).
  static bool Flush();
  /// Nothing changed is waiting for the disk.
  static bool IsSaved();
  /// A step has failed since the last one that succeeded.
  static bool IsFailing();

  /// Completes the data folder's interrupted step, once per folder: called before a record is read.
  static void Recover();

  /// While one is open, changes made between frames wait for its end, so that they form one step.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace tovan
