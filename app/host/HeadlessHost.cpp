// HeadlessHost: the fixed-step loop, stopped between frames by an interrupt.
#include "app/host/HeadlessHost.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>

#include "app/host/Autoplayer.h"
#include "app/host/Launch.h"
#include "app/host/Plural.h"
#include "app/host/ProgressBar.h"
#include "app/host/StoreBuyer.h"
#include "kernel/data/ProgressSaves.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan::host {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int signal) { interrupted = signal; }

/// While alive, SIGINT and SIGTERM end the run after the current frame instead of killing the process, so the game
/// still gets its pause and saves. The handler only sets the flag the loop checks between frames. It is good for one
/// signal: a second one of the kind ends the process as usual, so a frame that never ends cannot keep the process from
/// being stopped (progress is saved as it is made). Without SA_RESTART a blocking call in a long frame returns at once.
class InterruptWatch {
 public:
  InterruptWatch() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousInt);
    sigaction(SIGTERM, &action, &_previousTerm);
  }
  ~InterruptWatch() {
    sigaction(SIGINT, &_previousInt, nullptr);
    sigaction(SIGTERM, &_previousTerm, nullptr);
  }
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  /// The signal that arrived, or 0.
  int Raised() const { return interrupted; }

 private:
  struct sigaction _previousInt {};
  struct sigaction _previousTerm {};
};

/// The played levels' lines as they come; with a range, on a terminal, the progress bar kept under them. While the
/// bar is up the log goes above it: what the console level shows, warnings and errors to `messages`.
class RangeReport {
 public:
  RangeReport(std::ostream& out, std::ostream& messages, bool progressBar, const std::optional<LevelRange>& range)
      : _out(out),
        _messages(messages),
        _progressBar(progressBar && range),
        _total(range ? range->last - range->first + 1 : 0) {
    if (!_progressBar) return;
    _console = engine::Debug::ConsoleEnabled();
    engine::Debug::SetConsoleEnabled(false);
    _listener = engine::Debug::AddListener([this](const engine::LogEntry& entry) { Show(entry); });
    Redraw();
  }
  ~RangeReport() { End(); }
  RangeReport(const RangeReport&) = delete;
  RangeReport& operator=(const RangeReport&) = delete;

  void Add(const LevelResult& result) {
    if (_progressBar) _out << kEraseLine;
    Autoplayer::PrintResult(_out, result);
    // Whole, before the log's next line: output and log may share one file.
    _out << std::flush;
    ++_done;
    _won += result.won ? 1 : 0;
    Redraw();
    // Out at once: whoever reads the lines (a pipe, a log) has them even when the run is killed next.
    _out << std::flush;
  }
  /// Takes the bar off and gives the log its console back, so that the summary ends the run's output.
  void End() {
    if (!_progressBar) return;
    _progressBar = false;
    _out << kEraseLine << std::flush;
    engine::Debug::RemoveListener(_listener);
    engine::Debug::SetConsoleEnabled(_console);
  }

 private:
  void Redraw() {
    if (_progressBar) _out << ProgressBar(_done, _total, _won) << std::flush;
  }
  void Show(const engine::LogEntry& entry) {
    if (!engine::Debug::ConsoleShows(entry.type)) return;
    const bool named = engine::LevelOf(entry.type) <= engine::LogLevel::Warning;
    std::ostream& to = named ? _messages : _out;
    _out << kEraseLine << std::flush;
    if (named) to << EnumName(entry.type) << ": ";
    to << entry.message;
    if (!entry.context.empty()) to << " [" << entry.context << "]";
    to << std::endl;
    Redraw();
  }
  static const char* EnumName(engine::LogType type) {
    switch (type) {
      case engine::LogType::Warning:
        return "Warning";
      case engine::LogType::Exception:
        return "Exception";
      case engine::LogType::Assert:
        return "Assert";
      case engine::LogType::Error:
      case engine::LogType::Log:
      case engine::LogType::Debug:
        break;
    }
    return "Error";
  }

  std::ostream& _out;
  std::ostream& _messages;
  bool _progressBar;
  int _total;
  int _done = 0;
  int _won = 0;
  bool _console = true;
  std::uint64_t _listener = 0;
};

/// The run's figures rounded for people: "18775 frames, 312.9 s of game time in 1.83 s, 171x real time".
std::string RunTimes(int frames, double gameSeconds, double wallSeconds) {
  const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  return Plural(frames, "frame") +
         engine::Format(", {0:F1} s of game time in {1:F2} s, {2:F0}x real time", gameSeconds, wallSeconds, speed);
}

/// A last attempt at what the run left unsaved; false, with the result line, when the data folder still refuses it.
bool ProgressSaved(std::ostream& out) {
  ProgressSaves::Flush();
  if (!ProgressSaves::IsFailing()) return true;
  out << "tovan: progress was not saved: the data folder could not be written (the log says why)\n";
  return false;
}

}  // namespace

int RunHeadless(const HostOptions& options, const StartScene& scene, std::ostream& out, std::ostream& messages,
                bool progressBar) {
  InterruptWatch interrupts;
  Launch launch(options, scene, kDefaultScreenPixels, messages);
  if (launch.Refused()) return 1;
  if (!options.quiet) {
    messages << "tovan: headless, data folder " << launch.dataFolder().path << ", seed " << launch.seed() << "\n";
  }
  std::optional<Autoplayer> player;
  std::optional<RangeReport> report;
  if (options.PlaysLevels()) {
    player.emplace(options.levels, options.carefulPlayer, options.days);
    report.emplace(out, messages, progressBar, options.levels);
  }
  std::optional<StoreBuyer> buyer;
  if (options.buyKey) buyer.emplace(*options.buyKey, out);
  std::size_t printed = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  int frame = 0;
  for (; !options.frames || frame < *options.frames; ++frame) {
    if (launch.QuitRequested() || interrupts.Raised()) break;
    launch.Step(kHeadlessFrameSeconds);
    if (buyer) buyer->AfterFrame(launch.world());
    if (!player) continue;
    player->AfterFrame(kHeadlessFrameSeconds);
    for (; printed < player->results().size(); ++printed) report->Add(player->results()[printed]);
    if (player->NoGame()) {
      report->End();
      messages << "tovan: --autoplay and --levels need the game's scene, and this scene has no game controller\n";
      return 2;
    }
    if (options.levels && player->NoLevels()) {
      report->End();
      messages << "tovan: --levels: the level list has no playable level (the log above says why)\n";
      return 2;
    }
    if (player->Finished()) break;
  }
  if (report) report->End();
  // The shell's convention for a run ended by a signal.
  if (interrupts.Raised()) return 128 + interrupts.Raised();
  const bool saved = ProgressSaved(out);
  if (!options.levels) return saved ? 0 : 1;
  player->PrintSummary(out);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double game = frame * static_cast<double>(kHeadlessFrameSeconds);
  out << "tovan: " << RunTimes(frame, game, wall) << "\n";
  return saved && player->AllWon() ? 0 : 1;
}

}  // namespace tovan::host
