#include "core/package/temp_folder.h"

#include <gtest/gtest.h>

#include "core/package/temp_names.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

struct NameCase {
  const char* prefix;
  std::string extension;
  const char* expected;
};

class SafeTempNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeTempNameTest, StaysOnePlainNameInsideTheFolder) {
  const auto& c = GetParam();
  const std::string name = safeTempFileName(c.prefix, c.extension);
  EXPECT_EQ(name, c.expected);
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(name.find(".."), std::string::npos);
}

const NameCase kNames[] = {
    {"SSIMG", ".JPG", "SSIMG.JPG"},
    {"SSIMG", ".MPEG", "SSIMG.MPEG"},
    {"SSSnd", ".wav", "SSSnd.wav"},
    {"SSIMG", "", "SSIMG"},
    {"SSIMG", "/../x", "SSIMG_.__x"},
    {"SSIMG", "..\\..", "SSIMG.__._"},
    {"SSIMG", ".J\x01G", "SSIMG.J_G"},
    {"SSIMG", std::string(".\0G", 3), "SSIMG._G"},
    {"SSIMG", ".J:G", "SSIMG.J_G"},
    {"SSIMG", ".\xE9", "SSIMG._"},
    {"", "..", "._"},
    {"", ".", "_."},
    {"", "", "_"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SafeTempNameTest, ::testing::ValuesIn(kNames));

TEST(WindowsTempFolder, TempBesideHistoryWhenItExists) {
  WindowsTempFolderFacilities facilities;
  facilities.versionCode = 6;
  facilities.historyFolder = [] { return std::string("C:\\Users\\u\\Local Settings\\History"); };
  facilities.isDirectory = [](const std::string& path) {
    return path == "C:\\Users\\u\\Local Settings\\Temp";
  };
  facilities.systemTempPath = [] { return std::string("C:\\Windows\\Temp\\"); };
  EXPECT_EQ(windowsTempFolder(facilities), "C:\\Users\\u\\Local Settings\\Temp\\");

  facilities.isDirectory = [](const std::string&) { return false; };
  EXPECT_EQ(windowsTempFolder(facilities), "C:\\Windows\\Temp\\");

  facilities.isDirectory = [](const std::string&) { return true; };
  facilities.versionCode = 3;  // older systems have no History rule
  EXPECT_EQ(windowsTempFolder(facilities), "C:\\Windows\\Temp\\");

  facilities.systemTempPath = [] { return std::string("C:\\Temp"); };
  EXPECT_EQ(windowsTempFolder(facilities), "C:\\Temp\\");
}

}  // namespace
}  // namespace glimmer::test
