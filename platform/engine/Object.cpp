// Object: identity.
#include "platform/engine/Object.h"

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
