// JournalSlots: a start takes every whole step past the done mark oldest first and drops a torn one; a step never goes
// over the slot of the last synced step; marking steps done leaves the slots' files as they are.
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/JournalSlots.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/DataFolderTest.h"

namespace tovan {
namespace {

class JournalSlotsTest : public engine::DataFolderTest {
 protected:
  std::string Slot(int i) const { return PathOf(JournalSlots::kFileNames[i]); }
  std::string Text(int i) const { return engine::Files::ReadAllText(Slot(i)).value_or("<none>"); }
  /// What slot `i` holds after its line, without the padding that fills its last block.
  std::string StepIn(int i) const {
    const std::string text = Text(i);
    const std::size_t start = text.find('\n') + 1;
    return text.substr(start, text.find_last_not_of(' ') + 1 - start);
  }
  /// Slots opened on the folder as it stands, for a run to write.
  static JournalSlots Opened() {
    JournalSlots slots;
    std::vector<std::string> steps;
    std::vector<std::string> dropped;
    slots.Open(steps, dropped);
    return slots;
  }
  /// What a start finds now: the whole steps, oldest first, and how many slots were dropped.
  std::vector<std::string> Start(std::size_t* dropped = nullptr) {
    JournalSlots slots;
    std::vector<std::string> steps;
    std::vector<std::string> reasons;
    slots.Open(steps, reasons);
    if (dropped) *dropped = reasons.size();
    return steps;
  }
};

TEST_F(JournalSlotsTest, AStartTakesTheWholeStepsOldestFirst) {
  ASSERT_TRUE(Start().empty());
  JournalSlots slots = Opened();
  ASSERT_EQ(slots.Write("first", true), 0);
  ASSERT_EQ(slots.Write("second", true), 0);
  ASSERT_EQ(slots.Write("third", true), 0);
  EXPECT_EQ(Start(), (std::vector<std::string>{"second", "third"}));
  EXPECT_EQ(StepIn(0), "third") << "the steps go to the slots in turn";
}

// A stop or power cut while a step is written: whatever of it reached the slot, the start takes the step before it.
TEST_F(JournalSlotsTest, ATornStepIsDroppedAndTheStepBeforeItStands) {
  JournalSlots slots = Opened();
  ASSERT_EQ(slots.Write("the synced step", true), 0);
  ASSERT_EQ(slots.Write("the step being written", true), 0);
  const std::string whole = Text(1);
  const std::size_t end = whole.find("the step being written") + std::string("the step being written").size();
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, end - 4)},
      {"written over in part", whole.substr(0, end - 7) + "WRITTEN" + whole.substr(end)},
      {"its line cut", whole.substr(0, 10)},
      {"no line", "garbage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(engine::Files::Replace(Slot(1), c.text, engine::Files::Sync::No), 0);
    std::size_t torn = 0;
    EXPECT_EQ(Start(&torn), std::vector<std::string>{"the synced step"});
    EXPECT_EQ(torn, 1u);
  }
  JournalSlots started = Opened();
  ASSERT_EQ(started.MarkDone(), 0);
  std::size_t torn = 0;
  EXPECT_TRUE(Start(&torn).empty());
  EXPECT_EQ(torn, 0u) << "marking the steps done clears the torn slot, so no later start drops it again";
}

// A light step is not waited for: the one after it goes over it, never over the last synced step, which a power
// cut may leave as the newest whole one.
TEST_F(JournalSlotsTest, AStepNeverGoesOverTheSlotOfTheLastSyncedStep) {
  JournalSlots slots = Opened();
  ASSERT_EQ(slots.Write("economic", true), 0);
  ASSERT_EQ(slots.Write("light 1", false), 0);
  ASSERT_EQ(slots.Write("light 2", false), 0);
  EXPECT_EQ(StepIn(0), "economic");
  ASSERT_EQ(slots.Write("economic again", true), 0);
  EXPECT_EQ(StepIn(0), "economic") << "went over the light steps";
  EXPECT_EQ(StepIn(1), "economic again");
  ASSERT_EQ(slots.Write("next", true), 0);
  EXPECT_EQ(Start(), (std::vector<std::string>{"economic again", "next"}));
}

// Steps marked done stay in their slots, whose files are never replaced: a synced step written over a file whose
// blocks the disk's journal has yet to commit waits for that commit.
TEST_F(JournalSlotsTest, StepsMarkedDoneAreTakenByNoStartAndTheSlotsKeepTheirFiles) {
  JournalSlots slots = Opened();
  const std::string longer(5000, 'x');
  ASSERT_EQ(slots.Write(longer, true), 0);
  ASSERT_EQ(slots.Write(longer + "y", true), 0);
  // Each slot's file and size.
  const auto files = [this] {
    std::vector<std::pair<ino_t, off_t>> found;
    for (int i = 0; i < 2; ++i) {
      struct stat status {};
      EXPECT_EQ(::stat(Slot(i).c_str(), &status), 0);
      found.emplace_back(status.st_ino, status.st_size);
    }
    return found;
  };
  const auto before = files();
  EXPECT_EQ(before[0].second, 8192) << "steps are padded to whole blocks";
  // Each slot's step line: its number, length and checksum.
  const auto lines = [this] {
    return std::vector<std::string>{Text(0).substr(0, Text(0).find('\n')), Text(1).substr(0, Text(1).find('\n'))};
  };
  const std::vector<std::string> beforeLines = lines();
  ASSERT_EQ(slots.MarkDone(), 0);
  EXPECT_FALSE(slots.HoldsAny());
  // A slot written over in place reaches the disk in no set order with the files renamed before the mark: emptied
  // so, a power cut could leave it empty ahead of them, or holding an older step after them.
  EXPECT_EQ(lines(), beforeLines) << "marking steps done writes no slot";
  std::size_t torn = 0;
  EXPECT_TRUE(Start(&torn).empty());
  EXPECT_EQ(torn, 0u);
  EXPECT_EQ(files(), before) << "the next step writes over blocks the file already has";
  ASSERT_EQ(slots.Write("short", true), 0);
  EXPECT_EQ(Start(), std::vector<std::string>{"short"}) << "the longer text behind it is no part of it";
  EXPECT_EQ(files(), before);
  // A later run numbers its steps on from the mark and the slots.
  JournalSlots later = Opened();
  ASSERT_EQ(later.MarkDone(), 0);
  ASSERT_EQ(Opened().Write("next run", false), 0);
  EXPECT_EQ(Start(), std::vector<std::string>{"next run"});
}

// Without a mark it can read, a start completes every whole step again: slower, and no step is lost.
TEST_F(JournalSlotsTest, WithoutADoneMarkToReadEveryWholeStepIsTaken) {
  JournalSlots slots = Opened();
  ASSERT_EQ(slots.Write("first", true), 0);
  ASSERT_EQ(slots.Write("second", true), 0);
  ASSERT_EQ(slots.MarkDone(), 0);
  const std::string mark = PathOf(JournalSlots::kDoneFileName);
  for (const char* text : {"", "garbage\n", "tovan-journal-done 2", "tovan-journal-done 99999999999999999999999\n",
                           "tovan-journal-done -1\n"}) {
    SCOPED_TRACE(text);
    ASSERT_EQ(engine::Files::Replace(mark, text, engine::Files::Sync::No), 0);
    EXPECT_EQ(Start(), (std::vector<std::string>{"first", "second"}));
  }
  std::filesystem::remove(mark);
  EXPECT_EQ(Start(), (std::vector<std::string>{"first", "second"}));
}

// The single journal of earlier runs, its text alone in the first slot, is the oldest step.
TEST_F(JournalSlotsTest, AJournalFromBeforeTheSlotsIsTheOldestStep) {
  ASSERT_EQ(engine::Files::Replace(Slot(0), R"({"files":[],"marks":[]})", engine::Files::Sync::No), 0);
  EXPECT_EQ(Start(), std::vector<std::string>{R"({"files":[],"marks":[]})"});
  JournalSlots slots = Opened();
  ASSERT_EQ(slots.Write("newer", true), 0);
  EXPECT_EQ(Start(), (std::vector<std::string>{R"({"files":[],"marks":[]})", "newer"}));
  EXPECT_TRUE(Text(0).starts_with("{")) << "the step went to the other slot";
  ASSERT_EQ(slots.MarkDone(), 0);
  EXPECT_TRUE(Start().empty());
}

}  // namespace
}  // namespace tovan
