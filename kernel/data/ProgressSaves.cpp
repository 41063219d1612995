// ProgressSaves: the changed-record marks, the journaled step at the end of the frame, its retry and the recovery of
// an interrupted step at start.
#include "kernel/data/ProgressSaves.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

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
  TOVAN_RECORD(JournalFile, name, text)
};

struct JournalMark {
  std::string key;
  std::int64_t value = 0;
  TOVAN_RECORD(JournalMark, key, value)
};

/// One step: the whole text of every record file it changed and every preference mark it set.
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
  /// Files given whole for the step (SetFile, or kept from an interrupted step the start could not complete).
  std::vector<JournalFile> files;
  /// Some of them are an interrupted step's, which no failure may withdraw: they are on disk only in the journal.
  bool carriesInterrupted = false;
  bool marks = false;
  /// The pending step holds an economic change: it is synced.
  bool economic = false;
  int batches = 0;
  /// The data folder whose journal was completed.
  std::optional<std::string> recovered;
  /// Failed attempts since the last written step; the next is due at `retryAt` (unscaled time).
  int failures = 0;
  double retryAt = 0.0;
  /// The step being written, its journal's path and text, and the entries of earlier steps it no longer holds: all
  /// kept with their buffers, so that a step after the first takes nothing from the heap.
  ProgressJournal journal;
  ProgressJournal spare;
  std::string journalPath;
  std::string text;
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

std::string JournalPath() { return RecordFile::PathOf(ProgressSaves::kJournalFileName); }

bool Pending(const State& state) {
  return state.player.changed || state.daily.changed || state.weekly.changed || state.aheadDue || state.marks ||
         !state.files.empty();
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

// Moves the last step's entries to the spare ones, buffers and all.
template <class Entry>
void Recycle(std::vector<Entry>& entries, std::vector<Entry>& spare) {
  for (Entry& entry : entries) spare.push_back(std::move(entry));
  entries.clear();
}

// A new entry of the step, taken from the spare ones when there are any: the one that last held the same file or
// mark when there is one, so that its buffers fit.
template <class Entry, class Same>
Entry& NewEntry(std::vector<Entry>& entries, std::vector<Entry>& spare, Same same) {
  auto kept = std::find_if(spare.begin(), spare.end(), same);
  if (kept == spare.end() && !spare.empty()) kept = std::prev(spare.end());
  if (kept == spare.end()) return entries.emplace_back();
  Entry& entry = entries.emplace_back(std::move(*kept));
  spare.erase(kept);
  return entry;
}

// A new file entry of the step with its name and path and no text yet.
JournalFile& NewFile(State& state, std::string_view name) {
  JournalFile& file =
      NewEntry(state.journal.files, state.spare.files, [name](const JournalFile& spare) { return spare.name == name; });
  file.name.assign(name);
  RecordFile::PathOf(name, file.path);
  file.text.clear();
  return file;
}

// The step's last file entry is left out when it needs no write: its file could not be read this run (it is kept in
// memory, never written over) or already holds the text.
void DropIfWritten(State& state) {
  std::vector<JournalFile>& files = state.journal.files;
  const JournalFile& file = files.back();
  if (!RecordFile::IsKeptInMemory(file.path) && !engine::Files::Holds(file.path, file.text)) return;
  state.spare.files.push_back(std::move(files.back()));
  files.pop_back();
}

template <class T>
void AddFile(State& state, const T& record) {
  engine::AppendJsonText(record, NewFile(state, T::kFileName).text);
  DropIfWritten(state);
}

// The live record with the rewards still to come applied, in the state's scratch record: its stored fields copied
// from the live one as reading the live one's file would set them.
const ReactivePlayerData& AheadCopy(State& state) {
  if (!state.aheadCopy) state.aheadCopy = std::make_unique<ReactivePlayerData>();
  engine::CopyRecordFields(*state.player.live, *state.aheadCopy);
  for (const auto& [ticket, applyAhead] : state.aheads) applyAhead(*state.aheadCopy);
  return *state.aheadCopy;
}

// The step's journal: what is due of each live record and the held marks; files that already hold their text, files
// that could not be read this run and the switch that keeps the records' files as they are leave theirs out.
void BuildJournal(State& state) {
  ProgressJournal& journal = state.journal;
  Recycle(journal.files, state.spare.files);
  Recycle(journal.marks, state.spare.marks);
  if (!BaseLoadReactiveData::IgnoreSave()) {
    if (state.player.live && (state.aheadDue || state.player.changed)) {
      engine::Debug::Log("SaveReactivePlayerData");
      AddFile(state, state.aheads.empty() ? *state.player.live : AheadCopy(state));
    }
    if (state.daily.live && state.daily.changed) AddFile(state, *state.daily.live);
  }
  // The day record's save writes the week record too: their counters count the same way.
  if (state.weekly.live && (state.weekly.changed || state.daily.changed)) AddFile(state, *state.weekly.live);
  for (const JournalFile& given : state.files) {
    // A record this step writes was read from the given text (an interrupted step's): the record's is the newer.
    if (std::any_of(journal.files.begin(), journal.files.end(),
                    [&](const JournalFile& file) { return file.name == given.name; })) {
      continue;
    }
    NewFile(state, given.name).text.assign(given.text);
    DropIfWritten(state);
  }
  for (const auto& [key, value] : engine::PlayerPrefs::Held()) {
    const std::string_view name = key;
    JournalMark& mark =
        NewEntry(journal.marks, state.spare.marks, [name](const JournalMark& spare) { return spare.key == name; });
    mark.key.assign(name);
    mark.value = value;
  }
}

// Writes the journal (the one synced write), then the files and marks it holds, then empties it. 0 or an errno;
// -1 for the preferences, which report their own reason.
int WriteJournal(State& state) {
  const ProgressJournal& journal = state.journal;
  if (journal.files.empty() && journal.marks.empty()) return 0;
  // Without a data folder there is nowhere to write: never the file system's root.
  if (engine::Application::persistentDataPath().empty()) return ENOENT;
  state.text.clear();
  engine::AppendJsonText(journal, state.text);
  RecordFile::PathOf(ProgressSaves::kJournalFileName, state.journalPath);
  const std::string& journalPath = state.journalPath;
  // A journal that carries an interrupted step's files is their only copy: it is replaced whole, as a stop while it
  // is written over would tear it.
  const int written = state.carriesInterrupted
                          ? engine::Files::Replace(journalPath, state.text, engine::Files::Sync::Yes)
                          : engine::Files::Overwrite(journalPath, state.text, state.economic);
  if (written != 0) return written;
  for (const JournalFile& file : journal.files) {
    // Renamed into place rather than written over: data written over a file reaches the disk in no set order with
    // the journal's emptying, so a power cut could leave a torn record and no journal to mend it.
    if (int error = engine::Files::Replace(file.path, file.text, engine::Files::Sync::No); error != 0) {
      // Before its first file the step is withdrawn, so no later start writes what this run reports unsaved,
      // unless it carries an interrupted step's files; after it, the journal stays for the next start to complete.
      if (&file == &journal.files.front() && !state.carriesInterrupted) {
        engine::Files::Overwrite(journalPath, "", false);
      }
      return error;
    }
  }
  if (!engine::PlayerPrefs::WriteHeld()) return -1;
  return engine::Files::Overwrite(journalPath, "", false);
}

void Succeeded(State& state) {
  state.aheadDue = false;
  state.player.changed = state.daily.changed = state.weekly.changed = false;
  state.files.clear();
  state.carriesInterrupted = false;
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

bool WriteStep(State& state) {
  ProgressSaves::Recover();
  if (!Due(state)) return !Pending(state);
  BuildJournal(state);
  if (int error = WriteJournal(state); error != 0) {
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

// The interrupted step's files from `file` on could not be written: they become this run's first step, which the
// records read from (WaitingText) and which replaces the journal with them in it, so none is lost with it.
void KeepForTheFirstStep(State& state, std::vector<JournalFile>::const_iterator file,
                         std::vector<JournalFile>::const_iterator end) {
  for (; file != end; ++file) {
    if (IsRecordFileName(file->name)) state.files.push_back({file->name, file->text, RecordFile::PathOf(file->name)});
  }
  state.carriesInterrupted = state.economic = true;
  HookFrameEnd();
}

void Replay(State& state, const ProgressJournal& journal) {
  // The marks read back at once and go with the next step whether or not this one completes.
  for (const JournalMark& mark : journal.marks) engine::PlayerPrefs::HoldLong(mark.key, mark.value);
  for (auto file = journal.files.begin(); file != journal.files.end(); ++file) {
    if (!IsRecordFileName(file->name)) continue;
    const std::string path = RecordFile::PathOf(file->name);
    // The stop may have come after this file was written.
    if (engine::Files::Holds(path, file->text)) continue;
    if (int error = engine::Files::Replace(path, file->text, engine::Files::Sync::No); error != 0) {
      engine::Debug::LogError("STORAGE: could not complete the interrupted save of " + file->name + " (" +
                              engine::Files::ErrorText(error) + "); it is kept for the next save.");
      KeepForTheFirstStep(state, file, journal.files.end());
      return;
    }
  }
  // The marks go in as one write that must succeed: a mark kept only in memory would be lost with the journal.
  if (!engine::PlayerPrefs::WriteHeld()) {
    engine::Debug::LogError(
        "STORAGE: could not complete the interrupted save of the preferences; it is kept for "
        "the next start.");
    return;
  }
  engine::Files::Overwrite(JournalPath(), "", false);
  engine::Debug::Log("STORAGE: completed the save a stop interrupted.");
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
  std::vector<JournalFile>& files = TheState().files;
  auto same = std::find_if(files.begin(), files.end(), [&](const JournalFile& file) { return file.name == fileName; });
  if (same == files.end()) {
    files.push_back({fileName, std::move(text), RecordFile::PathOf(fileName)});
  } else {
    same->text = std::move(text);
  }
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

bool ProgressSaves::Flush() { return WriteStep(TheState()); }

bool ProgressSaves::IsSaved() { return !Pending(TheState()); }

bool ProgressSaves::IsFailing() { return TheState().failures > 0; }

void ProgressSaves::Recover() {
  State& state = TheState();
  const std::string& folder = engine::Application::persistentDataPath();
  if (state.recovered == folder) return;
  state.recovered = folder;
  std::optional<std::string> text = engine::Files::ReadAllText(JournalPath());
  if (!text || text->empty()) return;
  ProgressJournal journal;
  if (engine::JsonReadResult read = engine::FromJsonText(journal, *text); !read) {
    // Torn by a stop while it was written: its step never reached a file, so the files stand as before it.
    engine::Debug::LogWarning("STORAGE: an unfinished save was dropped (" + read.error() + ").");
    engine::Files::Overwrite(JournalPath(), "", false);
    return;
  }
  Replay(state, journal);
}

std::optional<std::string_view> ProgressSaves::WaitingText(const std::string& path) {
  for (const JournalFile& file : TheState().files) {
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
