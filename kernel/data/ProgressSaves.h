// ProgressSaves: the one durable step of the game. Everything a frame changed in the live player, day and week
// records, with the marks held in the preferences, is written together as one synced write of the progress journal
// (JournalSlots), which holds every record file's text and mark that the files lack; the files and preferences are
// brought up to date by Flush and at start, which completes what a kill interrupted. A step that cannot be written
// stays pending and is tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  static bool IsLive(const ReactivePlayerData& record);
  static bool IsLive(const ReactivePlayerDailyData& record);
  static bool IsLive(const ReactivePlayerWeeklyData& record);

  /// What a change asks of the disk. An economic event's step is synced before anything shows it as done; a step
  /// that holds only light changes (a level picked, a setting: nothing a power cut may take costs the player what
  /// counts) is written and renamed into place the same way but not waited for, which a killed game survives all
  /// the same.
  enum class Weight { Economic, Light };

  /// `record` changed. When it is the live one it is written with the step at the end of the current frame, or at
  /// once between frames (after the last open Batch): into the journal, its file following at the next Flush.
  static void Changed(const ReactivePlayerData& record, Weight weight = Weight::Economic);
  static void Changed(const ReactivePlayerDailyData& record, Weight weight = Weight::Economic);
  static void Changed(const ReactivePlayerWeeklyData& record, Weight weight = Weight::Economic);

  /// Writes `text` as the file `fileName` of the data folder with the step: a record outside the three (the running
  /// day event's) whose changes belong with theirs. The last text given for a name is the one written.
  static void SetFile(const std::string& fileName, std::string text);

  /// Sets the integer preference `key` as part of the step: it reads back at once and reaches the database with
  /// the records' changes of the same step (a day mark, a purchase mark).
  static void SetMark(const std::string& key, std::int64_t value);

  /// Writes the player file as `applyAhead` leaves a copy of the live record: the reward a display is still to
  /// claim. Applied when the step is written, so the step holds what the rest of the frame changed too, and at every
  /// later write of the player file until Settle(ticket), so rewards waiting their turn stay on disk together.
  static std::uint64_t WriteAhead(std::function<void(ReactivePlayerData& copy)> applyAhead);
  /// The display has claimed the reward of `ticket` into the live record, or will never claim it: the player file
  /// is written without it from now on. An unknown or settled ticket is ignored.
  static void Settle(std::uint64_t ticket);
  /// The same for a ticket that may not exist (nothing was written ahead).
  static void Settle(std::optional<std::uint64_t> ticket) {
    if (ticket) Settle(*ticket);
  }
  /// Some reward written ahead is not settled yet.
  static bool HoldsAhead();

  /// Writes the pending step now and brings the record files and preferences up to what the journal holds (a file
  /// that cannot be written stays in the journal, logged once); true when everything changed so far is on disk
  /// (false while the step fails or while the reward hold keeps the player's changes back).
  static bool Flush();
  /// Nothing changed is waiting for the disk.
  static bool IsSaved();
  /// A step has failed since the last one that succeeded.
  static bool IsFailing();

  /// Completes the data folder's journal, once per folder: called before a record is read. Files it cannot write stay
  /// in the journal (a failure is logged) and are read from there meanwhile.
  static void Recover();
  /// The text the journal holds for the data folder's file at `path` (a record's step, SetFile, or an interrupted
  /// step's): what the file is about to hold, so a read takes it rather than the file.
  static std::optional<std::string_view> WaitingText(const std::string& path);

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
