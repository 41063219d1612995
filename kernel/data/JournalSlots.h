// JournalSlots: the durable step's journal as two files written in turn, each holding one whole step under a line with
// its number, length and checksum. A step never goes over the slot of the last synced one, so a stop or power cut while
// it is written leaves that one whole. Completed steps are marked done by a third file, renamed into place after the
// files they were completed into, rather than by emptying the slots: the slots keep their files and blocks, so a
// synced step only ever flushes its data, never the disk's journal. A start takes the whole steps past the mark.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/KeptFile.h"

namespace tovan {

class JournalSlots {
 public:
  /// The first slot keeps the name of the single journal that came before the slots: a journal left by such a run
  /// (its text alone, with no line before it) reads as the oldest step.
  static constexpr std::array<const char*, 2> kFileNames = {"Progress.journal", "Progress.2.journal"};
  /// The number of the last step completed into the files: the slots' steps up to it are done.
  static constexpr const char* kDoneFileName = "Progress.done";

  /// Reads the data folder's slots and done mark, which the later calls write: the texts of the whole steps past the
  /// mark, the oldest first, for the start to complete in that order (each step holds all that the files lacked when
  /// it was written, so the newer wins). Without a mark every whole step counts. Each slot whose step is torn adds
  /// the reason to `dropped`; MarkDone() clears it.
  void Open(std::vector<std::string>& steps, std::vector<std::string>& dropped);

  /// Writes `text` as the next step, synced when `sync`, in place over the slot that does not hold the last synced
  /// step, padded to whole blocks so that the file keeps its size from step to step. 0, or the errno of the failure
  /// (the slot is then left holding no step, as far as it can be).
  int Write(std::string_view text, bool sync);

  /// Marks every step written so far done, once the files hold all of them: the mark is renamed into place, so it
  /// reaches the disk in order with the record files renamed before it (a power cut leaves the old mark, and the
  /// start completes the steps again). A torn slot is then cleared in place. 0, or the errno of the first failure.
  int MarkDone();

  /// Some slot holds a step not yet marked done, or a torn one.
  bool HoldsAny() const { return _slots[0].holds || _slots[1].holds; }

 private:
  struct Slot {
    /// Kept open from step to step.
    engine::KeptFile file;
    /// A step not yet marked done, or a torn one that MarkDone() clears.
    bool holds = false;
    bool torn = false;
    std::uint64_t step = 0;
  };

  int Target() const { return _synced == 0 ? 1 : 0; }
  /// The slot of the older step (a slot that holds none counts as the oldest).
  int Older() const { return _slots[0].step <= _slots[1].step ? 0 : 1; }
  /// The number in the done mark; none without one or when it cannot be read (logged).
  std::optional<std::uint64_t> ReadDone() const;
  /// The slot's whole step, or none (a torn one adds why to `dropped`).
  std::optional<std::string> Read(Slot& slot, std::vector<std::string>& dropped);
  int ClearInPlace(Slot& slot);

  std::array<Slot, 2> _slots;
  std::string _donePath;
  /// The slot that holds the last synced step (or the step a start found); -1 for none.
  int _synced = -1;
  /// The last step written or marked done: the next one is numbered past both.
  std::uint64_t _lastStep = 0;
  /// Kept buffers: the step's line, its text padded and the done mark's text.
  std::string _head;
  std::string _padded;
  std::string _done;
};

}  // namespace tovan
