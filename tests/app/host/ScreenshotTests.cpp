// The PNG encoder: a file any reader takes: signature, header, checksummed chunks and a compressed zlib stream that
// holds the rows exactly.
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

#include <gtest/gtest.h>

#include "app/host/Screenshot.h"

namespace tovan::host {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Chunk {
  std::string type;
  std::string data;
  std::uint32_t crc;
};

std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = BigEndian(png, at);
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length), BigEndian(png, at + 8 + length)});
    at += 12 + length;
  }
  return chunks;
}

/// The raw bytes of a zlib stream of at most `size` bytes, read back by zlib; fails the test on a damaged stream.
std::string Inflate(const std::string& zlib, std::size_t size) {
  std::string raw(size, '\0');
  uLongf length = size;
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &length, reinterpret_cast<const Bytef*>(zlib.data()),
                       static_cast<uLong>(zlib.size())),
            Z_OK);
  raw.resize(length);
  return raw;
}

TEST(EncodePng, OnePixelMatchesKnownChecksums) {
  const std::vector<std::uint8_t> pixel = {1, 2, 3};
  std::string png = EncodePng(1, 1, pixel);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[0].data, std::string("\0\0\0\1\0\0\0\1\x08\x02\0\0\0", 13));
  // Checksums from an independent implementation (zlib's crc32 and adler32) of the same bytes.
  EXPECT_EQ(chunks[0].crc, 0x907753DEu);
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(Inflate(chunks[1].data, 4), std::string("\0\1\2\3", 4));
  EXPECT_EQ(BigEndian(chunks[1].data, chunks[1].data.size() - 4), 0x000E0007u);
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_EQ(chunks[2].crc, 0xAE426082u);
}

TEST(EncodePng, LargePicturesKeepEveryRow) {
  const int width = 300, height = 100;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 300);
  std::vector<Chunk> chunks = Chunks(EncodePng(width, height, rgb));
  ASSERT_EQ(chunks.size(), 3u);
  // zlib's adler32 of the same rows.
  EXPECT_EQ(BigEndian(chunks[1].data, chunks[1].data.size() - 4), 0xE16220E2u);
  EXPECT_EQ(BigEndian(chunks[0].data, 0), 300u);
  EXPECT_EQ(BigEndian(chunks[0].data, 4), 100u);
  std::string raw = Inflate(chunks[1].data, static_cast<std::size_t>(height) * (width * 3 + 1));
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(height) * (width * 3 + 1));
  for (int row = 0; row < height; ++row) {
    std::size_t at = static_cast<std::size_t>(row) * (width * 3 + 1);
    ASSERT_EQ(raw[at], '\0') << "row " << row << " has a filter";
    ASSERT_EQ(0, raw.compare(at + 1, width * 3, reinterpret_cast<const char*>(rgb.data()) + row * width * 3, width * 3))
        << "row " << row;
  }
}

TEST(EncodePng, AWindowOfFlatColoursTakesAFewKilobytes) {
  const int width = 540, height = 960;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 40);
  // A board of lighter boxes over the background, as the window draws.
  for (int row = 200; row < 700; ++row)
    for (int x = 60 + (row / 100) * 20; x < 300; ++x) rgb[(static_cast<std::size_t>(row) * width + x) * 3] = 220;
  std::string png = EncodePng(width, height, rgb);
  EXPECT_LT(png.size(), 10'000u);
  std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(Inflate(chunks[1].data, rgb.size() + height).size(), rgb.size() + height);
}

}  // namespace
}  // namespace tovan::host
