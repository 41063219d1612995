// JournalSlots: the durable step's journal as two files written in turn, each holding one whole step under a line with
// its number, length and checksum. A step never goes over the slot of the last synced one, so a stop or power cut while
// it is written leaves that one whole; a start takes the newest whole slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovan {

class JournalSlots {
 public:
  /// The first slot keeps the name of the single journal that came before the slots: a journal left by such a run
  /// (its text alone, with no line before it) reads as the oldest step.
  static constexpr std::array<const char*, 2> kFileNames = {"Progress.journal", "Progress.2.journal"};

  /// Reads the data folder's slots, which the later calls write: the texts of their whole steps, the oldest first.
  /// Both are for the start to complete in that order: after a power cut the older may be a step whose emptying never
  /// reached the disk, and then neither did the files written before it. Each slot whose step is torn adds the reason
  /// to `dropped`; Empty() clears it.
  void Open(std::vector<std::string>& steps, std::vector<std::string>& dropped);

  /// Writes `text` as the next step, synced when `sync`, in place over the slot that does not hold the last synced
  /// step, padded to whole blocks so that the file keeps its size from step to step. 0, or the errno of the failure
  /// (the slot is then left holding no step, as far as it can be).
  int Write(std::string_view text, bool sync);

  /// Leaves both slots holding no step: the older first, so that a stop between the two leaves the newer. The older
  /// is written over in place, keeping its blocks for the next step (which goes there after a synced one); the newer,
  /// which holds all that the files were brought up to, is renamed into place padded to its old size, so that its
  /// emptying reaches the disk in order with the record files renamed before it (a power cut leaves both or neither,
  /// and then the start completes it again). 0, or the errno of the first failure.
  int Empty();

  /// Some slot holds a step or a torn one.
  bool HoldsAny() const { return _slots[0].holds || _slots[1].holds; }

 private:
  struct Slot {
    std::string path;
    /// A step, whole or torn, that Empty() must clear.
    bool holds = false;
    std::uint64_t step = 0;
    /// The file's size as last read or written: an emptied slot keeps it.
    std::size_t size = 0;
  };

  int Target() const { return _synced == 0 ? 1 : 0; }
  /// The slot of the older step (a slot that holds none counts as the oldest).
  int Older() const { return _slots[0].step <= _slots[1].step ? 0 : 1; }
  int EmptyInPlace(const Slot& slot);
  int EmptyByRename(Slot& slot);
  /// The slot's whole step, or none (a torn one adds why to `dropped`).
  std::optional<std::string> Read(Slot& slot, std::vector<std::string>& dropped);

  std::array<Slot, 2> _slots;
  /// The slot that holds the last synced step (or the step a start found); -1 for none.
  int _synced = -1;
  std::uint64_t _lastStep = 0;
  /// Kept buffers: the step's line, its text padded and an emptied slot's text.
  std::string _head;
  std::string _padded;
  std::string _blank;
};

}  // namespace tovan
