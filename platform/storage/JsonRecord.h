// JsonRecord: records declare their stored fields once, in order; that one table gives JSON writing, reading
// (absent members kept, unknown ones ignored, wrong types reported) and the closed allow-list of lookups by name.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ForEach.h"
#include "platform/core/Type.h"

namespace engine {

/// Records are written with their members in declaration order.
using Json = nlohmann::ordered_json;

/// The outcome of reading JSON into a record: success, or the first problem found, named by its member path.
class [[nodiscard]] JsonReadResult {
 public:
  static JsonReadResult Ok() { return JsonReadResult(); }
  static JsonReadResult Failure(std::string error) { return JsonReadResult(std::move(error)); }

  bool ok() const { return _ok; }
  explicit operator bool() const { return _ok; }
  /// "<member path>: <problem>", e.g. "inner.items[2]: expected an integer, found string"; empty on success.
  const std::string& error() const { return _error; }

 private:
  JsonReadResult() = default;
  explicit JsonReadResult(std::string error) : _ok(false), _error(std::move(error)) {}

  bool _ok = true;
  std::string _error;
};

/// A stored number its field cannot hold (outside the field type's range, or a fraction where an integer is
/// stored), met by a read that lets the field keep its value instead of failing.
struct JsonFieldFallback {
  /// The member path, e.g. "gold.value" or "customTimeTick[3]".
  std::string field;
  /// e.g. "1e+20 does not fit in a 32-bit integer".
  std::string problem;
};
using JsonFallbacks = std::vector<JsonFieldFallback>;

template <class T>
class RecordField;

namespace detail {

/// Where a value sits in the document; only turned into text when reading it fails.
struct JsonPath {
  const JsonPath* parent = nullptr;
  /// Empty for the document itself and for array elements.
  std::string_view member;
  bool isElement = false;
  std::size_t index = 0;
  /// Set on the document's own path by a field-by-field read: where numbers their fields cannot hold are listed.
  JsonFallbacks* fallbacks = nullptr;

  std::string ToString() const;
  /// The document's list of fallbacks, or null when a number that does not fit fails the read.
  JsonFallbacks* Fallbacks() const;
};

template <class T>
class RecordTableBuilder;

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

/// A type that declared its stored fields with TOVAN_RECORD or TOVAN_RECORD_DERIVED. A derived type that did not
/// declare its own table is not a record: its own members would silently be lost.
template <class T>
concept JsonRecordType = requires {
  typename T::RecordSelf;
}
&&std::same_as<typename T::RecordSelf, T>;

/// One declared field of record type T: its stored name, its type and type-erased access.
template <class T>
class RecordField {
 public:
  /// The name the member is stored under.
  std::string_view name() const { return _name; }
  /// The member's C++ type.
  const Type& type() const { return *_type; }

  template <class M>
  bool Is() const {
    return _type == &Type::Of<M>();
  }
  /// The member inside `record`, or nullptr when its type is not exactly M.
  template <class M>
  M* Get(T& record) const {
    return Is<M>() ? static_cast<M*>(_address(record)) : nullptr;
  }
  template <class M>
  const M* Get(const T& record) const {
    return Get<M>(const_cast<T&>(record));
  }

  /// The member's value as JSON.
  Json Write(const T& record) const { return _write(record); }
  /// Appends the member's value as JSON text: the bytes of Write(record).dump(), with no document built.
  void WriteText(const T& record, std::string& out) const { _writeText(record, out); }
  /// Overwrites the member from `value` (a nested record keeps its members absent from `value`).
  /// `parent` is the path of the enclosing value, for error messages.
  JsonReadResult Read(T& record, const Json& value, const detail::JsonPath* parent = nullptr) const {
    return _read(record, value, detail::JsonPath{parent, _name});
  }

 private:
  friend class detail::RecordTableBuilder<T>;
  using Address = void* (*)(T&);
  using Writer = Json (*)(const T&);
  using TextWriter = void (*)(const T&, std::string&);
  using Reader = JsonReadResult (*)(T&, const Json&, const detail::JsonPath&);

  RecordField(std::string_view name, const Type& type, Address address, Writer write, TextWriter writeText, Reader read)
      : _name(name), _type(&type), _address(address), _write(write), _writeText(writeText), _read(read) {}

  std::string_view _name;
  const Type* _type;
  Address _address;
  Writer _write;
  TextWriter _writeText;
  Reader _read;
};

/// The declared fields of record type T: the closed allow-list for every lookup of a member by name.
template <JsonRecordType T>
class RecordTable {
 public:
  /// The fields in declaration order, base class fields first.
  static std::span<const RecordField<T>> Fields();
};

/// The field stored under `name`, or nullptr when T declares none.
template <JsonRecordType T>
const RecordField<T>* FindField(std::string_view name);

/// The record as a JSON object, members in declaration order, base class first.
template <JsonRecordType T>
Json ToJson(const T& record);
/// The record as compact JSON text: the bytes of ToJson(record).dump(), written without building the document.
template <JsonRecordType T>
std::string ToJsonText(const T& record);
/// Appends ToJsonText(record) to `out`: a kept buffer makes a save's text without a heap allocation.
template <JsonRecordType T>
void AppendJsonText(const T& record, std::string& out);

/// Overwrites the members present in `json` and keeps the others; unknown members are ignored. This is also how an
/// existing object is updated from a partial document.
/// WARNING: reading stops at the first wrong type and leaves the members read before it overwritten. Read into a
/// fresh copy (or use TryParse) when the update must be all or nothing.
template <JsonRecordType T>
JsonReadResult FromJson(T& record, const Json& json);
/// FromJson from text; malformed text is a failure carrying the parser's message.
template <JsonRecordType T>
JsonReadResult FromJsonText(T& record, std::string_view text);
/// FromJsonText field by field: a number its field cannot hold leaves that field as it was and is added to
/// `fallbacks` for the caller to log; malformed text and wrong types still fail.
template <JsonRecordType T>
JsonReadResult FromJsonText(T& record, std::string_view text, JsonFallbacks& fallbacks);
/// A fresh default T read from the whole text, or none on any failure (malformed JSON included). Never throws.
template <JsonRecordType T>
std::optional<T> TryParse(std::string_view text);

namespace detail {

JsonReadResult Failure(const JsonPath& at, const std::string& problem);
JsonReadResult WrongType(const JsonPath& at, std::string_view expected, const Json& found);
/// A number the field cannot hold: listed and skipped in a field-by-field read (the field keeps its value, the
/// result is Ok), else the failure naming `problem`.
JsonReadResult Unfit(const JsonPath& at, const std::string& problem);
JsonReadResult OutOfRange(const JsonPath& at, const Json& found, std::string_view typeName);
std::string IntegerTypeName(int bits, bool isSigned);
/// The float as the double nearest its shortest decimal text, so 0.3f is stored and printed as 0.3.
Json ShortestFloat(float value);
/// ShortestFloat's number; a value that is not finite stays as it is.
double ShortestDouble(float value);
/// Appends the text the JSON library prints for the string: pure ASCII escaped here, any other text by the
/// library itself, so its UTF-8 check (it throws on a malformed sequence) stays what it was.
void AppendJsonString(std::string_view text, std::string& out);
/// Appends the text the JSON library prints for the number: its shortest round-trip digits, "null" when it is not
/// finite.
void AppendJsonNumber(double value, std::string& out);
/// The largest stored, shipped or remote text read: far above any real one, so a hostile text cannot take the
/// memory and minutes that reading it would.
inline constexpr std::size_t kMaxJsonTextBytes = 4 * 1024 * 1024;
/// The text as JSON; malformed text, a text over kMaxJsonTextBytes or any library error is a failure.
JsonReadResult ParseJson(std::string_view text, Json& json);

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class M>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

/// Types nlohmann converts, through its own rules or a plugged-in to_json/from_json (ADL or adl_serializer).
/// NOTE: plugged-in functions must take nlohmann::ordered_json (or be templates over the json type).
template <class M>
concept NlohmannConvertible = requires(Json& json, const M& value, M& target) {
  json = value;
  json.get_to(target);
};

/// An enum with its own to_json found by ADL (e.g. stored by name) keeps that form instead of its integer.
template <class M>
concept HasOwnToJson = requires(Json& json, const M& value) {
  to_json(json, value);
};

/// A type with its own checked reader found by ADL, `JsonReadResult ReadJson(M&, const Json&, const JsonPath&)`:
/// preferred over nlohmann's conversion, so its numbers go through the range-checked readers below.
template <class M>
concept HasOwnReader = requires(M& value, const Json& json, const JsonPath& at) {
  { ReadJson(value, json, at) } -> std::same_as<JsonReadResult>;
};

/// A type with its own JSON text writer found by ADL, `void WriteJsonText(const M&, std::string&)`, which appends
/// exactly what its to_json's document prints: used in place of building that document.
template <class M>
concept HasOwnTextWriter = requires(const M& value, std::string& out) {
  WriteJsonText(value, out);
};

template <class M>
Json WriteValue(const M& value);
template <class M>
void WriteValueText(const M& value, std::string& out);
template <class M>
JsonReadResult ReadValue(M& value, const Json& json, const JsonPath& at);

template <JsonRecordType T>
JsonReadResult ReadRecord(T& record, const Json& json, const JsonPath& at) {
  if (!json.is_object()) return WrongType(at, "an object", json);
  for (const RecordField<T>& field : RecordTable<T>::Fields()) {
    auto found = json.find(field.name());
    if (found == json.end()) continue;
    if (JsonReadResult result = field.Read(record, *found, &at); !result) return result;
  }
  return JsonReadResult::Ok();
}

template <std::integral M>
JsonReadResult IntegerOutOfRange(const JsonPath& at, const Json& found) {
  return OutOfRange(at, found, IntegerTypeName(static_cast<int>(sizeof(M)) * 8, std::is_signed_v<M>));
}

template <std::integral M, class N>
JsonReadResult Narrow(N number, const Json& json, const JsonPath& at, M& value) {
  if (!std::in_range<M>(number)) return IntegerOutOfRange<M>(at, json);
  value = static_cast<M>(number);
  return JsonReadResult::Ok();
}

template <std::integral M>
JsonReadResult ReadInteger(const Json& json, const JsonPath& at, M& value) {
  if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), json, at, value);
  if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), json, at, value);
  if (!json.is_number_float()) return WrongType(at, "an integer", json);
  // A float printer may write 1 as 1.0; anything with a fraction must not be truncated into an integer.
  double number = json.get<double>();
  if (number != std::trunc(number)) return Unfit(at, "expected an integer, found " + json.dump());
  // Both bounds are powers of two (or zero), so they are exact as doubles.
  double pastMax = std::ldexp(1.0, std::numeric_limits<M>::digits);
  if (!(number >= static_cast<double>(std::numeric_limits<M>::min()) && number < pastMax)) {
    return IntegerOutOfRange<M>(at, json);
  }
  value = static_cast<M>(number);
  return JsonReadResult::Ok();
}

template <std::floating_point M>
JsonReadResult ReadFloating(const Json& json, const JsonPath& at, M& value) {
  if (!json.is_number()) return WrongType(at, "a number", json);
  double number = json.get<double>();
  if constexpr (std::same_as<M, float>) {
    // FLT_MAX plus half a step: past it a double rounds to infinity (and converting it is undefined).
    // The shortest text of FLT_MAX, 3.4028235e38, lies just above FLT_MAX and must still read back.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    if (!(std::abs(number) < kFloatLimit)) return OutOfRange(at, json, "a float");
  }
  value = static_cast<M>(number);
  return JsonReadResult::Ok();
}

template <class M>
Json WriteValue(const M& value) {
  if constexpr (JsonRecordType<M>) {
    return ToJson(value);
  } else if constexpr (std::same_as<M, float>) {
    return ShortestFloat(value);
  } else if constexpr (std::is_enum_v<M> && !HasOwnToJson<M>) {
    return Json(static_cast<std::underlying_type_t<M>>(value));
  } else if constexpr (IsVector<M>::value) {
    Json array = Json::array();
    // Through the element type, so std::vector<bool>'s proxies are written as bools.
    for (const auto& element : value) array.push_back(WriteValue<typename M::value_type>(element));
    return array;
  } else if constexpr (IsOptional<M>::value) {
    return value ? WriteValue(*value) : Json(nullptr);
  } else if constexpr (NlohmannConvertible<M>) {
    return Json(value);
  } else {
    static_assert(kAlwaysFalse<M>, "no JSON form for this member type: declare a record table or to_json/from_json");
  }
}

template <std::integral M>
void AppendJsonInteger(M value, std::string& out) {
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

/// Appends the text of `Json(value).dump()`: the JSON library's own conversion of a plain value (a float widened
/// as it is), written directly for the kinds records hold most.
template <class M>
void AppendConvertedText(const M& value, std::string& out) {
  if constexpr (std::same_as<M, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::integral<M>) {
    AppendJsonInteger(value, out);
  } else if constexpr (std::floating_point<M>) {
    AppendJsonNumber(static_cast<double>(value), out);
  } else if constexpr (std::same_as<M, std::string>) {
    AppendJsonString(value, out);
  } else {
    out += Json(value).dump();
  }
}

/// WriteValue's text, branch for branch, so the bytes are those of WriteValue(value).dump().
template <class M>
void WriteValueText(const M& value, std::string& out) {
  if constexpr (JsonRecordType<M>) {
    AppendJsonText(value, out);
  } else if constexpr (std::same_as<M, float>) {
    AppendJsonNumber(ShortestDouble(value), out);
  } else if constexpr (std::is_enum_v<M> && !HasOwnToJson<M>) {
    AppendJsonInteger(static_cast<std::underlying_type_t<M>>(value), out);
  } else if constexpr (IsVector<M>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      WriteValueText<typename M::value_type>(element, out);
    }
    out += ']';
  } else if constexpr (IsOptional<M>::value) {
    if (value)
      WriteValueText(*value, out);
    else
      out += "null";
  } else if constexpr (HasOwnTextWriter<M>) {
    WriteJsonText(value, out);
  } else if constexpr (NlohmannConvertible<M>) {
    AppendConvertedText(value, out);
  } else {
    static_assert(kAlwaysFalse<M>, "no JSON form for this member type: declare a record table or to_json/from_json");
  }
}

template <class M>
JsonReadResult ReadValue(M& value, const Json& json, const JsonPath& at) {
  if constexpr (JsonRecordType<M>) {
    return ReadRecord(value, json, at);
  } else if constexpr (std::same_as<M, bool>) {
    if (!json.is_boolean()) return WrongType(at, "true or false", json);
    value = json.get<bool>();
    return JsonReadResult::Ok();
  } else if constexpr (std::integral<M>) {
    return ReadInteger(json, at, value);
  } else if constexpr (std::is_enum_v<M> && !HasOwnToJson<M>) {
    // From the current value, so a number the enum cannot hold keeps it in a field-by-field read.
    auto number = static_cast<std::underlying_type_t<M>>(value);
    JsonReadResult result = ReadInteger(json, at, number);
    if (result) value = static_cast<M>(number);
    return result;
  } else if constexpr (std::floating_point<M>) {
    return ReadFloating(json, at, value);
  } else if constexpr (std::same_as<M, std::string>) {
    if (!json.is_string()) return WrongType(at, "a string", json);
    value = json.get<std::string>();
    return JsonReadResult::Ok();
  } else if constexpr (IsVector<M>::value) {
    if (!json.is_array()) return WrongType(at, "an array", json);
    M elements;
    elements.reserve(json.size());
    for (std::size_t index = 0; index < json.size(); ++index) {
      typename M::value_type element{};
      JsonPath elementAt{&at, {}, true, index};
      if (JsonReadResult result = ReadValue(element, json[index], elementAt); !result) return result;
      elements.push_back(std::move(element));
    }
    value = std::move(elements);
    return JsonReadResult::Ok();
  } else if constexpr (IsOptional<M>::value) {
    if (json.is_null()) {
      value.reset();
      return JsonReadResult::Ok();
    }
    if (!value) value.emplace();
    return ReadValue(*value, json, at);
  } else if constexpr (HasOwnReader<M>) {
    return ReadJson(value, json, at);
  } else if constexpr (NlohmannConvertible<M>) {
    // Plugged-in converters report a mismatch by throwing; it must not escape a read.
    try {
      json.get_to(value);
      return JsonReadResult::Ok();
    } catch (const std::exception& error) {
      return Failure(at, error.what());
    }
  } else {
    static_assert(kAlwaysFalse<M>, "no JSON form for this member type: declare a record table or to_json/from_json");
  }
}

/// Reads member `name` of the object `json` into `value`; an absent member keeps the value.
template <class M>
JsonReadResult ReadMember(const Json& json, const JsonPath& at, std::string_view name, M& value) {
  auto found = json.find(name);
  if (found == json.end()) return JsonReadResult::Ok();
  return ReadValue(value, *found, JsonPath{&at, name});
}

/// For a type's nlohmann from_json: its own checked reader, any problem thrown as nlohmann's type_error.
template <HasOwnReader M, class BasicJson>
void ReadOrThrow(const BasicJson& json, M& value) {
  JsonReadResult read = [&] {
    if constexpr (std::same_as<BasicJson, Json>)
      return ReadJson(value, json, JsonPath{});
    else
      return ReadJson(value, Json(json), JsonPath{});
  }();
  if (!read) throw BasicJson::type_error::create(302, read.error(), &json);
}

/// The type-erased access to one member, stamped out per declared member pointer.
template <class T, auto Member>
struct MemberAccess {
  using M = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;

  static void* Address(T& record) { return &(record.*Member); }
  static Json Write(const T& record) { return WriteValue(record.*Member); }
  static void WriteText(const T& record, std::string& out) { WriteValueText(record.*Member, out); }
  static JsonReadResult Read(T& record, const Json& json, const JsonPath& at) {
    return ReadValue(record.*Member, json, at);
  }
};

/// The visitor a record's declaration calls once per field, base class first.
template <class T>
class RecordTableBuilder {
 public:
  template <auto Member>
  void Add(std::string_view name) {
    using Access = MemberAccess<T, Member>;
    _fields.push_back(RecordField<T>(name, Type::Of<typename Access::M>(), &Access::Address, &Access::Write,
                                     &Access::WriteText, &Access::Read));
  }

  std::vector<RecordField<T>> Take() && { return std::move(_fields); }

 private:
  std::vector<RecordField<T>> _fields;
};

}  // namespace detail

template <JsonRecordType T>
std::span<const RecordField<T>> RecordTable<T>::Fields() {
  static const std::vector<RecordField<T>> fields = [] {
    detail::RecordTableBuilder<T> builder;
    T::VisitRecordFields(builder);
    return std::move(builder).Take();
  }();
  return fields;
}

template <JsonRecordType T>
const RecordField<T>* FindField(std::string_view name) {
  for (const RecordField<T>& field : RecordTable<T>::Fields()) {
    if (field.name() == name) return &field;
  }
  return nullptr;
}

template <JsonRecordType T>
Json ToJson(const T& record) {
  Json json = Json::object();
  for (const RecordField<T>& field : RecordTable<T>::Fields()) json[std::string(field.name())] = field.Write(record);
  return json;
}

template <JsonRecordType T>
std::string ToJsonText(const T& record) {
  std::string text;
  AppendJsonText(record, text);
  return text;
}

template <JsonRecordType T>
void AppendJsonText(const T& record, std::string& out) {
  out += '{';
  bool first = true;
  for (const RecordField<T>& field : RecordTable<T>::Fields()) {
    if (!first) out += ',';
    first = false;
    detail::AppendJsonString(field.name(), out);
    out += ':';
    field.WriteText(record, out);
  }
  out += '}';
}

template <JsonRecordType T>
JsonReadResult FromJson(T& record, const Json& json) {
  return detail::ReadRecord(record, json, detail::JsonPath{});
}

template <JsonRecordType T>
JsonReadResult FromJsonText(T& record, std::string_view text) {
  Json json;
  if (JsonReadResult parsed = detail::ParseJson(text, json); !parsed) return parsed;
  return FromJson(record, json);
}

template <JsonRecordType T>
JsonReadResult FromJsonText(T& record, std::string_view text, JsonFallbacks& fallbacks) {
  Json json;
  if (JsonReadResult parsed = detail::ParseJson(text, json); !parsed) return parsed;
  detail::JsonPath document;
  document.fallbacks = &fallbacks;
  return detail::ReadRecord(record, json, document);
}

template <JsonRecordType T>
std::optional<T> TryParse(std::string_view text) {
  T record{};
  if (!FromJsonText(record, text)) return std::nullopt;
  return record;
}

}  // namespace engine

/// Declares a record's stored fields, in order; put it in the public section:
///   struct Base { int level = 0; TOVAN_RECORD(Base, level) };
/// A field stored under another name (one that is not a C++ identifier) is written as a pair:
///   struct Odds { float common = 0; TOVAN_RECORD(Odds, (common, "drop-rate"), ...) };
#define TOVAN_RECORD(Self, ...) TOVAN_RECORD_DECLARE(Self, , __VA_ARGS__)

/// Declares a derived record's own stored fields; the base's fields come first:
///   struct Player : Base { std::string name; TOVAN_RECORD_DERIVED(Player, Base, name) };
#define TOVAN_RECORD_DERIVED(Self, Base, ...) TOVAN_RECORD_DECLARE(Self, Base::VisitRecordFields(visitor);, __VA_ARGS__)

// The machinery behind the two declarations: one visitor call per entry, a pair entry naming its stored name.
#define TOVAN_RECORD_DECLARE(Self, visitBase, ...)               \
  using RecordSelf = Self;                                       \
  template <class RecordVisitor>                                 \
  static void VisitRecordFields(RecordVisitor& visitor) {        \
    visitBase TOVAN_FOR_EACH(TOVAN_RECORD_ENTRY, ~, __VA_ARGS__) \
  }

#define TOVAN_RECORD_ENTRY(unused, entry) TOVAN_RECORD_CAT(TOVAN_RECORD_ENTRY_, TOVAN_RECORD_IS_PAIR(entry))(entry)
#define TOVAN_RECORD_ENTRY_0(member) visitor.template Add<&RecordSelf::member>(#member);
#define TOVAN_RECORD_ENTRY_1(pair) TOVAN_RECORD_NAMED pair
#define TOVAN_RECORD_NAMED(member, storedName) visitor.template Add<&RecordSelf::member>(storedName);

// 1 for a parenthesised entry, 0 for a plain member name.
#define TOVAN_RECORD_IS_PAIR(entry) TOVAN_RECORD_SECOND(TOVAN_RECORD_PROBE entry, 0, ~)
#define TOVAN_RECORD_PROBE(...) ~, 1
#define TOVAN_RECORD_SECOND(...) TOVAN_RECORD_SECOND_I(__VA_ARGS__)
#define TOVAN_RECORD_SECOND_I(first, second, ...) second
#define TOVAN_RECORD_CAT(a, b) TOVAN_RECORD_CAT_I(a, b)
#define TOVAN_RECORD_CAT_I(a, b) a##b
