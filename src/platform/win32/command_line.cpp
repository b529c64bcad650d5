#include "platform/win32/command_line.h"

#include "platform/win32/wide_text.h"

namespace glimmer {

std::wstring quotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they
    // are.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  // The closing quote follows: the trailing backslashes must not escape it.
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::wstring commandLineFor(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments) {
  // The program's name is split off by its quotes alone, without backslash rules.
  std::wstring line = L"\"" + program.wstring() + L"\"";
  for (const std::string& argument : arguments)
    line += L" " + quotedArgument(wideFromUtf8(argument));
  return line;
}

}  // namespace glimmer
