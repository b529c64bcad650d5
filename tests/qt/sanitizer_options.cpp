// AddressSanitizer's defaults for the Qt front end's test program (ignored in other builds).
//
// In the Qt runs, under the load of parallel tests, the leak checker's tracer crashes at exit on
// the dynamic thread-local block of a library unloaded during the run (the block's address is
// garbage), and the web engine frees objects with a size its own allocator does not match. Both
// are in the libraries, not in this code: these tests keep every other address check, and every
// other test program keeps leak checking.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:new_delete_type_mismatch=0";
}
