// The inspector annotations are data: each constructor stores, copies or joins its arguments and builds the family
// lists the tables name, never failing on a family that is not found.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/attributes/AttributeExample.h"
#include "devtools/attributes/BaseButtonAttribute.h"
#include "devtools/attributes/InspectorAttributes.h"
#include "devtools/attributes/TovanPropertyAttribute.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace devtoolstest {

using tovan::BuiltInEnumType;
using Names = std::vector<std::string>;

/// The type names of each found list, "-" for an empty position and "?" for a list whose family was not found.
template <class Lists>
std::string Describe(const Lists& lists) {
  // Every entry ends in a space, the last one included, so expected strings have a space between
  // the list and whatever follows it, or at their very end as in "LogType - - ".
  std::string text;
  for (const auto& list : lists) {
    // Some annotations hold plain lists and others optional ones, and both kinds come through
    // here. The decay strips the const reference, so that the type can be compared. A plain list
    // has no empty state, so "-" can only come from the optional branch.
    if constexpr (std::is_same_v<std::decay_t<decltype(list)>, tovan::EnumList>) {
      text += (list.found ? list.typeName() : "?" + list.typeName()) + " ";
    } else {
      // A list whose family was not found still carries the name asked for, which is why it can be
      // printed as "?Nope" and told apart from an empty position.
      text += list ? (list->found ? list->typeName() : "?" + list->typeName()) + " " : std::string("- ");
    }
  }
  return text;
}

struct ConstructorCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and made of
  // letters, digits and underscores only.
  const char* name;
  // Builds the annotation and prints its fields. It is a function so that the constructor runs
  // inside the test body, after the fixture is set up, and not while the suite is being
  // registered.
  std::function<std::string()> stored;
  std::string expected;
};

class InspectorAttributes : public testkit::EngineFixture, public ::testing::WithParamInterface<ConstructorCase> {};

TEST_P(InspectorAttributes, TheConstructorStoresWhatTheAnnotationSays) {
  EXPECT_EQ(GetParam().stored(), GetParam().expected);
}

std::string Buttons(const tovan::BaseButtonAttribute& attribute) {
  // The method names come before the bar and the button labels after it, each list joined with
  // dots: two methods A and B labelled a and b give "A.B|a.b".
  return tovan::JoinMemberPath(attribute.MethodNames()) + "|" + tovan::JoinMemberPath(attribute.ButtonNames());
}

// The expected strings often run fields together without a separator, so read them beside the
// concatenation in the lambda. Flags print as 1 or 0, and a label colour that was not given prints
// as -1.
INSTANTIATE_TEST_SUITE_P(
    Constructors, InspectorAttributes,
    ::testing::Values(
        ConstructorCase{"IndexAsEnumFromFamilyList",
                        [] {
                          // NONE keeps its place as an empty position instead of being dropped, so
                          // ProductSystemAction stays at index 2 and the indexes still match the
                          // argument list. QuestEnum is not found and is marked, without making
                          // the constructor fail.
                          tovan::IndexAsEnumAttribute a({BuiltInEnumType::QuestEnum, BuiltInEnumType::NONE,
                                                         BuiltInEnumType::ProductSystemAction});
                          return Describe(a.enumList) + std::to_string(a.LabelColor);
                        },
                        "?QuestEnum - ProductSystemAction -1"},
        ConstructorCase{"IndexAsEnumByNameWithColour",
                        [] {
                          tovan::IndexAsEnumAttribute a(std::string("RemoteConfigKey"), 3);
                          return Describe(a.enumList) + std::to_string(a.LabelColor) + " " + std::to_string(a.disable);
                        },
                        "RemoteConfigKey 3 0"},
        ConstructorCase{"IndexAsEnumDisabled",
                        [] {
                          // The disable flag comes before the colour in the arguments, but the
                          // colour is printed first, hence "2 1".
                          tovan::IndexAsEnumVorelSdkAttribute a(BuiltInEnumType::RemoteConfigKey, true, 2);
                          return Describe(a.enumList) + std::to_string(a.LabelColor) + " " + std::to_string(a.disable);
                        },
                        "RemoteConfigKey 2 1"},
        ConstructorCase{"IndexAsEnumFromNameList",
                        [] {
                          // An empty string and a missing name both leave an empty position, so
                          // three arguments still give three entries.
                          tovan::IndexAsEnumAttribute a(
                              std::vector<std::optional<std::string>>{"LogType", std::string(), std::nullopt});
                          return Describe(a.enumList);
                        },
                        "LogType - - "},
        ConstructorCase{"FlagAndReactiveForms",
                        [] {
                          tovan::IndexAsEnumFlagAttribute flag(BuiltInEnumType::ProductSystemAction, 4);
                          tovan::IntRxAsEnumAttribute rx(std::string("GameSaveKey"));
                          tovan::IntRxAsEnumFlagAttribute rxFlag(std::string("LogType"), 1);
                          // The tail "4-11" is three colours in a row: 4 from the flag form, -1
                          // from the reactive form that was given none, and 1 from the reactive
                          // flag form.
                          return Describe(std::vector{flag.EnumList, rx.EnumList, rxFlag.EnumList}) +
                                 std::to_string(flag.LabelColor) + std::to_string(rx.LabelColor) +
                                 std::to_string(rxFlag.LabelColor);
                        },
                        "ProductSystemAction ?GameSaveKey LogType 4-11"},
        ConstructorCase{"MultipleKeepsNoColour",
                        [] {
                          // The colours 3 and 5 are passed but not kept: both LabelColor fields
                          // still read -1. In these two constructors the property to check comes
                          // after the values and the names.
                          tovan::IndexAsEnumMultipleAttribute a({1, 2}, Names{"LogType", "Nope"}, "kind", 3);
                          tovan::IndexAsEnumFlagConditionAttribute f({7}, Names{"ProductSystemAction"}, "flags", 5);
                          return a.PropertyToCheck + " " + std::to_string(a.CompareValues.at(1)) + " " +
                                 Describe(a.EnumList) + std::to_string(a.LabelColor) + " " + f.PropertyToCheck + " " +
                                 Describe(f.EnumList) + std::to_string(f.LabelColor);
                        },
                        "kind 2 LogType ?Nope -1 flags ProductSystemAction -1"},
        ConstructorCase{"ConditionOrder",
                        [] {
                          // Here the property to check comes first, ahead of its values and family
                          // names. The 2 at the end does not reach LabelColor, which stays at -1.
                          tovan::IndexAsEnumConditionAttribute a("kind", {0, 1}, Names{"", "LogType"}, 2);
                          return a.PropertyToCheck + " " + Describe(a.EnumLists) + std::to_string(a.LabelColor);
                        },
                        "kind ? LogType -1"},
        ConstructorCase{"ByBuiltInEnumAndIndexParam",
                        [] {
                          tovan::IndexByBuiltInEnumAttribute a("family", tovan::EnumFindBy::Name, 6);
                          tovan::IndexParam p("slot");
                          tovan::IndexAsEnumFromPropertyAttribute from("typeName");
                          // The cast is there to print the enum as a number, so "family16" is the
                          // property name, then 1 for the search by name, then colour 6.
                          return a.PropertyToCheck + std::to_string(static_cast<int>(a.EnumFindBy)) +
                                 std::to_string(a.LabelColor) + " " + p.IndexPropertyName +
                                 std::to_string(p.LabelColor) + " " + from.PropertyToCheck;
                        },
                        "family16 slot-1 typeName"},
        ConstructorCase{
            "IndexTitleJoinsTheKeyPath",
            [] {
              // The key path is given in parts and stored joined, as "a.b". An empty optional for
              // the index path leaves IndexVarName without a value, printed as "none", while the
              // second form takes both names as plain strings.
              tovan::ArrayElementIndexTitleAttribute a(Names{"a", "b"}, std::string("LogType"), std::optional<Names>());
              tovan::ArrayElementIndexTitleAttribute b("key", BuiltInEnumType::RemoteConfigKey, "index");
              return a.KeyVarName + " " + a.IndexVarName.value_or("none") + " " +
                     Describe(std::vector{a.EnumList, b.EnumList}) + b.KeyVarName + " " + *b.IndexVarName;
            },
            "a.b none LogType RemoteConfigKey key index"},
        ConstructorCase{
            "TitlesAndLabels",
            [] {
              tovan::ArrayElementTitleVorelSdkAttribute t("name");
              tovan::ArrayElementTitleByNameAttribute n("key");
              tovan::ArrayLabelSquare2Attribute s("cell");
              tovan::ArrayElementIndexTitleAttribute2 two(BuiltInEnumType::RemoteConfigKey);
              // A single NONE gives a list that is marked as not found, unlike the list of
              // families above, where NONE leaves an empty position.
              tovan::ArrayLabelIndexAsEnumAttribute label(BuiltInEnumType::NONE);
              return t.varName + n.KeyVarName + s.VarName + " " + Describe(std::vector{two.enumList, label.EnumList});
            },
            "namekeycell RemoteConfigKey ?NONE "},
        ConstructorCase{"InLineColoursAndHeaders",
                        [] {
                          tovan::InLineAttribute three("a", "b", "c", 40.0f);
                          tovan::LabelHeaderAttribute header("Title", 0.5f, 0.25f, 1.0f);
                          tovan::LabelColorAttribute colour(1.0f, 0.0f, 0.5f);
                          // std::to_string prints a float with six decimals, so 40 becomes
                          // "40.000000". Only one channel of each colour is compared: green for
                          // the header and blue for the label.
                          return tovan::JoinMemberPath(three.RelativePropertyNames) + " " +
                                 std::to_string(three.FirstElementWidth) + " " + header.text +
                                 std::to_string(header.G) + " " + std::to_string(colour.B);
                        },
                        "a.b.c 40.000000 Title0.250000 0.500000"},
        ConstructorCase{"Conditions",
                        [] {
                          tovan::ConditionalFieldAttribute field("state", {1, 2}, true, false);
                          tovan::ConditionLabelAttribute label("mode", {0, 1}, Names{"Zero", "One"});
                          // The names are not passed in but taken from the enum's table, which
                          // yields None, Idle and Play in that order. This constructor takes the
                          // table before the property name; the pop-up below takes them the other
                          // way round.
                          tovan::DisablePropertyAttribute disable(engine::EnumTableOf<tovan::AIState>(), "next", {2});
                          tovan::ConditionalEnumPopUpAttribute popUp("next", engine::EnumTableOf<tovan::AIState>(),
                                                                     {0});
                          // "state10" is the property name followed by Reverse as 1 and Enable as
                          // 0, the last two arguments in order.
                          return field.PropertyToCheck + std::to_string(field.Reverse) + std::to_string(field.Enable) +
                                 " " + label.Labels.at(1) + " " + tovan::JoinMemberPath(disable.Names) +
                                 std::to_string(disable.Values.back()) + " " + popUp.PropertyToCheck +
                                 std::to_string(popUp.CompareValues.at(0));
                        },
                        "state10 One None.Idle.Play2 next0"},
        ConstructorCase{"RowsOfMembers",
                        [] {
                          // The arrays are read in parallel, so Data[1] joins the second entry of
                          // each. In "2bB20" the first 2 is the row count, and the final "20" is
                          // the weight 2 from the first array followed by disable as 0. The 20 of
                          // the last array is not printed.
                          tovan::EditorDisplayNameAttribute row({1, 2}, Names{"a", "b"}, Names{"A", "B"}, {10, 20});
                          tovan::ListPointNameAttribute none({1}, Names{"a"}, Names{"A"}, {10},
                                                             tovan::ListPointType::ColorMap, 3, 4, std::nullopt);
                          // Two kinds of absence are kept apart: the form above gets no family
                          // lists at all, so EnumLists has no value, while this one has lists
                          // whose second position is empty and prints as "-".
                          tovan::ListPointPointNameAttribute some(
                              {1}, Names{"a"}, Names{"A"}, {10}, tovan::ListPointType::Absolute, 5, 6,
                              std::vector<std::optional<std::string>>{"ProductSystemAction", std::nullopt}, "size");
                          return std::to_string(row.Data.size()) + row.Data[1].propertyName + row.Data[1].label +
                                 std::to_string(row.Data[1].weight) + std::to_string(row.Data[1].disable) + " " +
                                 std::to_string(none.EnumLists.has_value()) + std::to_string(none.Col) +
                                 std::to_string(none.Row) + " " + Describe(*some.EnumLists) + some.SizePropertyName;
                        },
                        "2bB20 034 ProductSystemAction - size"},
        ConstructorCase{
            "ARowOfUnequalArraysEndsAtTheShortest",
            [] {
              // The names have two entries and the other arrays three. Only two members are built
              // and the last is "b"; the third weight, label and width are ignored rather than
              // paired with a missing name.
              tovan::EditorDisplayNameAttribute row({1, 2, 3}, Names{"a", "b"}, Names{"A", "B", "C"}, {10, 20, 30});
              return std::to_string(row.Data.size()) + row.Data.back().propertyName;
            },
            "2b"},
        ConstructorCase{"DivideDataForms",
                        [] {
                          tovan::DivideData named(2, "value", std::string("LogType"));
                          tovan::DivideData plain(1, "count", "Count", 60.0f, true);
                          // In "60.0000001" the last digit is the disable flag, printed straight
                          // after the width 60.000000.
                          return named.propertyName + Describe(std::vector{named.enumList}) + plain.label +
                                 std::to_string(plain.labelWidth) + std::to_string(plain.disable);
                        },
                        "valueLogType Count60.0000001"},
        ConstructorCase{"ButtonsFromOneNameOrTwoArrays",
                        [] {
                          // A name given alone serves as both method and label, and so does a
                          // single array of names. Only the form with two arrays keeps them apart.
                          // The toggle takes three names and uses each of them for both.
                          return Buttons(tovan::MyButtonAttribute("Run")) + " " +
                                 Buttons(tovan::MyButtonStringAttribute(Names{"A", "B"}, Names{"a", "b"})) + " " +
                                 Buttons(tovan::MyButtonToggleAttribute("A", "B", "C")) + " " +
                                 Buttons(tovan::MyButtonVector3Attribute(Names{"X"}));
                        },
                        "Run|Run A.B|a.b A.B.C|A.B.C X|X"},
        ConstructorCase{"IntButtonsAndTheirFamily",
                        [] {
                          // The family is optional for an int button: when it is given the list is
                          // present and found, and without it enumList has no value, which prints
                          // as 0.
                          tovan::MyButtonIntAttribute family("Pick", BuiltInEnumType::RemoteConfigKey);
                          tovan::MyButtonIntAttribute plain("Pick");
                          tovan::MyButtonIntParameterPresetAttribute preset("Set", "level ", {1, 5});
                          // The last argument names the list or count property and does not become
                          // a third button, so Buttons shows two pages only.
                          tovan::MyButtonIntPageSelectAttribute page("Page", "Page2", "items");
                          return Buttons(family) + " " + Describe(std::vector{family.enumList}) +
                                 std::to_string(plain.enumList.has_value()) + " " + preset.Prefix +
                                 std::to_string(preset.Parameter.back()) + " " + Buttons(page) +
                                 page.NameOfListOrCountProperty;
                        },
                        "Pick|Pick RemoteConfigKey 0 level 5 Page.Page2|Page.Page2items"},
        ConstructorCase{"RangeButtons",
                        [] {
                          // Colours are an optional first argument. The first form leaves them out
                          // and prints 0 at its end; the second prints its last colour, 3. Names
                          // holds the labels of the range and is separate from the button's own
                          // name, which is why "x" stands before "Go|Go".
                          tovan::MyButtonRangeAttribute plain(1, 3, "Go", Names{}, "n", "Levels");
                          tovan::MyButtonRangeAttribute coloured({2, 3}, 0, 9, "Go", Names{"x"}, "", "L");
                          return std::to_string(plain.From) + std::to_string(plain.To) + plain.Prefix + plain.Label +
                                 std::to_string(plain.Colors.has_value()) + " " +
                                 std::to_string(coloured.Colors->back()) + coloured.Names.at(0) + Buttons(coloured);
                        },
                        "13nLevels0 3xGo|Go"}),
    [](const ::testing::TestParamInfo<ConstructorCase>& info) { return std::string(info.param.name); });

using InspectorSamples = testkit::EngineFixture;

TEST_F(InspectorSamples, TheSamplesKeepTheirDefaultsAndWriteTheirMessages) {
  const tovan::TestConditional* conditional = nullptr;
  tovan::AttributeExample* example = nullptr;
  {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("Samples");
    conditional = object->AddComponent<tovan::TestConditional>();
    example = object->AddComponent<tovan::AttributeExample>();
  }
  // No frame has run at this point, so the values checked are the ones the objects have from their
  // creation.
  EXPECT_EQ(conditional->WanderDistance, 5.0f);
  EXPECT_EQ(conditional->IdleTime, 5.0f);
  EXPECT_EQ(conditional->NextState, tovan::AIState::None);
  EXPECT_EQ(example->currentText, "Hello");
  // The annotation is an ordinary member of the sample, so its stored method name can be read like
  // any other field.
  EXPECT_EQ(example->testFunction.MethodNames, Names{"functionName"});
  example->TestShowMessage(3);
  example->TestShowMessage2("walk", 2);
  // The count of exactly one shows that each call writes its message a single time. The first
  // method puts "=" before its number; the second joins its text and number with underscores.
  EXPECT_EQ(log().Count("TestShowMessage=3"), 1);
  EXPECT_EQ(log().Count("TestShowMessage2_walk_2"), 1);
}

}  // namespace devtoolstest

#endif
