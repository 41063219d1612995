// RxExtensions: the texture request as a stream.
#include "animation/base/RxExtensions.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/render/TextureRequest.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan::RxExtensions {

// Turns a polled texture request into a stream: each subscription starts its own request, waits
// for the first frame on which it is done and then passes on one outcome.
rx::Observable<std::shared_ptr<const engine::Texture>> GetWwwTexture2D(std::string url) {
  using Picture = std::shared_ptr<const engine::Texture>;
  return rx::Observable<Picture>::Create([url](const rx::Observer<Picture>& down) {
    std::shared_ptr<engine::TextureRequest> request = engine::TextureRequest::Get(url);
    // Both lambdas share ownership of the request, which keeps it alive while the polling runs.
    return rx::EveryUpdate().First([request](long) { return request->isDone(); }).Subscribe([request, down](long) {
      if (!request->error().empty()) {
        down.OnError(std::make_exception_ptr(std::runtime_error(request->error())));
        // Leaving here keeps an error from being followed by a value or a completion.
        return;
      }
      down.OnNext(request->texture());
      down.OnCompleted();
    });
  });
}

}  // namespace tovan::RxExtensions
