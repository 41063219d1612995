// CommandLine: one pass over the arguments, then the checks between options.
#include "app/host/CommandLine.h"

#include "TovanVersion.h"
#include "platform/core/WholeNumber.h"

namespace tovan::host {
namespace {

// Turns the program's arguments into a HostOptions, or into one message saying why they were
// refused. ParseCommandLine walks the arguments with an index that TakeValue also advances, so an
// option and its value are consumed together. Number and range helpers answer with an empty
// optional for text they refuse, and the branch that asked turns that into the message. The error
// string steers the flow: once it is set, the loop ends and the later steps are skipped. The usage
// and version texts are built separately and share no state with the parsing.
std::optional<int> ParseInt(std::string_view text) { return engine::ParseWholeNumber<int>(text); }

/// "A-B" or a single level "A"; levels start at 1 and a range never runs backwards.
std::optional<LevelRange> ParseLevels(std::string_view text) {
  std::size_t dash = text.find('-');
  std::optional<int> first = ParseInt(text.substr(0, dash));
  // Without a dash, find gives npos, so the first substr took the whole text and "5" becomes 5-5.
  // With "3-7" the dash is at 1 and the parts are "3" and "7".
  std::optional<int> last = dash == std::string_view::npos ? first : ParseInt(text.substr(dash + 1));
  // The empty checks must come first, since the comparisons dereference both optionals. "0-4"
  // fails on the first level, "7-3" on the order.
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return LevelRange{*first, *last};
}

/// Reads the option's value from the next argument; sets `error` when there is none.
std::optional<std::string_view> TakeValue(std::span<const std::string_view> arguments, std::size_t& at,
                                          std::string& error) {
  // `at` is still the option's own index here: with 3 arguments and the option at 2, 3 >= 3 means
  // nothing follows it.
  if (at + 1 >= arguments.size()) {
    error = std::string(arguments[at]) + " needs a value";
    return std::nullopt;
  }
  // Advancing the caller's index keeps the loop from reading the value as an option. The value is
  // taken whatever it looks like, so "--data --quiet" names a folder "--quiet".
  return arguments[++at];
}

// Needs the finished options, because either half of a pair may come first on the command line.
// Returns the first conflict found, or an empty string.
std::string CheckCombinations(const HostOptions& options) {
  if (options.headless && !options.screenshotPath.empty()) return "--screenshot needs the window: leave out --headless";
  if (options.days && !options.levels) return "--days needs --levels: the calendar moves between the range's levels";
  return {};
}

}  // namespace

// Stops at the first error; options read before it stay set in the result, so `error` has to be
// checked before they are used. When an option is repeated with valid values, the last one wins.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  ParsedCommandLine parsed;
  HostOptions& options = parsed.options;
  std::string& error = parsed.error;
  for (std::size_t at = 0; at < arguments.size() && error.empty(); ++at) {
    std::string_view argument = arguments[at];
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--autoplay") {
      options.autoplay = true;
    } else if (argument == "--quiet" || argument == "-q") {
      options.quiet = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--log") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.logLevel = engine::ParseLogLevel(*value);
        if (!options.logLevel) error = "--log needs error, warning, info or debug";
      }
    } else if (argument == "--frames") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.frames = ParseInt(*value);
        // The refused number stays in `options.frames`; only the error marks it as invalid.
        if (!options.frames || *options.frames < 1) error = "--frames needs a whole number of at least 1";
      }
    } else if (argument == "--seed") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.seed = ParseInt(*value);
        if (!options.seed) error = "--seed needs a whole number";
      }
    } else if (argument == "--buy") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.buyKey = ParseInt(*value);
        if (!options.buyKey || *options.buyKey < 0) error = "--buy needs a shop key (a whole number from 0)";
      }
    } else if (argument == "--store-confirm-seconds") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.storeConfirmSeconds = ParseInt(*value);
        if (!options.storeConfirmSeconds || *options.storeConfirmSeconds < 0)
          error = "--store-confirm-seconds needs a whole number from 0";
      }
    } else if (argument == "--levels") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.levels = ParseLevels(*value);
        if (!options.levels) error = "--levels needs a range like 1-10 (levels start at 1)";
      }
    } else if (argument == "--days") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.days = ParseInt(*value);
        if (!options.days || *options.days < 1) error = "--days needs a whole number of at least 1";
      }
    } else if (argument == "--screenshot") {
      if (auto value = TakeValue(arguments, at, error)) options.screenshotPath = *value;
    } else if (argument == "--data") {
      if (auto value = TakeValue(arguments, at, error)) {
        options.dataFolder = *value;
        // An empty `dataFolder` means the default folder, so an empty value is refused rather than
        // silently choosing that one.
        if (value->empty()) error = "--data needs a folder";
      }
    } else {
      // Arguments without a leading dash end up here too, as there are no positional ones.
      error = "unknown option " + std::string(argument);
    }
  }
  if (error.empty()) error = CheckCombinations(options);
  // Done after the loop so that a --frames given after --screenshot still counts.
  if (error.empty() && !options.screenshotPath.empty() && !options.frames) options.frames = kDefaultScreenshotFrames;
  return parsed;
}

std::string UsageText() {
  // The defaults quoted here are typed by hand: a change to kDefaultScreenshotFrames must be
  // repeated in the "default 60 frames" text.
  return "Usage: tovan [options]\n"
         "Runs the game in a window, or without one with --headless.\n"
         "\n"
         "  --headless         no window: fixed 1/60 s frames as fast as the machine runs\n"
         "  --frames N         stop after N frames (default: until the game quits or the window closes)\n"
         "  --screenshot FILE  save the window's picture after the last frame (.png or .bmp; default 60 frames)\n"
         "  --data DIR         the player's data folder (default: $XDG_DATA_HOME/tovan or ~/.local/share/tovan;\n"
         "                     with --autoplay or --levels its autoplay folder)\n"
         "  --seed N           seed the random generator, for a run that can be repeated\n"
         "  --autoplay         play like a player, through the pointer\n"
         "  --levels A-B       play levels A to B in order and print one line per level\n"
         "  --days N           spread the levels over N days of the simulated calendar: level i of L (from 0) is\n"
         "                     played on day floor(i*N/L), so 30 levels over 7 days play 4 or 5 a day\n"
         "  --buy KEY          press the buy button of store item KEY once the store has started (headless)\n"
         "  --store-confirm-seconds N  the simulated store hears a confirmed purchase N seconds later\n"
         "  --log LEVEL        how much of the game's log to show: error, warning (default), info or debug\n"
         "  --quiet, -q        only errors and the results\n"
         "  --help, -h         show this text\n"
         "  --version          show the version\n";
}

std::string VersionText() { return std::string("tovan ") + kTovanVersion + "\n"; }

}  // namespace tovan::host
