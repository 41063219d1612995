// AspectRecords: the one rule every per-aspect record list follows: the record nearest to the device's aspect
// (width / height) wins, the earlier one on a tie; with a tolerance, a farther record counts as none.
#pragma once

#include <vector>

#include "platform/math/Mathf.h"

namespace tovan {

/// The main camera's pixel width over its height; the screen's without a main camera.
float MainCameraAspect();

/// The record nearest to `aspect`; none for an empty list.
template <class Record>
const Record* NearestRecord(const std::vector<Record>& records, float aspect) {
  const Record* nearest = nullptr;
  for (const Record& record : records) {
    if (!nearest || engine::Mathf::Abs(record.aspect - aspect) < engine::Mathf::Abs(nearest->aspect - aspect))
      nearest = &record;
  }
  return nearest;
}

template <class Record>
Record* NearestRecord(std::vector<Record>& records, float aspect) {
  return const_cast<Record*>(NearestRecord(static_cast<const std::vector<Record>&>(records), aspect));
}

/// The nearest record when it lies strictly within `epsilon` of `aspect`, else none.
template <class Record>
Record* NearestRecordWithin(std::vector<Record>& records, float aspect, float epsilon) {
  Record* nearest = NearestRecord(records, aspect);
  return nearest && engine::Mathf::Abs(aspect - nearest->aspect) < epsilon ? nearest : nullptr;
}

/// The record within 0.001 of `aspect` (the editor aids' test), or a new one with that aspect at the end.
template <class Record>
Record& RecordForAspect(std::vector<Record>& records, float aspect) {
  if (Record* record = NearestRecordWithin(records, aspect, 0.001f)) return *record;
  Record& added = records.emplace_back();
  added.aspect = aspect;
  return added;
}

}  // namespace tovan
