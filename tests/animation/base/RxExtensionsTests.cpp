// Loading a picture as a stream: a local path or a file: address gives the picture a frame later; any other
// address, a missing file and a damaged picture give an error, and a network address is refused with a log line.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "animation/base/RxExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/render/TextureRequest.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

// Builds small BMP files in memory, writes them under the persistent data path and loads them back
// as a stream. TwoByTwo gives a whole picture, and the error cases spoil copies of it by cutting
// the end or by overwriting a header field through Put32. Load subscribes, checks that nothing
// arrives inside Subscribe, runs two frames and returns what came. A good address must give a
// picture and a completion, the others an error and neither of those.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  // Lowest byte first, the order BMP headers use: 100000 is 0x000186A0 and is stored as A0 86 01
  // 00.
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

/// A 2 by 2 24-bit BMP, bottom row first: red, green, then blue, white (rows padded to 8 bytes).
std::string TwoByTwo() {
  // The 14-byte file header and the 40-byte info header together, zeroed so that only the fields
  // that matter need to be set.
  std::string bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  // The pixels start right behind the headers, at 14 + 40 = 54.
  Put32(bytes, 10, 54);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 2);
  // A positive height is what makes the format store the bottom row first.
  Put32(bytes, 22, 2);
  bytes[26] = 1;
  bytes[28] = 24;
  const unsigned char rows[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  bytes.append(reinterpret_cast<const char*>(rows), sizeof rows);
  // Written last, once the full length is known: 54 + 16 = 70 bytes.
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  return bytes;
}

class PictureStream : public testkit::EngineFixture {
 protected:
  struct Outcome {
    std::shared_ptr<const engine::Texture> picture;
    std::string error;
    bool completed = false;
  };
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = engine::Files::Combine(engine::Application::persistentDataPath(), name);
    // Reported here, so that a failed write is not taken for a loading error later.
    EXPECT_TRUE(engine::Files::WriteAllText(path, bytes));
    return path;
  }
  Outcome Load(const std::string& url) {
    Outcome outcome;
    rx::Disposable subscription = RxExtensions::GetWwwTexture2D(url).Subscribe(
        [&outcome](const std::shared_ptr<const engine::Texture>& picture) { outcome.picture = picture; },
        [&outcome](std::exception_ptr error) {
          // An exception_ptr gives access to its message only by being thrown again.
          try {
            std::rethrow_exception(error);
          } catch (const std::exception& e) {
            outcome.error = e.what();
          }
        },
        [&outcome] { outcome.completed = true; });
    EXPECT_FALSE(outcome.picture || outcome.completed || !outcome.error.empty()) << "nothing inside Subscribe";
    RunFrames(2);
    // The callbacks hold a reference to the local outcome, so the subscription has to end before
    // this method returns; a later call would write to an object that is gone.
    subscription.Dispose();
    return outcome;
  }
};

TEST_F(PictureStream, ALocalPathOrAFileAddressGivesThePictureAFrameLater) {
  const std::string path = Write("picture.bmp", TwoByTwo());
  // All four spell the same file: in a file address an empty host and localhost both mean this
  // machine.
  for (const std::string& url : {path, "file://" + path, "file:" + path, "file://localhost" + path}) {
    SCOPED_TRACE(url);
    Outcome outcome = Load(url);
    ASSERT_TRUE(outcome.picture) << outcome.error;
    EXPECT_TRUE(outcome.completed);
    ASSERT_EQ(outcome.picture->width(), 2);
    ASSERT_EQ(outcome.picture->height(), 2);
    const auto& pixels = outcome.picture->GetPixels();
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[0], engine::Color(1, 0, 0)) << "bottom left";
    EXPECT_EQ(pixels[1], engine::Color(0, 1, 0));
    EXPECT_EQ(pixels[2], engine::Color(0, 0, 1)) << "top left";
    EXPECT_EQ(pixels[3], engine::Color(1, 1, 1));
  }
}

TEST_F(PictureStream, OtherAddressesMissingFilesAndDamagedPicturesEndInAnError) {
  std::string cut = TwoByTwo();
  // Leaves 67 of the 70 bytes with the header unchanged, so the header promises more pixels than
  // the file holds.
  cut.resize(cut.size() - 3);
  std::string huge = TwoByTwo();
  // Overwrites the width of 2, while the file keeps its few bytes of pixels.
  Put32(huge, 18, 100000);
  // The missing file is looked for beneath an ordinary file used as if it were a directory, so the
  // path cannot exist. The address with a server name is refused because its host is another
  // machine, although it is a file address.
  struct Case {
    std::string url;
    const char* error;
  } cases[] = {
      {"https://example.com/a.bmp", "only local pictures can be loaded here"},
      {"file://server/share/a.bmp", "only local pictures can be loaded here"},
      {Write("missing-dir-sentinel", "") + "/nothing.bmp", "cannot read"},
      {Write("text.bmp", "not a picture at all, but long enough to pass the first length check ..."),
       "not a BMP picture"},
      {Write("cut.bmp", cut), "a BMP picture cut short"},
      {Write("huge.bmp", huge), "a BMP picture of an unusable size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Outcome outcome = Load(c.url);
    EXPECT_FALSE(outcome.picture);
    EXPECT_FALSE(outcome.completed);
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
  }
  EXPECT_EQ(log().Count("TextureRequest refused https://example.com/a.bmp: there is no network, only a local path or "
                        "a file: address"),
            1);
}

}  // namespace
}  // namespace tovan
