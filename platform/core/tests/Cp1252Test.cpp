#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"

using namespace pl;

namespace {
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("plcore_") + std::to_string(::getpid()) + "_" + name);
}
}  // namespace

TEST(Cp1252, BothWays) {
  struct Case { std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"Ação", "A\xE7\xE3o"},
      {"€ – “x” ™", "\x80 \x96 \x93x\x94 \x99"},
      {"Œuvre Šš", "\x8Cuvre \x8A\x9A"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
  // Characters the code page lacks become '?'; decomposed accents are joined.
  EXPECT_EQ(Utf8ToCp1252("Ж✓😀"), "???");
  EXPECT_EQ(Utf8ToCp1252("Joa\xCC\x83o"), "Jo\xE3o");
}

TEST(Cp1252, StreamWritesOneBytePerCharacterWithoutBom) {
  const auto path = TempFile("stream.txt");
  {
    TnFileStreamNotUnicode f(path.string(), fmCreate);
    const std::string rec = "Ação" + std::string(236, ' ') + "\r\n";
    f.WriteBuffer(rec, 242);
    f.WriteBuffer("Índio!", 5);
    EXPECT_THROW(f.WriteBuffer("ab", 3), Exception);
    f.Close();
  }
  const std::string bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), 247u);
  EXPECT_EQ(bytes.substr(0, 4), "A\xE7\xE3o");
  EXPECT_EQ(bytes.substr(240, 7), "\r\n\xCDndio");
  {
    // fmCreate replaces an existing file.
    TnFileStreamNotUnicode f(path.string(), fmCreate);
    f.Write("x");
  }
  EXPECT_EQ(ReadBytes(path), "x");
  {
    TnFileStreamNotUnicode f(path.string(), fmOpenRead);
    EXPECT_EQ(f.ReadToEnd(), "x");
  }
  std::filesystem::remove(path);
}

TEST(Cp1252, StreamThatCannotBeCreatedRaises) {
  try {
    TnFileStreamNotUnicode f("/nonexistent-dir/x.txt", fmCreate);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/x.txt"), std::string::npos);
  }
}

// Runs of plain ASCII around converted characters: a combining mark joins the
// last letter of the run before it, a mark that joins nothing becomes a '?',
// and a stray byte between runs keeps its place.
TEST(Cp1252, AsciiRunsBesideConvertedCharacters) {
  struct Case { std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"", ""},
      {"a", "a"},
      {"\xCC\x83", "?"},
      {"n\xCC\x83", "\xF1"},
      {"Joa\xCC\x83o Jose\xCC\x81", "Jo\xE3o Jos\xE9"},
      {"ab\xCC\x83" "cd", "ab?cd"},
      {"SEFIP " + std::string(350, '0') + "\r\n", "SEFIP " + std::string(350, '0') + "\r\n"},
      {"xy\xC3\xA7z\xE2\x82\xAC" "w", "xy\xE7z\x80w"},
      {"a\xFF" "b", "a\xFF" "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1252, StreamWritesAsciiAndConvertedTextAlike) {
  const auto path = TempFile("ascii.txt");
  {
    TnFileStreamNotUnicode f(path.string(), fmCreate);
    f.Write("30" + std::string(358, ' '));
    f.Write("\r\n");
    f.Write("Ação");
    f.Close();
  }
  EXPECT_EQ(ReadBytes(path), "30" + std::string(358, ' ') + "\r\nA\xE7\xE3o");
  std::filesystem::remove(path);
}
