// Loses memory on purpose: the leak checker must still report it in the environment the
// end-to-end tests run programs in (checks.leaks_still_reported).
#include <cstdio>
#include <cstdlib>

int main() {
  void* volatile lost = std::malloc(64);
  std::printf("%p\n", lost);
  lost = nullptr;
  return 0;
}
