// EnumTable: name tables from one declaration, parsing, flags and the family registry.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/EnumTable.h"
#include "platform/core/Format.h"
#include "platform/engine/Statics.h"
#include "tests/platform/core/LogCapture.h"

namespace enumtest_game {

// Combined members name the single bits before them, so TopRight is 1 | 2 = 3, BottomRight 4 | 2 =
// 6, TopLeft 1 | 8 = 9 and BottomLeft 4 | 8 = 12. Opposite pairs such as Top | Bottom = 5 have no
// member, and the tests below use that gap to reach the number and "F" texts. Adding a member for
// 5 or 7 would change their expected strings.
TOVAN_ENUM(PointDirection, std::uint8_t, None = 0, Top = 1, Right = 2, TopRight = Top | Right, Bottom = 4,
           BottomRight = Bottom | Right, Left = 8, TopLeft = Top | Left, BottomLeft = Bottom | Left)
TOVAN_ENUM_FLAGS(PointDirection)

}  // namespace enumtest_game

namespace enumtest {

// Packs the awkward declarations into one enum: a negative start, two names for 0, a shift
// expression, a successor without a value (AfterBig is 1048576 + 1) and a trailing comma, which
// must not count as a sixth member.
TOVAN_ENUM(Level, int, Negative = -5, Zero = 0, Nothing = 0, Big = 1 << 20, AfterBig, )

TOVAN_ENUM(Wide, std::uint64_t, Small = 1, Huge = 0xFFFFFFFFFFFFFFFF)

TOVAN_ENUM(Narrow, std::int8_t, Low = -128, High = 127)

// Declared elsewhere (as a third-party header would); the names are attached afterwards.
enum class Legacy : short { Alpha = 3, Beta = -2 };
// The macro is given only names here; the values 3 and -2 and the type short stay those of the
// enum above. The order of this list is the order EnumValues reports.
TOVAN_ENUM_NAMES(Legacy, Alpha, Beta)

enum class Plain { A, B };

// Three runs of values: Member000 to Member099 are -100 to -1, Member100 to Member199 are 1000 to
// 1099, and Member200 restarts at 1000 | 7 = 1007. Member200 to Member292 therefore repeat the
// values of Member107 to Member199, Member293 to Member298 are new again (1100 to 1105), and
// Member299 is -100 + 1099 = 999. Changing an explicit value shifts every later member of its run
// and the numbers tested below.
TOVAN_ENUM(Large, int, Member000 = -100, Member001, Member002, Member003, Member004, Member005, Member006, Member007,
           Member008, Member009, Member010, Member011, Member012, Member013, Member014, Member015, Member016, Member017,
           Member018, Member019, Member020, Member021, Member022, Member023, Member024, Member025, Member026, Member027,
           Member028, Member029, Member030, Member031, Member032, Member033, Member034, Member035, Member036, Member037,
           Member038, Member039, Member040, Member041, Member042, Member043, Member044, Member045, Member046, Member047,
           Member048, Member049, Member050, Member051, Member052, Member053, Member054, Member055, Member056, Member057,
           Member058, Member059, Member060, Member061, Member062, Member063, Member064, Member065, Member066, Member067,
           Member068, Member069, Member070, Member071, Member072, Member073, Member074, Member075, Member076, Member077,
           Member078, Member079, Member080, Member081, Member082, Member083, Member084, Member085, Member086, Member087,
           Member088, Member089, Member090, Member091, Member092, Member093, Member094, Member095, Member096, Member097,
           Member098, Member099, Member100 = 1000, Member101, Member102, Member103, Member104, Member105, Member106,
           Member107, Member108, Member109, Member110, Member111, Member112, Member113, Member114, Member115, Member116,
           Member117, Member118, Member119, Member120, Member121, Member122, Member123, Member124, Member125, Member126,
           Member127, Member128, Member129, Member130, Member131, Member132, Member133, Member134, Member135, Member136,
           Member137, Member138, Member139, Member140, Member141, Member142, Member143, Member144, Member145, Member146,
           Member147, Member148, Member149, Member150, Member151, Member152, Member153, Member154, Member155, Member156,
           Member157, Member158, Member159, Member160, Member161, Member162, Member163, Member164, Member165, Member166,
           Member167, Member168, Member169, Member170, Member171, Member172, Member173, Member174, Member175, Member176,
           Member177, Member178, Member179, Member180, Member181, Member182, Member183, Member184, Member185, Member186,
           Member187, Member188, Member189, Member190, Member191, Member192, Member193, Member194, Member195, Member196,
           Member197, Member198, Member199, Member200 = Member100 | 0x7, Member201, Member202, Member203, Member204,
           Member205, Member206, Member207, Member208, Member209, Member210, Member211, Member212, Member213, Member214,
           Member215, Member216, Member217, Member218, Member219, Member220, Member221, Member222, Member223, Member224,
           Member225, Member226, Member227, Member228, Member229, Member230, Member231, Member232, Member233, Member234,
           Member235, Member236, Member237, Member238, Member239, Member240, Member241, Member242, Member243, Member244,
           Member245, Member246, Member247, Member248, Member249, Member250, Member251, Member252, Member253, Member254,
           Member255, Member256, Member257, Member258, Member259, Member260, Member261, Member262, Member263, Member264,
           Member265, Member266, Member267, Member268, Member269, Member270, Member271, Member272, Member273, Member274,
           Member275, Member276, Member277, Member278, Member279, Member280, Member281, Member282, Member283, Member284,
           Member285, Member286, Member287, Member288, Member289, Member290, Member291, Member292, Member293, Member294,
           Member295, Member296, Member297, Member298, Member299 = Member000 + Member199)

}  // namespace enumtest

namespace engine {
namespace {

using coretest::LogCapture;
using enumtest::Large;
using enumtest::Level;
using enumtest_game::PointDirection;

// The trait is checked at compile time, so a missing table stops the build of this file instead of
// failing a test at run time.
static_assert(EnumHasTable<PointDirection>);
static_assert(EnumHasTable<enumtest::Legacy>);
static_assert(EnumHasTable<DayOfWeek>);
// An enum without a table, and below it a type that is no enum at all, must give plain false; a
// trait that failed to compile for them could not be used to choose between overloads.
static_assert(!EnumHasTable<enumtest::Plain>);
static_assert(!EnumHasTable<int>);
// The macro's second argument has to become the real underlying type: the parse limits (255 fits,
// 256 does not) and the result of ~None both rest on it.
static_assert(std::is_same_v<std::underlying_type_t<PointDirection>, std::uint8_t>);
static_assert(static_cast<int>(PointDirection::TopRight) == 3);

TEST(EnumTable, NamesValuesFromOneDeclaration) {
  // The tutorial: one TOVAN_ENUM gives the enum class and its table.
  EXPECT_EQ(EnumName(PointDirection::TopRight), "TopRight");
  EXPECT_EQ(EnumParse<PointDirection>("BottomLeft"), PointDirection::BottomLeft);
  // The count covers every declared name: None, the four single bits and the four corners.
  EXPECT_EQ(EnumCount<PointDirection>(), 9u);
  EXPECT_EQ(Format("{0}", PointDirection::Left), "Left");
}

// The fallback number must be read in the enum's own underlying type, signed or unsigned, for each
// width.
TEST(EnumTable, NameOfAValueThatIsNoMemberIsItsNumber) {
  // 200 fits a std::uint8_t but not a signed byte, where it would read as -56. The text must also
  // be digits, although a stream would print a std::uint8_t as a character.
  EXPECT_EQ(EnumName(static_cast<PointDirection>(200)), "200");
  EXPECT_EQ(EnumName(static_cast<Level>(-7)), "-7");
  EXPECT_EQ(EnumName(static_cast<enumtest::Narrow>(-1)), "-1");
  EXPECT_EQ(EnumName(static_cast<enumtest::Wide>(5)), "5");
}

TEST(EnumTable, ExplicitNegativeDerivedAndSharedValues) {
  // AfterBig has no value of its own, so the language gives it Big + 1 = 1048577, and the table
  // has to agree with the compiler on that.
  EXPECT_EQ(static_cast<int>(Level::AfterBig), (1 << 20) + 1);
  EXPECT_EQ(EnumName(Level::Negative), "Negative");
  EXPECT_EQ(EnumName(Level::AfterBig), "AfterBig");
  // Zero and Nothing share a value: the first declared wins.
  EXPECT_EQ(EnumName(Level::Nothing), "Zero");
  EXPECT_EQ(EnumName(enumtest::Narrow::Low), "Low");
  // Huge is 2^64 - 1, which as a signed 64-bit number would be -1, so the lookup must keep all 64
  // bits apart from the sign.
  EXPECT_EQ(EnumName(enumtest::Wide::Huge), "Huge");
  EXPECT_EQ(EnumName(enumtest::Legacy::Beta), "Beta");
  EXPECT_EQ(EnumName(DayOfWeek::Saturday), "Saturday");
}

TEST(EnumTable, ValuesAndNamesInDeclarationOrder) {
  // Zero and Nothing compare equal, so this list shows that both are present but not which came
  // first; the list of names on the next check settles the order.
  EXPECT_EQ(EnumValues<Level>(),
            (std::vector<Level>{Level::Negative, Level::Zero, Level::Nothing, Level::Big, Level::AfterBig}));
  EXPECT_EQ(EnumNames<Level>(), (std::vector<std::string_view>{"Negative", "Zero", "Nothing", "Big", "AfterBig"}));
  EXPECT_EQ(EnumCount<Level>(), 5u);
  // Alpha is 3 and Beta is -2, so a list sorted by value would come out the other way round.
  EXPECT_EQ(EnumValues<enumtest::Legacy>(),
            (std::vector<enumtest::Legacy>{enumtest::Legacy::Alpha, enumtest::Legacy::Beta}));
  // The table's own name is bare; the namespace appears only in the full name of a family, tested
  // further down.
  EXPECT_EQ(EnumTableOf<Level>().name, "Level");
}

TEST(EnumTable, IsDefinedAndLowerName) {
  EXPECT_TRUE(EnumIsDefined(PointDirection::BottomRight));
  // 9 is 1 | 8, the value of TopLeft, so a cast number counts as defined as soon as some member
  // has that value.
  EXPECT_TRUE(EnumIsDefined(static_cast<PointDirection>(9)));
  EXPECT_FALSE(EnumIsDefined(static_cast<PointDirection>(16)));
  EXPECT_EQ(EnumLowerName(PointDirection::BottomRight), "bottomright");
  // The lower-case name has the same fallback as EnumName: 16 has no member and comes back as its
  // digits.
  EXPECT_EQ(EnumLowerName(static_cast<PointDirection>(16)), "16");
}

TEST(EnumTable, ParseAcceptsNamesNumbersAndLists) {
  struct Case {
    std::string_view text;
    bool ignoreCase;
    std::optional<PointDirection> expected;
  };
  // std::nullopt means the text is refused. A number needs only to fit the underlying type, so
  // "200" passes without a member while "256" and "-1" do not. List parts are joined with OR and
  // may mix names and numbers: "Top,8" is 1 | 8 = 9, TopLeft. One empty part, as in "Top,",
  // refuses the whole text, and hexadecimal is not read.
  const Case cases[] = {
      {"Top", false, PointDirection::Top},
      {"  Right ", false, PointDirection::Right},
      {"top", false, std::nullopt},
      {"top", true, PointDirection::Top},
      {"BOTTOMLEFT", true, PointDirection::BottomLeft},
      {"3", false, PointDirection::TopRight},
      {"+4", false, PointDirection::Bottom},
      {"200", false, static_cast<PointDirection>(200)},
      {"256", false, std::nullopt},
      {"-1", false, std::nullopt},
      {"Top, Right", false, PointDirection::TopRight},
      {"Top,8", false, PointDirection::TopLeft},
      {"Top,", false, std::nullopt},
      {"", false, std::nullopt},
      {"Diagonal", false, std::nullopt},
      {"0x3", false, std::nullopt},
  };
  // All rows share one expectation, so the quoted text is added to the failure message to tell
  // which row failed; the quotes keep blanks and the empty text visible.
  for (const Case& c : cases) {
    EXPECT_EQ(EnumParse<PointDirection>(c.text, c.ignoreCase), c.expected) << "\"" << c.text << "\"";
  }
  EXPECT_EQ(EnumParse<Level>("-5"), Level::Negative);
  EXPECT_EQ(EnumParse<Level>("Nothing"), Level::Zero);
  EXPECT_EQ(EnumParse<enumtest::Narrow>("-128"), enumtest::Narrow::Low);
  // 128 and -129 are each one step past the ends of std::int8_t, and must be refused rather than
  // wrapped round to -128 and 127.
  EXPECT_EQ(EnumParse<enumtest::Narrow>("128"), std::nullopt);
  EXPECT_EQ(EnumParse<enumtest::Narrow>("-129"), std::nullopt);
  EXPECT_EQ(EnumParse<enumtest::Wide>("18446744073709551615"), enumtest::Wide::Huge);
  // One more than the largest std::uint64_t: an unchecked sum would wrap to 0, so overflow has to
  // be noticed while the digits are read.
  EXPECT_EQ(EnumParse<enumtest::Wide>("18446744073709551616"), std::nullopt);
  EXPECT_EQ(EnumParse<enumtest::Legacy>("beta", true), enumtest::Legacy::Beta);
}

TEST(EnumTable, FlagOperators) {
  // Being constexpr, this line also proves that the operators work in constant expressions, which
  // the static_assert after it needs.
  constexpr PointDirection corner = PointDirection::Top | PointDirection::Right;
  static_assert(corner == PointDirection::TopRight);
  EXPECT_EQ(corner & PointDirection::Right, PointDirection::Right);
  EXPECT_EQ(corner ^ PointDirection::Top, PointDirection::Right);
  // The complement flips all eight bits of the underlying type, not just the four declared ones,
  // so the result is 255 and not 15.
  EXPECT_EQ(~PointDirection::None, static_cast<PointDirection>(0xFF));
  // The undeclared high bits vanish once masked: ~3 is 0xFC, and 0xFC & 6 leaves 4, Bottom.
  EXPECT_EQ(~PointDirection::TopRight & PointDirection::BottomRight, PointDirection::Bottom);
  PointDirection d = PointDirection::Bottom;
  d |= PointDirection::Left;
  EXPECT_EQ(d, PointDirection::BottomLeft);
  d &= PointDirection::Left;
  EXPECT_EQ(d, PointDirection::Left);
  d ^= PointDirection::Left;
  EXPECT_EQ(d, PointDirection::None);
  EXPECT_TRUE(HasFlag(PointDirection::TopRight, PointDirection::Top));
  EXPECT_TRUE(HasFlag(PointDirection::TopRight, PointDirection::TopRight));
  // None asks for no bits, so every value has it; do not use this test to find out whether a value
  // is zero.
  EXPECT_TRUE(HasFlag(PointDirection::TopRight, PointDirection::None));
  // All bits of the flag must be set: TopRight (3) and BottomRight (6) share only Right, and that
  // is not enough.
  EXPECT_FALSE(HasFlag(PointDirection::TopRight, PointDirection::BottomRight));
  // A combination that is no member formats as a number, or as its flags with "F".
  EXPECT_EQ(EnumName(PointDirection::Top | PointDirection::Bottom), "5");
  EXPECT_EQ(Format("{0:F}", PointDirection::Top | PointDirection::Bottom), "Top, Bottom");
  // 1 | 6 is 7, which could also be split as TopRight and Bottom. The expected text takes the
  // largest fitting member first, BottomRight (6), then Top (1) for the rest, and lists them from
  // low to high.
  EXPECT_EQ(Format("{0:F}", PointDirection::Top | PointDirection::BottomRight), "Top, BottomRight");
  EXPECT_EQ(Format("{0:F}", PointDirection::None), "None");
}

TEST(EnumTable, ThreeHundredMembers) {
  EXPECT_EQ(EnumCount<Large>(), 300u);
  EXPECT_EQ(EnumNames<Large>().front(), "Member000");
  EXPECT_EQ(EnumNames<Large>().back(), "Member299");
  EXPECT_EQ(static_cast<int>(Large::Member099), -1);
  // Counted from the restart at Member200: 1007 + 50 = 1057.
  EXPECT_EQ(static_cast<int>(Large::Member250), 1057);
  EXPECT_EQ(static_cast<int>(Large::Member299), 999);
  EXPECT_EQ(EnumName(Large::Member150), "Member150");
  EXPECT_EQ(EnumName(Large::Member299), "Member299");
  // Member200 = Member100 | 7 = 1007, the value of Member107, which is declared first.
  EXPECT_EQ(EnumName(Large::Member200), "Member107");
  EXPECT_EQ(EnumParse<Large>("Member298"), Large::Member298);
  // The round trip compares values, not positions, so it holds for shared values too: "Member200"
  // parses to 1007, which is what the list holds at index 200.
  for (std::size_t i = 0; i < EnumCount<Large>(); ++i) {
    EXPECT_EQ(EnumParse<Large>(EnumNames<Large>()[i]), EnumValues<Large>()[i]);
  }
}

// The registry is static and outlives each test, so it is emptied before a test, against entries
// left by others, and after it, so that none of its own remain.
class EnumFamiliesTest : public ::testing::Test {
 protected:
  void SetUp() override { EnumFamilies::Clear(); }
  void TearDown() override { EnumFamilies::Clear(); }
};

TEST_F(EnumFamiliesTest, LookupByNumberAndByName) {
  EXPECT_TRUE(EnumFamilies::Register<PointDirection>(7));
  EXPECT_TRUE(EnumFamilies::Register<Level>(3));
  const EnumFamily* family = EnumFamilies::Find(7);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->Number(), 7);
  EXPECT_EQ(family->Name(), "PointDirection");
  EXPECT_EQ(family->FullName(), "enumtest_game.PointDirection");
  ASSERT_EQ(family->Members().size(), 9u);
  // Members are indexed in declaration order; that index 3 also holds the value 3 is particular to
  // this enum, as index 5 holds BottomRight, which is 6.
  EXPECT_EQ(family->Members()[3].name, "TopRight");
  EXPECT_EQ(family->Members()[3].value, 3);
  EXPECT_EQ(family->NameOf(8), "Left");
  EXPECT_EQ(family->ValueOf("bottomleft", true), 12);
  // The short name and the full name must lead to the very same family object, so pointers are
  // compared and not contents.
  EXPECT_EQ(EnumFamilies::Find("PointDirection"), family);
  EXPECT_EQ(EnumFamilies::Find("enumtest_game.PointDirection"), family);
  EXPECT_EQ(EnumFamilies::Find("enumtest.Level"), EnumFamilies::Find(3));
  EXPECT_EQ(EnumFamilies::Find("Nope"), nullptr);
  EXPECT_EQ(EnumFamilies::Find(99), nullptr);
  // Number 7 was registered before 3, so the ascending order comes from the registry and not from
  // the calls.
  EXPECT_EQ(EnumFamilies::Numbers(), (std::vector<int>{3, 7}));
  EXPECT_EQ(EnumFamilies::NameOf(3, -5), "Negative");
  EXPECT_EQ(EnumFamilies::NameOf(3, 0), "Zero");
  // Family 3 exists but has no member 42, so the digits come back. An unknown family gives digits
  // as well, but logs an error, as a later test shows.
  EXPECT_EQ(EnumFamilies::NameOf(3, 42), "42");
}

TEST_F(EnumFamiliesTest, ConflictingRegistrationsAreRefusedWithAnError) {
  LogCapture log;
  EXPECT_TRUE(EnumFamilies::Register<PointDirection>(1));
  // Repeating the same pair of type and number is accepted and logs nothing, so registration code
  // may run twice.
  EXPECT_TRUE(EnumFamilies::Register<PointDirection>(1));
  EXPECT_TRUE(log.Entries().empty());
  // A number keeps its first type, and a type keeps its first number. Both refusals leave the
  // registry as it was, which the last check confirms with the single number 1.
  EXPECT_FALSE(EnumFamilies::Register<Level>(1));
  EXPECT_FALSE(EnumFamilies::Register<PointDirection>(2));
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0].message,
            "ENUM: family 1 is already enumtest_game.PointDirection; give enumtest.Level another number");
  EXPECT_EQ(log.Errors()[1].message,
            "ENUM: enumtest_game.PointDirection is already family 1; register it under one number only");
  EXPECT_EQ(EnumFamilies::Numbers(), (std::vector<int>{1}));
}

TEST_F(EnumFamiliesTest, UnknownFamilyGivesTheNumberAndAnError) {
  LogCapture log;
  // The caller still gets usable text for a family that was never registered; the mistake shows
  // only in the log.
  EXPECT_EQ(EnumFamilies::NameOf(12, 4), "4");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0].message,
            "ENUM: no enum family 12 is registered; register it with EnumFamilies::Register<E>(12)");
}

TEST_F(EnumFamiliesTest, StaticsResetEmptiesTheRegistry) {
  EnumFamilies::Register<Level>(5);
  Statics::ResetAll();
  EXPECT_EQ(EnumFamilies::Find(5), nullptr);
  // Registering the same pair again would succeed even in a registry that still held it, so it is
  // the null result above that shows the reset emptied it.
  EXPECT_TRUE(EnumFamilies::Register<Level>(5));
}

}  // namespace
}  // namespace engine
