// RxExtensions: a reactive operation that loads a picture through the engine's texture request.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/Texture.h"
#include "platform/rx/Observable.h"

namespace tovan::RxExtensions {

/// Starts the request for `url` when subscribed and checks once a frame whether it is done (a disposed
/// subscription stops checking); then the texture and completion, or an error whose message is the request's.
rx::Observable<std::shared_ptr<const engine::Texture>> GetWwwTexture2D(std::string url);

}  // namespace tovan::RxExtensions
