// RecordCopy: copies a record's stored fields onto another record of its type, driven by the declaration that gives
// its JSON form, so the copy writes the same text as a read of the source's text would, without the text.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/JsonRecord.h"

namespace engine {

/// Overwrites every stored field of `to` with the one of `from`; fields the record does not store are left as they
/// are. The target's lists and texts keep their buffers, so copying onto a record kept for it allocates nothing
/// once it has held as much. A member type with a JSON form but no copy fails to compile: give it a record table or
/// a `void CopyStoredValue(const M& from, M& to)` found by argument-dependent lookup.
template <JsonRecordType T>
void CopyRecordFields(const T& from, T& to);

namespace detail {

/// A type with its own copy of its stored form, found by ADL, preferred over every rule below (a reactive value
/// sets its value, a map resets what its read resets).
template <class M>
concept HasOwnCopy = requires(const M& from, M& to) {
  CopyStoredValue(from, to);
};

/// Values whose assignment is their read from their own text: numbers, flags, enums and texts, and lists and
/// optionals of them (assigned whole, which reuses the target's buffers).
template <class M>
constexpr bool CopiedByAssignment() {
  if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M> || std::same_as<M, std::string>) {
    return true;
  } else if constexpr (IsVector<M>::value || IsOptional<M>::value) {
    return CopiedByAssignment<typename M::value_type>();
  } else {
    return false;
  }
}

template <class M>
void CopyStoredField(const M& from, M& to) {
  if constexpr (HasOwnCopy<M>) {
    CopyStoredValue(from, to);
  } else if constexpr (JsonRecordType<M>) {
    CopyRecordFields(from, to);
  } else if constexpr (CopiedByAssignment<M>()) {
    to = from;
  } else if constexpr (IsVector<M>::value) {
    // Element by element: elements the target already holds are copied onto, so theirs are kept too.
    to.resize(from.size());
    for (std::size_t index = 0; index < from.size(); ++index) CopyStoredField(from[index], to[index]);
  } else if constexpr (IsOptional<M>::value) {
    if (!from) {
      to.reset();
      return;
    }
    if (!to) to.emplace();
    CopyStoredField(*from, *to);
  } else {
    static_assert(kAlwaysFalse<M>, "no copy for this member type: declare a record table or CopyStoredValue");
  }
}

/// The visitor a record's declaration calls once per stored field, base class first.
template <class T>
class RecordFieldCopier {
 public:
  RecordFieldCopier(const T& from, T& to) : _from(from), _to(to) {}

  template <auto Member>
  void Add(std::string_view) {
    CopyStoredField(_from.*Member, _to.*Member);
  }

 private:
  const T& _from;
  T& _to;
};

}  // namespace detail

template <JsonRecordType T>
void CopyRecordFields(const T& from, T& to) {
  detail::RecordFieldCopier<T> copier(from, to);
  T::VisitRecordFields(copier);
}

}  // namespace engine
