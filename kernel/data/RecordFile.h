// RecordFile: where a record file lives and how it is read and written: crash-safe whole-file saves, a file whose
// content gives no record kept aside (logged) before a fresh record replaces it, and a file that cannot be read at
// all left alone for the run.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/data/ProgressSaves.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"

namespace tovan::RecordFile {

/// The persistent data folder, "/" and `fileName`.
std::string PathOf(std::string_view fileName);
/// The same, into `path`: a kept buffer makes it without a heap allocation.
void PathOf(std::string_view fileName, std::string& path);

/// Logs one line naming the file and the field whose stored number was not read, and what the field reads as.
void LogFallback(std::string_view path, const engine::JsonFieldFallback& fallback, std::string_view readsAs);

/// Leaves the file at `path`, which could not be read (`error` is the errno), untouched for the rest of the run: its
/// saves keep the record in memory only. Logged once per file.
void KeepInMemory(const std::string& path, int error);
/// Whether the file's saves stay in memory this run.
bool IsKeptInMemory(const std::string& path);

/// A record's file is there, or a step about to write it holds its text (ProgressSaves::WaitingText).
inline bool Exists(const std::string& path) {
  return ProgressSaves::WaitingText(path).has_value() || engine::Files::Exists(path);
}

/// The record read from its file; none when there is no file, or when the file cannot be read (KeepInMemory), is
/// empty or is not this record's JSON (then it is kept aside first, and the log says why). A number its field cannot
/// hold leaves the field at its default and the rest of the record is kept: such fields are added to `fallbacks`,
/// unlogged.
template <engine::JsonRecordType T>
std::optional<T> Read(const std::string& path, engine::JsonFallbacks& fallbacks) {
  const std::optional<std::string_view> waiting = ProgressSaves::WaitingText(path);
  std::optional<std::string> text;
  if (!waiting) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    text = engine::Files::ReadAllText(path);
    if (!text) {
      // A passing fault (no permission, an I/O error) says nothing of the content: replacing the file would lose it.
      KeepInMemory(path, errno);
      return std::nullopt;
    }
    if (text->empty()) {
      engine::Files::SetAside(path, "it is empty");
      return std::nullopt;
    }
  }
  std::optional<T> record(std::in_place);
  if (engine::JsonReadResult read = engine::FromJsonText(*record, waiting ? *waiting : *text, fallbacks); !read) {
    fallbacks.clear();
    // A waiting text that gives no record is no file's yet: there is nothing to set aside.
    if (!waiting) engine::Files::SetAside(path, read.error());
    return std::nullopt;
  }
  return record;
}

/// As above, each field left at its default logged.
template <engine::JsonRecordType T>
std::optional<T> Read(const std::string& path) {
  engine::JsonFallbacks fallbacks;
  std::optional<T> record = Read<T>(path, fallbacks);
  for (const engine::JsonFieldFallback& fallback : fallbacks) LogFallback(path, fallback, "its default");
  return record;
}

/// The buffer every record's text is written into before its file: kept, so that a save reuses its memory.
std::string& TextBuffer();

/// Replaces the file with the record's JSON (never half a file); false after a logged failure. A file kept in memory
/// this run is not touched.
template <engine::JsonRecordType T>
bool Write(const std::string& path, const T& record) {
  if (IsKeptInMemory(path)) return true;
  std::string& text = TextBuffer();
  text.clear();
  engine::AppendJsonText(record, text);
  return engine::Files::WriteAllText(path, text);
}

}  // namespace tovan::RecordFile
