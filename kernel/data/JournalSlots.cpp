// JournalSlots: the slots' line (step, length, checksum), their reading at start, the step written in turn and the
// done mark.
#include "kernel/data/JournalSlots.h"

#include <algorithm>
#include <charconv>

#include "kernel/data/RecordFile.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeptFile.h"

namespace tovan {
namespace {

constexpr std::string_view kLineStart = "tovan-journal ";
/// A slot's size is a whole number of these.
constexpr std::size_t kBlock = 4096;
/// The line of a slot that holds no step.
constexpr std::string_view kNoStep = "tovan-journal 0 0 0\n";
/// The done mark: "tovan-journal-done <step>\n".
constexpr std::string_view kDoneStart = "tovan-journal-done ";

// FNV-1a: enough to tell a step cut short or written over in part from a whole one.
std::uint64_t Checksum(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

void AppendNumber(std::string& out, std::uint64_t value) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

// "tovan-journal <step> <length> <checksum>\n", into a kept buffer.
void MakeLine(std::string& line, std::uint64_t step, std::string_view text) {
  line.assign(kLineStart);
  AppendNumber(line, step);
  line.push_back(' ');
  AppendNumber(line, text.size());
  line.push_back(' ');
  AppendNumber(line, Checksum(text));
  line.push_back('\n');
}

// The three numbers of a slot's line, each read whole and in range.
struct Line {
  std::uint64_t step = 0;
  std::uint64_t length = 0;
  std::uint64_t checksum = 0;
};

std::optional<Line> ParseLine(std::string_view line) {
  if (!line.starts_with(kLineStart)) return std::nullopt;
  line.remove_prefix(kLineStart.size());
  std::array<std::uint64_t, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::size_t space = i + 1 < numbers.size() ? line.find(' ') : line.size();
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint64_t> number = engine::ParseWholeNumber<std::uint64_t>(line.substr(0, space));
    if (!number) return std::nullopt;
    numbers[i] = *number;
    line.remove_prefix(std::min(line.size(), space + 1));
  }
  return Line{numbers[0], numbers[1], numbers[2]};
}

}  // namespace

void JournalSlots::Open(std::vector<std::string>& steps, std::vector<std::string>& dropped) {
  _donePath = RecordFile::PathOf(kDoneFileName);
  const std::optional<std::uint64_t> done = ReadDone();
  _synced = -1;
  _lastStep = done.value_or(0);
  std::array<std::optional<std::string>, 2> texts;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    _slots[i] = Slot{engine::KeptFile(RecordFile::PathOf(kFileNames[i]))};
    texts[i] = Read(_slots[i], dropped);
  }
  // Oldest first; a journal from before the slots is step 0, done once any mark is made.
  const int older = Older();
  for (const int i : {older, 1 - older}) {
    if (!texts[i]) continue;
    _synced = i;
    _lastStep = std::max(_lastStep, _slots[i].step);
    if (done && _slots[i].step <= *done) {
      _slots[i].holds = false;
    } else {
      steps.push_back(std::move(*texts[i]));
    }
  }
}

std::optional<std::uint64_t> JournalSlots::ReadDone() const {
  if (!engine::Files::Exists(_donePath)) return std::nullopt;
  const std::optional<std::string> text = engine::Files::ReadAllText(_donePath);
  std::string_view line = text ? std::string_view(*text) : std::string_view();
  if (line.starts_with(kDoneStart) && line.ends_with('\n')) {
    line.remove_prefix(kDoneStart.size());
    line.remove_suffix(1);
    if (const std::optional<std::uint64_t> step = engine::ParseWholeNumber<std::uint64_t>(line)) return step;
  }
  // Safe, if slower: steps already done are completed again, each over the files as they were when it was written.
  engine::Debug::LogWarning("STORAGE: " + _donePath + " could not be read; the journal's steps are completed again.");
  return std::nullopt;
}

std::optional<std::string> JournalSlots::Read(Slot& slot, std::vector<std::string>& dropped) {
  if (!engine::Files::Exists(slot.file.path())) return std::nullopt;
  std::optional<std::string> text = engine::Files::ReadAllText(slot.file.path());
  if (!text) {
    slot.holds = slot.torn = true;
    dropped.push_back(slot.file.path() + " cannot be read");
    return std::nullopt;
  }
  if (text->empty()) return std::nullopt;
  slot.holds = true;
  if (text->front() == '{') return text;
  const std::size_t end = text->find('\n');
  const std::optional<Line> line =
      end == std::string::npos ? std::nullopt : ParseLine(std::string_view(*text).substr(0, end));
  if (!line) {
    slot.torn = true;
    dropped.push_back(slot.file.path() + " has no step line");
    return std::nullopt;
  }
  if (line->step == 0) {
    slot.holds = false;
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(*text).substr(end + 1);
  if (line->length > rest.size() || Checksum(rest.substr(0, line->length)) != line->checksum) {
    slot.torn = true;
    dropped.push_back(slot.file.path() + " holds a step cut short or written over in part");
    return std::nullopt;
  }
  slot.step = line->step;
  return std::string(rest.substr(0, line->length));
}

int JournalSlots::Write(std::string_view text, bool sync) {
  const int target = Target();
  Slot& slot = _slots[target];
  const std::uint64_t step = _lastStep + 1;
  MakeLine(_head, step, text);
  // Padded to whole blocks: a file whose size stays the same has nothing but data for a synced write to flush.
  _padded.assign(text);
  _padded.resize((_head.size() + text.size() + kBlock - 1) / kBlock * kBlock - _head.size(), ' ');
  if (const int error = slot.file.WriteOver(_head, _padded, sync); error != 0) {
    // A write that failed may have reached the disk whole all the same; the run reports this step unsaved.
    ClearInPlace(slot);
    return error;
  }
  slot.holds = true;
  slot.torn = false;
  slot.step = step;
  _lastStep = step;
  if (sync) _synced = target;
  return 0;
}

int JournalSlots::MarkDone() {
  _done.assign(kDoneStart);
  AppendNumber(_done, _lastStep);
  _done.push_back('\n');
  // Unsynced: a mark that a power cut leaves unwritten or empty only has the next start complete the steps again.
  if (const int error = engine::Files::Replace(_donePath, _done, engine::Files::Sync::No); error != 0) return error;
  for (Slot& slot : _slots) {
    if (slot.torn) {
      if (const int error = ClearInPlace(slot); error != 0) return error;
    }
    slot.holds = false;
  }
  return 0;
}

int JournalSlots::ClearInPlace(Slot& slot) {
  slot.step = 0;
  const int error = slot.file.WriteOver(kNoStep, "", false);
  slot.holds = slot.torn = error != 0;
  return error;
}

}  // namespace tovan
