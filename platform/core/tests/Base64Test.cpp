// Base64 back to bytes: only the alphabet with its padding at the end; what
// the encoder writes comes back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Base64.h"

namespace {

TEST(Base64, TextsThatAreNotBase64AreRefused) {
  for (const std::string& t :
       {std::string(), std::string("YQ="), std::string("YQ==YQ=="), std::string("===="), std::string("Y==="),
        std::string("YQ=A"), std::string("YQ==\n"), std::string("YQ-_"), std::string("YQ\0=", 4),
        std::string("Y Q="), std::string("YWJj===="), std::string("=YWJ")}) {
    std::vector<unsigned char> b;
    EXPECT_FALSE(pl::DeBase64(t, b)) << "\"" << t << "\"";
  }
}

TEST(Base64, WhatTheEncoderWritesComesBack) {
  for (const std::string& s : {std::string("a"), std::string("ab"), std::string("abc"),
                               std::string("\0\xff\x10 z", 5), std::string(1000, '\x7f')}) {
    const std::string t = pl::Base64(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    std::vector<unsigned char> b;
    ASSERT_TRUE(pl::DeBase64(t, b)) << t;
    EXPECT_EQ(std::string(b.begin(), b.end()), s) << t;
  }
}

}  // namespace
