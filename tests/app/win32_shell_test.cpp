// The Windows shell's openers: which links reach ShellExecuteW, and programs started with
// arguments that arrive exactly as given.
#include <gtest/gtest.h>

#ifndef _WIN32

TEST(Win32Shell, OnlyOnWindows) {
  GTEST_SKIP() << "ShellExecuteW and CreateProcessW exist on Windows only; the link check is "
                  "tested by ExitLink";
}

#else

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/win32/command_line.h"
#include "platform/win32/win32_shell.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

// Only what the link check lets through, unchanged, reaches the shell: no file paths, no
// programs, no unchecked forms.
TEST(Win32Shell, OnlyCheckedLinksReachTheShell) {
  const struct {
    std::string url;
    std::optional<std::wstring> handed;
  } cases[] = {
      {"http://example.com/a?b=c", L"http://example.com/a?b=c"},
      {"https://example.com/caf\xE9", L"https://example.com/caf\u00E9"},
      {"mailto:someone@example.com", L"mailto:someone@example.com"},
      {"ftp://example.com/x%20y", L"ftp://example.com/x%20y"},
      {"www.example.com", std::nullopt},  // unchecked form: the check makes it http://
      {"C:\\Windows\\System32\\calc.exe", std::nullopt},
      {"file:///C:/Windows/System32/calc.exe", std::nullopt},
      {"calc", std::nullopt},
      {"\\\\server\\share\\x.exe", std::nullopt},
      {"http://example.com/a b", std::nullopt},  // the check would have encoded the space
      {" http://example.com", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(urlForShellExecute(c.url), c.handed) << c.url;
}

TEST(Win32Shell, ArgumentsAreQuotedByTheCommandLineRules) {
  const struct {
    std::wstring argument;
    std::wstring quoted;
  } cases[] = {
      {L"plain", L"plain"},
      {L"", L"\"\""},
      {L"two words", L"\"two words\""},
      {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
      {L"C:\\dir\\", L"C:\\dir\\"},
      {L"C:\\my dir\\", L"\"C:\\my dir\\\\\""},
      {L"a\\\\\"b", L"\"a\\\\\\\\\\\"b\""},
      {L"tab\there", L"\"tab\there\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedArgument(c.argument), c.quoted) << c.quoted;
}

std::vector<std::string> splitAtNul(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  return parts;
}

// The child reports its arguments as the system and as its C runtime split them; both must be
// the arguments given, whatever quotes, backslashes, spaces and shell characters they hold.
TEST(Win32Shell, AStartedProgramGetsItsArgumentsExactly) {
  ScratchDir dir;
  const auto echoFile = dir / "arguments";
  ::SetEnvironmentVariableW(L"GLIMMER_ECHO_FILE", echoFile.c_str());
  const std::vector<std::string> arguments = {
      "--file",
      "C:\\Saver Files\\My \"best\" saver.scr",
      "",
      "trailing\\",
      "spaced trailing\\\\",
      "a\\\\\"b",
      "x & echo unsafe > y | z %PATH% ^",
      "caf\u00E9 \u20AC \u4E2D",
      "tab\tand\nline",
  };
  const auto program =
      std::filesystem::absolute(std::filesystem::path(GLIMMER_ECHO_ARGUMENTS_EXE)).make_preferred();
  Win32Shell().startProgram(program, arguments);
  // The program runs on its own; its report appears whole once it is done.
  for (int tries = 0; tries < 600 && !std::filesystem::exists(echoFile); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::SetEnvironmentVariableW(L"GLIMMER_ECHO_FILE", nullptr);
  ASSERT_TRUE(std::filesystem::exists(echoFile)) << "the program did not start";
  std::ifstream in(echoFile, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto splits = report.find('\x01');
  ASSERT_NE(splits, std::string::npos);
  EXPECT_EQ(splitAtNul(report.substr(0, splits)), arguments) << "CommandLineToArgvW";
  EXPECT_EQ(splitAtNul(report.substr(splits + 1)), arguments) << "C runtime";
}

}  // namespace
}  // namespace glimmer::test

#endif
