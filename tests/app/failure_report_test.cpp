// What a failure caught at an event boundary shows the user and writes to standard error.
#include "core/app/failure_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <typeinfo>

#include "core/platform/media_player.h"

namespace glimmer {
namespace {

std::exception_ptr caught(const std::function<void()>& fail) {
  try {
    fail();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

struct FailureCase {
  const char* name;
  std::function<void()> fail;
  std::optional<std::string> shown;
  std::string logged;
};

TEST(FailureReport, OnlyTheProgramsOwnWordsReachTheUser) {
  const std::function<void()> empty;
  const FailureCase cases[] = {
      {"device text", [] { throw MediaError("The specified device is not open."); },
       "The specified device is not open.", "glimmer: The specified device is not open."},
      {"out of memory", [] { throw std::bad_alloc(); }, "Not enough memory.",
       "glimmer: out of memory"},
      {"empty handler", [&empty] { empty(); }, std::nullopt,
       std::string("glimmer: internal error: ") + std::bad_function_call().what()},
      {"logic error", [] { throw std::out_of_range("vector::_M_range_check"); }, std::nullopt,
       "glimmer: internal error: vector::_M_range_check"},
      {"failed cast", [] { throw std::bad_cast(); }, std::nullopt,
       std::string("glimmer: internal error: ") + std::bad_cast().what()},
      {"not an exception", [] { throw 42; }, std::nullopt,
       "glimmer: internal error of an unknown kind"},
  };
  for (const FailureCase& c : cases) {
    const FailureReport report = reportForFailure(caught(c.fail));
    EXPECT_EQ(report.shown, c.shown) << c.name;
    EXPECT_EQ(report.logged, c.logged) << c.name;
  }
}

}  // namespace
}  // namespace glimmer
