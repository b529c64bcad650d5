// Package texts read in the system's code page: on Windows with the Western code page, and on
// every other system, exactly as Windows-1252.
#include "core/system/package_text.h"

#include <gtest/gtest.h>

#include "core/text/codepage1252.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glimmer {
namespace {

bool systemReadsWindows1252() {
#ifdef _WIN32
  return ::GetACP() == 1252;
#else
  return true;
#endif
}

TEST(PackageText, EveryByteReadsAsWindows1252) {
  if (!systemReadsWindows1252()) GTEST_SKIP() << "the system's code page is not Windows-1252";
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    EXPECT_EQ(decodePackageText(byte), decodeWindows1252(byte)) << "byte " << value;
  }
  std::string all;
  for (int value = 255; value >= 0; --value) all.push_back(static_cast<char>(value));
  EXPECT_EQ(decodePackageText(all), decodeWindows1252(all));
  EXPECT_EQ(decodePackageText(""), "");
  EXPECT_EQ(decodePackageText("Caf\xE9 \x80"), "Caf\u00E9 \u20AC");
}

}  // namespace
}  // namespace glimmer
