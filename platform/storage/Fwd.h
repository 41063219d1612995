// Fwd: forward declarations of the storage types, for headers that only pass them around.
#pragma once

namespace engine {

class PlayerPrefs;
class Files;
class JsonReadResult;
template <class T>
class RecordField;

}  // namespace engine
