#include "core/app/run_and_wait.h"

#include <system_error>

#include "core/text/utf8_path.h"

namespace glimmer {
namespace {

// Characters, not bytes: a UTF-8 continuation byte adds none.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

std::string tooLongText() {
  return std::make_error_code(std::errc::filename_too_long).message();
}

}  // namespace

std::size_t commandLineLength(const RunRequest& request) {
  std::size_t length = characterCount(utf8FromPath(request.program));
  for (const std::string& argument : request.arguments) length += 1 + characterCount(argument);
  return length;
}

int RunAndWait(const RunRequest& request, MessageBoxes& messages, std::string_view title) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  std::string reason;
  if (error)
    reason = error.message();
  else if (commandLineLength(request) > RunTextLimit ||
           characterCount(utf8FromPath(folder)) > RunTextLimit)
    reason = tooLongText();
  else {
    try {
      return runProcessAndWait({request.program, request.arguments, folder, request.show});
    } catch (const ProcessStartError& failure) {
      reason = failure.what();
    }
  }
  messages.showError(title, reason);
  return -1;
}

}  // namespace glimmer
