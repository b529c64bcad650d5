#include <windows.h>

#include <sstream>
#include <stdexcept>

#include "support/program_run.h"
#include "support/test_support.h"

namespace glimmer::test {
namespace {

std::wstring wide(const std::string& text) {
  const int needed =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(needed), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        needed);
  return result;
}

// The command line the C runtime of the child splits back into the same arguments.
std::wstring quoted(const std::wstring& argument) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

std::wstring commandLineOf(const std::vector<std::string>& arguments) {
  std::wstring line;
  for (const auto& argument : arguments)
    line += (line.empty() ? L"" : L" ") + quoted(wide(argument));
  return line;
}

// The parent's environment with the extra variables put in, as the block CreateProcessW takes.
std::wstring environmentBlock(const std::map<std::string, std::string>& extra) {
  std::map<std::wstring, std::wstring> variables;
  wchar_t* own = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
    const std::wstring text(entry);
    const auto split = text.find(L'=', 1);
    if (split != std::wstring::npos) variables[text.substr(0, split)] = text.substr(split + 1);
  }
  ::FreeEnvironmentStringsW(own);
  for (const auto& [name, value] : extra) variables[wide(name)] = wide(value);
  std::wstring block;
  for (const auto& [name, value] : variables) block += name + L"=" + value + L'\0';
  return block + L'\0';
}

HANDLE inheritable(const wchar_t* path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::vector<std::string> ProgramResult::errorLines() const {
  std::vector<std::string> lines;
  std::istringstream in(errorOutput);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         std::chrono::seconds hangGuard) {
  ScratchDir scratch;
  const auto outputFile = scratch / "stdout.txt";
  const auto errorFile = scratch / "stderr.txt";
  const HANDLE input = inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE output = inheritable(outputFile.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE error = inheritable(errorFile.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = error;
  std::wstring commandLine = commandLineOf(arguments);
  std::wstring block = environmentBlock(environment);
  PROCESS_INFORMATION child{};
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                                        nullptr, &startup, &child);
  ::CloseHandle(input);
  ::CloseHandle(output);
  ::CloseHandle(error);
  if (!started) throw std::runtime_error("cannot start " + arguments.at(0));

  ProgramResult result;
  const auto guard = static_cast<DWORD>(std::chrono::milliseconds(hangGuard).count());
  if (::WaitForSingleObject(child.hProcess, guard) != WAIT_OBJECT_0) {
    ::TerminateProcess(child.hProcess, 1);
    ::WaitForSingleObject(child.hProcess, INFINITE);
    result.hungUp = true;
  }
  DWORD status = 0;
  if (!result.hungUp && ::GetExitCodeProcess(child.hProcess, &status))
    result.exitStatus = static_cast<int>(status);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  const auto outputBytes = readFileBytes(outputFile);
  result.output.assign(outputBytes.begin(), outputBytes.end());
  const auto bytes = readFileBytes(errorFile);
  result.errorOutput.assign(bytes.begin(), bytes.end());
  return result;
}

}  // namespace glimmer::test
