// Enum name lists: families found by plain name (framework only) or by name and namespace, member order by value
// as unsigned numbers, and the fallback texts.
#include <gtest/gtest.h>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/enums/BuiltInEnumTypeValueList.h"
#include "kernel/enums/EnumList.h"
#include "kernel/enums/EnumTypes.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "tests/support/EngineFixture.h"

// Stand-ins for a game's families, one of them named like the framework's tovan::MusicEnum. They live in a
// namespace of their own so they never clash with the real game's enums.
namespace DevtoolsTestGame {
// Checks how an enum family is looked up by name and how its values become names. The two families
// declared here are registered before each fixture test, so a lookup that is given their namespace
// can reach them while a plain-name lookup does not. The EnumList tests cover the plain path and
// its error texts, the BuiltInEnumTypeValueList tests cover the path that also takes a namespace,
// and the last test covers the packing of a family and an index into one key.
TOVAN_ENUM(GameSaveKey, int, Level = 0, Moves = 1, Time = 3, Stars = 3)
TOVAN_ENUM(MusicEnum, int, GameTheme = 7)
}  // namespace DevtoolsTestGame

namespace devtoolstest {

using tovan::BuiltInEnumType;
using tovan::BuiltInEnumTypeValueList;
using tovan::EnumList;

class EnumLists : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    tovan::EnumTypes::Register<DevtoolsTestGame::GameSaveKey>();
    tovan::EnumTypes::Register<DevtoolsTestGame::MusicEnum>();
  }
};

TEST_F(EnumLists, AFrameworkFamilyIsFoundByItsPlainName) {
  EnumList list("RemoteConfigKey");
  ASSERT_TRUE(list.found);
  EXPECT_EQ(list.GetRawName(13), "start_level_show_banner");
  EXPECT_EQ(list.GetName(100).text, "policy_url");
  // 19 has no member here, so the found family answers with the bare error text; a family that was
  // not found adds its type name after an underscore.
  EXPECT_EQ(list.GetRawName(19), "ErrNotFound");
  EXPECT_EQ(list.GetName(19).text, "ErrNotFound");
  EXPECT_EQ(list.names.size(), list.values.size());
}

TEST_F(EnumLists, FamiliesNotFoundByPlainNameAnswerWithTheirTypeName) {
  // A game family (namespaced), members of BuiltInEnumType that name no enum, a class, nonsense.
  for (const char* name : {"GameSaveKey", "NONE", "MiscEnum", "Kernel", "NoSuchThing"}) {
    EnumList list(name);
    EXPECT_FALSE(list.found) << name;
    EXPECT_TRUE(list.names.empty()) << name;
    EXPECT_EQ(list.GetRawName(3), std::string("ErrNotFound_") + name);
    EXPECT_EQ(list.GetName(3).text, std::string("ErrNotFound_") + name);
  }
}

TEST_F(EnumLists, MembersAreOrderedByValueAsUnsignedNumbers) {
  EnumList list("BuiltInEnumType");
  ASSERT_TRUE(list.found);
  // Guards the accesses at index 1 and at size minus 2 below.
  ASSERT_GE(list.names.size(), 4u);
  EXPECT_EQ(list.names.front().text, "NONE");
  EXPECT_EQ(list.names[1].text, "EffectEnum");
  EXPECT_EQ(list.names[list.names.size() - 2].text, "GameMainEvent");
  // GameActionEvent is -1, which as an unsigned number is the largest possible, so it sorts last
  // instead of before NONE.
  EXPECT_EQ(list.names.back().text, "GameActionEvent");
  EXPECT_EQ(list.values.back(), -1);
}

TEST_F(EnumLists, StaticGetNameSaysNotFoundForAMissingMemberOrFamily) {
  EXPECT_EQ(EnumList::GetName("RemoteConfigKey", 20).text, "admob_inter_ad_id");
  // The static lookup has its own text for a miss: through an instance the same value 19 gives
  // ErrNotFound.
  EXPECT_EQ(EnumList::GetName("RemoteConfigKey", 19).text, "not found");
  EXPECT_EQ(EnumList::GetName("NoSuchFamily", 0).text, "not found");
}

TEST_F(EnumLists, ReloadKeepsTheTypeName) {
  EnumList list("GameSaveKey");
  // A null table leaves the list not found; the table passed next is used directly, without a
  // lookup by name.
  list.Reload(nullptr);
  EXPECT_FALSE(list.found);
  list.Reload(&engine::EnumTableOf<DevtoolsTestGame::GameSaveKey>());
  EXPECT_TRUE(list.found);
  EXPECT_EQ(list.typeName(), "GameSaveKey");
  EXPECT_EQ(list.GetRawName(3), "Time") << "members sharing a value answer with the earlier one";
}

TEST_F(EnumLists, ValueListsFindTheGameFamilyInItsNamespace) {
  auto saveKeys = BuiltInEnumTypeValueList::Create(BuiltInEnumType::GameSaveKey, "DevtoolsTestGame");
  ASSERT_TRUE(saveKeys.has_value());
  EXPECT_EQ(saveKeys->EnumType(), BuiltInEnumType::GameSaveKey);
  EXPECT_EQ(saveKeys->GetName(1), "Moves");
  EXPECT_EQ(saveKeys->GetName(3), "Time");
  // A value without a member comes back as its decimal text, sign included.
  EXPECT_EQ(saveKeys->GetName(1234), "1234");
  EXPECT_EQ(saveKeys->GetName(-3), "-3");
  EXPECT_FALSE(BuiltInEnumTypeValueList::Create(BuiltInEnumType::GameSaveKey, "").has_value())
      << "without a namespace only the plain name is tried";
}

TEST_F(EnumLists, AFrameworkFamilyWinsOverAGameFamilyOfTheSameName) {
  auto music = BuiltInEnumTypeValueList::Create(BuiltInEnumType::MusicEnum, "DevtoolsTestGame");
  ASSERT_TRUE(music.has_value());
  // 1 is answered by the framework's family. 7 is GameTheme in the game's family, so the bare
  // number shows that the two are not merged.
  EXPECT_EQ(music->GetName(1), "MainMenu");
  EXPECT_EQ(music->GetName(7), "7");
}

TEST_F(EnumLists, AMissingFamilyIsLoggedAndGivesNone) {
  EXPECT_FALSE(BuiltInEnumTypeValueList::Create(BuiltInEnumType::NONE, "Mobrix").has_value());
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"not found Type Mobrix.NONE"}));
}

TEST(BuiltInEnumTypeHelper, FoldsFamilyAndIndexIntoOneKey) {
  using tovan::BuiltInEnumTypeHelper::ToUniversalKey;
  // The results fit family * 10000 + index: 38 * 10000 + 5 = 380005, and for family -1, -10000 + 3
  // = -9997.
  EXPECT_EQ(ToUniversalKey(BuiltInEnumType::GameSaveKey, 5), 380005);
  EXPECT_EQ(ToUniversalKey(BuiltInEnumType::GameActionEvent, 3), -9997);
}

}  // namespace devtoolstest
