#include "core/app/failure_report.h"

#include <new>
#include <stdexcept>

namespace glimmer {

FailureReport reportForFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return {"Not enough memory.", "glimmer: out of memory"};
  } catch (const std::runtime_error& error) {
    return {error.what(), std::string("glimmer: ") + error.what()};
  } catch (const std::exception& error) {
    return {std::nullopt, std::string("glimmer: internal error: ") + error.what()};
  } catch (...) {
    return {std::nullopt, "glimmer: internal error of an unknown kind"};
  }
}

}  // namespace glimmer
