// ProgressSaves: the changed-record marks, the journaled step at the end of the frame, its retry and the recovery of
// an interrupted step at start.
#include "kernel/data/ProgressSaves.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/data/JournalSlots.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/RecordCopy.h"

namespace tovan {
namespace {

struct JournalFile {
  std::string name;
  std::string text;
  /// Not stored: the file's path in the data folder, built with the entry.
  std::string path;
  /// Not stored: of a file whose text is known, the file's count of changes (Files::ChangesOf) when it held the text.
  std::uint64_t changes = 0;
  TOVAN_RECORD(JournalFile, name, text)
};

struct JournalMark {
  std::string key;
  std::int64_t value = 0;
  TOVAN_RECORD(JournalMark, key, value)
};

/// What the data folder's files and preferences lack: the whole text of every record file that steps changed and the
/// marks they set.
struct ProgressJournal {
  std::vector<JournalFile> files;
  std::vector<JournalMark> marks;
  TOVAN_RECORD(ProgressJournal, files, marks)
};

template <class T>
struct Tracked {
  const T* live = nullptr;
  bool changed = false;
};

struct State {
  Tracked<ReactivePlayerData> player;
  Tracked<ReactivePlayerDailyData> daily;
  Tracked<ReactivePlayerWeeklyData> weekly;
  /// The rewards written ahead that their displays have not yet claimed into the live record, by ticket: every
  /// write of the player file applies them all.
  std::vector<std::pair<std::uint64_t, std::function<void(ReactivePlayerData&)>>> aheads;
  std::uint64_t lastTicket = 0;
  /// The record they are applied to, made at the first write-ahead and copied over at each later one: its buffers
  /// are kept, so a later step takes nothing from the heap for it.
  std::unique_ptr<ReactivePlayerData> aheadCopy;
  /// A reward was written ahead since the last step: never held back.
  bool aheadDue = false;
  bool marks = false;
  /// The pending step holds an economic change: it is synced.
  bool economic = false;
  /// The journal changed since its last write (a step that failed leaves it so): the next step writes it.
  bool unwritten = false;
  int batches = 0;
  /// The data folder whose slots were opened and whose interrupted steps were completed.
  std::optional<std::string> recovered;
  /// Failed attempts since the last written step; the next is due at `retryAt` (unscaled time).
  int failures = 0;
  double retryAt = 0.0;
  /// The files could not be brought up to date since they last were: told once.
  bool completing = false;
  /// Every step writes the whole journal as one slot, so the newest slot holds all that the files lack; the files
  /// are brought up to date between frames (Flush) and at start, which marks its steps done. Its entries keep their
  /// buffers, and those of files brought up to date wait in `spare`, so that a step after the first takes nothing from
  /// the heap.
  ProgressJournal journal;
  ProgressJournal spare;
  /// The texts the completions left in the record files, by path, each true while its file's count of changes stays
  /// the same: a step compares a record with them rather than reading its file back in the frame.
  std::vector<JournalFile> known;
  JournalSlots slots;
  /// The journal's text and a record's, kept with their buffers.
  std::string text;
  std::string record;
  std::string path;
};

State& TheState() {
  static State state;
  static engine::StaticReset reset([] { state = State{}; });
  return state;
}

constexpr double kLongestRetrySeconds = 30.0;

// A journal names only files of the data folder itself, so no journal can write anywhere else.
bool IsRecordFileName(std::string_view name) {
  return name.ends_with(".json") && name.find_first_of("/\\") == std::string_view::npos && !name.starts_with(".");
}

bool Pending(const State& state) {
  return state.player.changed || state.daily.changed || state.weekly.changed || state.aheadDue || state.marks ||
         state.unwritten;
}

// While the reward hold keeps the player's changes back, the whole step waits: what else changed meanwhile may
// belong with them. A write-ahead is the hold's own file and is never held.
bool HeldBack(const State& state) {
  return !state.aheadDue && state.player.changed && ReactivePlayerData::IsIgnoringSave();
}

// Something a step would write now.
bool Due(const State& state) { return Pending(state) && !HeldBack(state); }

void WriteFrameEnd();

// Added at the first change and kept for the process like every frame hook; it does nothing while nothing changed.
void HookFrameEnd() {
  static const std::uint64_t hook = engine::FrameHooks::Add(engine::FramePhase::FrameEnd, WriteFrameEnd);
  (void)hook;
}

// A change was made: written with the frame's step, or at once between frames outside a batch.
void WriteSoon() {
  const engine::World* world = engine::World::CurrentOrNull();
  if ((world && world->InFrame()) || TheState().batches > 0) {
    HookFrameEnd();
  } else {
    ProgressSaves::Flush();
  }
}

// A change joins the pending step, which is synced once any of its changes is economic.
void Join(ProgressSaves::Weight weight) {
  TheState().economic = TheState().economic || weight == ProgressSaves::Weight::Economic;
  WriteSoon();
}

template <class T>
void Mark(Tracked<T>& tracked, const T& record, ProgressSaves::Weight weight) {
  if (tracked.live != &record) return;
  tracked.changed = true;
  Join(weight);
}

// Moves entries to the spare ones, buffers and all.
template <class Entry>
void Recycle(std::vector<Entry>& entries, std::vector<Entry>& spare) {
  for (Entry& entry : entries) spare.push_back(std::move(entry));
  entries.clear();
}

// A new entry, taken from the spare ones when there are any: the one that last held the same file or mark when
// there is one, so that its buffers fit.
template <class Entry, class Same>
Entry& NewEntry(std::vector<Entry>& entries, std::vector<Entry>& spare, Same same) {
  auto kept = std::find_if(spare.begin(), spare.end(), same);
  if (kept == spare.end() && !spare.empty()) kept = std::prev(spare.end());
  if (kept == spare.end()) return entries.emplace_back();
  Entry& entry = entries.emplace_back(std::move(*kept));
  spare.erase(kept);
  return entry;
}

// The entry among `files` whose `field` (its name or its path) is `value`; none when there is none.
JournalFile* EntryWith(std::vector<JournalFile>& files, std::string JournalFile::*field, std::string_view value) {
  auto entry = std::find_if(files.begin(), files.end(), [&](const JournalFile& file) { return file.*field == value; });
  return entry == files.end() ? nullptr : &*entry;
}

// What the file at `path` held when a completion last left it, while nothing has changed it since; none when that is
// not known.
const JournalFile* KnownFile(State& state, const std::string& path) {
  const JournalFile* known = EntryWith(state.known, &JournalFile::path, path);
  return known && known->changes == engine::Files::ChangesOf(path) ? known : nullptr;
}

// The file at `path` holds `text`: known without reading it back when nothing changed it since a completion.
bool FileHolds(State& state, const std::string& path, std::string_view text) {
  if (const JournalFile* known = KnownFile(state, path)) return known->text == text;
  return engine::Files::Holds(path, text);
}

// Once a completion has brought every file of the journal to its text, those texts are what is known of the files.
// Copied into buffers of their own, made once per file with the room the journal's have, so that neither takes from
// the heap as a record grows by a digit.
void KnowCompleted(State& state) {
  for (const JournalFile& file : state.journal.files) {
    JournalFile* known = EntryWith(state.known, &JournalFile::path, file.path);
    if (!known) {
      known = &state.known.emplace_back();
      known->path = file.path;
      known->text.reserve(file.text.capacity());
    }
    known->text.assign(file.text);
    known->changes = engine::Files::ChangesOf(file.path);
  }
}

// The journal's entry of the file `name`, with no text yet when it is new.
JournalFile& FileEntry(State& state, std::string_view name) {
  if (JournalFile* held = EntryWith(state.journal.files, &JournalFile::name, name)) return *held;
  JournalFile& file =
      NewEntry(state.journal.files, state.spare.files, [name](const JournalFile& spare) { return spare.name == name; });
  file.name.assign(name);
  RecordFile::PathOf(name, file.path);
  file.text.clear();
  return file;
}

// The journal's marks become the ones the preferences hold for it.
void TakeHeldMarks(State& state) {
  ProgressJournal& journal = state.journal;
  Recycle(journal.marks, state.spare.marks);
  for (const auto& [key, value] : engine::PlayerPrefs::Held()) {
    const std::string_view name = key;
    JournalMark& mark =
        NewEntry(journal.marks, state.spare.marks, [name](const JournalMark& spare) { return spare.key == name; });
    mark.key.assign(name);
    mark.value = value;
  }
}

// The record's text joins the journal when it is news: the journal holds another text of its file, or none and the
// file holds another (a file that could not be read this run is kept in memory, never written over).
template <class T>
void AddRecord(State& state, const T& record) {
  std::string& fresh = state.record;
  fresh.clear();
  engine::AppendJsonText(record, fresh);
  if (const JournalFile* held = EntryWith(state.journal.files, &JournalFile::name, T::kFileName)) {
    if (held->text == fresh) return;
  } else {
    RecordFile::PathOf(T::kFileName, state.path);
    if (RecordFile::IsKeptInMemory(state.path) || FileHolds(state, state.path, fresh)) return;
  }
  FileEntry(state, T::kFileName).text.swap(fresh);
  state.unwritten = true;
}

// The live record with the rewards still to come applied, in the state's scratch record: its stored fields copied
// from the live one as reading the live one's file would set them.
const ReactivePlayerData& AheadCopy(State& state) {
  if (!state.aheadCopy) state.aheadCopy = std::make_unique<ReactivePlayerData>();
  engine::CopyRecordFields(*state.player.live, *state.aheadCopy);
  for (const auto& [ticket, applyAhead] : state.aheads) applyAhead(*state.aheadCopy);
  return *state.aheadCopy;
}

// What is due of each live record and the held marks join the journal; the switch that keeps the records' files as
// they are leaves the player and day records out.
void BuildJournal(State& state) {
  if (!BaseLoadReactiveData::IgnoreSave()) {
    if (state.player.live && (state.aheadDue || state.player.changed)) {
      engine::Debug::Log("SaveReactivePlayerData");
      AddRecord(state, state.aheads.empty() ? *state.player.live : AheadCopy(state));
    }
    if (state.daily.live && state.daily.changed) AddRecord(state, *state.daily.live);
  }
  // The day record's save writes the week record too: their counters count the same way.
  if (state.weekly.live && (state.weekly.changed || state.daily.changed)) AddRecord(state, *state.weekly.live);
  if (!state.marks) return;
  TakeHeldMarks(state);
  state.unwritten = true;
}

// Writes the journal as the next slot: the one write of a step, synced when the step is economic. 0 or an errno.
int WriteJournal(State& state) {
  if (!state.unwritten) return 0;
  // Without a data folder there is nowhere to write: never the file system's root.
  if (engine::Application::persistentDataPath().empty()) return ENOENT;
  state.text.clear();
  engine::AppendJsonText(state.journal, state.text);
  if (const int error = state.slots.Write(state.text, state.economic); error != 0) return error;
  state.unwritten = false;
  return 0;
}

// Brings the data folder's files and preferences up to what the journal holds, then marks its steps done and empties
// the journal. 0, an errno (with the file that could not be written), or -1 for the preferences.
int Complete(State& state, std::string& failed) {
  ProgressJournal& journal = state.journal;
  for (const JournalFile& file : journal.files) {
    // Renamed into place rather than written over: data written over a file reaches the disk in no set order with
    // the done mark, so a power cut could leave a torn record and no step to mend it. A file's first write is synced:
    // renamed over no file, its data carries no order with the mark renamed after it.
    if (FileHolds(state, file.path, file.text)) continue;
    const engine::Files::Sync sync =
        engine::Files::Exists(file.path) ? engine::Files::Sync::No : engine::Files::Sync::Yes;
    if (const int error = engine::Files::Replace(file.path, file.text, sync); error != 0) {
      failed = file.name;
      return error;
    }
  }
  if (!engine::PlayerPrefs::WriteHeld()) return -1;
  if (const int error = state.slots.MarkDone(); error != 0) {
    failed = JournalSlots::kDoneFileName;
    return error;
  }
  KnowCompleted(state);
  Recycle(journal.files, state.spare.files);
  Recycle(journal.marks, state.spare.marks);
  return 0;
}

// What a completion that returned `error` could not write: the file and the reason, or the preferences.
std::string Unwritten(int error, const std::string& failed) {
  return error > 0 ? failed + " (" + engine::Files::ErrorText(error) + ")" : "the preferences";
}

// Once the journal is on disk: a file that cannot be written yet stays in the journal, which every later step writes
// again, and is tried at the next completion. Told once until the files are up to date again.
void CompleteFiles(State& state) {
  if (state.unwritten || (state.journal.files.empty() && state.journal.marks.empty() && !state.slots.HoldsAny())) {
    return;
  }
  std::string failed;
  const int error = Complete(state, failed);
  if (error == 0) {
    if (std::exchange(state.completing, false)) engine::Debug::Log("STORAGE: the saved files are up to date again.");
    return;
  }
  if (std::exchange(state.completing, true)) return;
  engine::Debug::LogError("STORAGE: could not write " + Unwritten(error, failed) +
                          "; the progress journal keeps it and it is written as soon as it can be.");
}

void Succeeded(State& state) {
  state.aheadDue = false;
  state.player.changed = state.daily.changed = state.weekly.changed = false;
  state.marks = false;
  state.economic = false;
  if (std::exchange(state.failures, 0) > 0) engine::Debug::Log("STORAGE: progress is saved again.");
}

// The player hears of it once per outage; the retries that fail meanwhile are silent. A reward that could not be
// written ahead is left to the live record, which then saves as usual.
void Failed(State& state, int error) {
  if (state.aheadDue) {
    state.aheads.clear();
    state.aheadDue = false;
    ReactivePlayerData::TurnOnSave();
    state.player.changed = true;
  }
  if (state.failures++ == 0) {
    const std::string reason = error > 0 ? engine::Files::ErrorText(error) : "the preferences could not be written";
    engine::Debug::LogError("STORAGE: progress could not be saved in " + engine::Application::persistentDataPath() +
                            " (" + reason + "); it is kept and saved as soon as the data folder can be written.");
    SubjectController::MessageBroadcastingEvent().OnNext(
        BroadcastMessage(0, "Progress cannot be saved: free some space on this device."));
  }
  // The next frame first, then waits that double up to half a minute.
  const double wait = state.failures == 1
                          ? 0.0
                          : std::min(kLongestRetrySeconds, static_cast<double>(1 << std::min(state.failures - 2, 5)));
  state.retryAt = engine::Time::unscaledTimeAsDouble() + wait;
}

// Writes the due step as the journal's next slot, the files waiting for the next completion; true when everything
// changed so far is in the journal.
bool WriteStep(State& state) {
  ProgressSaves::Recover();
  if (!Due(state)) return !Pending(state);
  BuildJournal(state);
  if (const int error = WriteJournal(state); error != 0) {
    Failed(state, error);
    return false;
  }
  Succeeded(state);
  return !Pending(state);
}

void WriteFrameEnd() {
  State& state = TheState();
  if (!Due(state) || state.batches > 0) return;
  if (state.failures > 0 && engine::Time::unscaledTimeAsDouble() < state.retryAt) return;
  WriteStep(state);
}

template <class T>
bool IsTracked(const Tracked<T>& tracked, const T& record) {
  return tracked.live == &record;
}

// The slots' steps, oldest first, joined into the journal: a later step's text of a file and its marks win.
void TakeSteps(State& state, const std::vector<std::string>& steps) {
  for (const std::string& text : steps) {
    ProgressJournal step;
    if (engine::JsonReadResult read = engine::FromJsonText(step, text); !read) {
      engine::Debug::LogWarning("STORAGE: an unfinished save was dropped (" + read.error() + ").");
      continue;
    }
    for (JournalFile& file : step.files) {
      if (IsRecordFileName(file.name)) FileEntry(state, file.name).text = std::move(file.text);
    }
    // The marks read back at once and go with the next step whether or not this one completes.
    for (const JournalMark& mark : step.marks) engine::PlayerPrefs::HoldLong(mark.key, mark.value);
  }
  TakeHeldMarks(state);
}

// Completes what a stop interrupted. A file or mark it cannot write stays in the journal, which the records read
// from (WaitingText), every step writes again and every completion tries again, so none is lost.
void Replay(State& state, const std::vector<std::string>& steps) {
  TakeSteps(state, steps);
  std::string failed;
  const int error = Complete(state, failed);
  if (error == 0) {
    if (!steps.empty()) engine::Debug::Log("STORAGE: completed the save a stop interrupted.");
    return;
  }
  engine::Debug::LogError("STORAGE: could not complete the interrupted save of " + Unwritten(error, failed) +
                          "; it is kept for the next save.");
}

}  // namespace

void ProgressSaves::SetLive(const ReactivePlayerData& record) { TheState().player = {&record, false}; }
void ProgressSaves::SetLive(const ReactivePlayerDailyData& record) { TheState().daily = {&record, false}; }
void ProgressSaves::SetLive(const ReactivePlayerWeeklyData& record) { TheState().weekly = {&record, false}; }

bool ProgressSaves::IsLive(const ReactivePlayerData& record) { return IsTracked(TheState().player, record); }
bool ProgressSaves::IsLive(const ReactivePlayerDailyData& record) { return IsTracked(TheState().daily, record); }
bool ProgressSaves::IsLive(const ReactivePlayerWeeklyData& record) { return IsTracked(TheState().weekly, record); }

void ProgressSaves::Changed(const ReactivePlayerData& record, Weight weight) {
  Mark(TheState().player, record, weight);
}
void ProgressSaves::Changed(const ReactivePlayerDailyData& record, Weight weight) {
  Mark(TheState().daily, record, weight);
}
void ProgressSaves::Changed(const ReactivePlayerWeeklyData& record, Weight weight) {
  Mark(TheState().weekly, record, weight);
}

void ProgressSaves::SetFile(const std::string& fileName, std::string text) {
  Recover();
  State& state = TheState();
  FileEntry(state, fileName).text = std::move(text);
  state.unwritten = true;
  Join(Weight::Economic);
}

void ProgressSaves::SetMark(const std::string& key, std::int64_t value) {
  State& state = TheState();
  engine::PlayerPrefs::HoldLong(key, value);
  state.marks = true;
  Join(Weight::Economic);
}

std::uint64_t ProgressSaves::WriteAhead(std::function<void(ReactivePlayerData& copy)> applyAhead) {
  State& state = TheState();
  state.aheads.emplace_back(++state.lastTicket, std::move(applyAhead));
  state.aheadDue = true;
  if (state.player.live) Changed(*state.player.live);
  return state.lastTicket;
}

void ProgressSaves::Settle(std::uint64_t ticket) {
  State& state = TheState();
  if (std::erase_if(state.aheads, [ticket](const auto& ahead) { return ahead.first == ticket; }) == 0) return;
  if (state.player.live) Changed(*state.player.live);
}

bool ProgressSaves::HoldsAhead() { return !TheState().aheads.empty(); }

bool ProgressSaves::Flush() {
  State& state = TheState();
  const bool saved = WriteStep(state);
  CompleteFiles(state);
  return saved;
}

bool ProgressSaves::IsSaved() { return !Pending(TheState()); }

bool ProgressSaves::IsFailing() { return TheState().failures > 0; }

void ProgressSaves::Recover() {
  State& state = TheState();
  const std::string& folder = engine::Application::persistentDataPath();
  if (state.recovered == folder) return;
  state.recovered = folder;
  // Another folder's journal is that folder's: its slots keep it.
  Recycle(state.journal.files, state.spare.files);
  Recycle(state.journal.marks, state.spare.marks);
  state.slots = JournalSlots{};
  // A file or mark that the journal holds is written before anything deletes it, so that no start brings it back.
  engine::Files::SetBeforeDelete([](const std::string& path) {
    if (WaitingText(path)) Flush();
  });
  engine::PlayerPrefs::SetBeforeDeletingHeld([] { Flush(); });
  std::vector<std::string> steps;
  std::vector<std::string> dropped;
  state.slots.Open(steps, dropped);
  for (const std::string& reason : dropped) {
    // Torn by a stop while it was written: its step never reached a file, so the files stand as before it.
    engine::Debug::LogWarning("STORAGE: an unfinished save was dropped (" + reason + ").");
  }
  if (!steps.empty() || state.slots.HoldsAny()) Replay(state, steps);
}

std::optional<std::string_view> ProgressSaves::WaitingText(const std::string& path) {
  for (const JournalFile& file : TheState().journal.files) {
    if (file.path == path) return file.text;
  }
  return std::nullopt;
}

ProgressSaves::Batch::Batch() { ++TheState().batches; }

ProgressSaves::Batch::~Batch() {
  State& state = TheState();
  if (--state.batches > 0 || !Due(state)) return;
  const engine::World* world = engine::World::CurrentOrNull();
  if (!world || !world->InFrame()) Flush();
}

}  // namespace tovan
