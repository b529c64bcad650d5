// A saver file that is a pipe, a device or a folder is refused at once as a damaged package:
// opening a pipe that has no writer must not block the reader.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <functional>
#include <future>

#include "core/package/damaged_package.h"
#include "core/package/extraction.h"
#include "core/package/package_reader.h"
#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

struct SpecialFile {
  const char* name;
  std::function<std::filesystem::path(const ScratchDir&)> make;
};

#ifdef _WIN32
// A named pipe that waits for a client for the life of the test program; opening it must not wait
// for anything.
std::filesystem::path waitingPipe() {
  static const std::wstring name =
      L"\\\\.\\pipe\\glimmer-test-" + std::to_wstring(::GetCurrentProcessId());
  static const HANDLE server =
      ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                         PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
  if (server == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateNamedPipe failed");
  return name;
}

const SpecialFile kSpecialFiles[] = {
    {"Pipe", [](const ScratchDir&) { return waitingPipe(); }},
    {"Folder", [](const ScratchDir& dir) { return dir.path(); }},
    {"NullDevice", [](const ScratchDir&) { return std::filesystem::path("NUL"); }},
};

// A reader blocked on a Windows pipe or device has no writer to set it free: the test reports it
// and waits.
void unblock(const std::filesystem::path&) {}
#else
const SpecialFile kSpecialFiles[] = {
    {"Pipe",
     [](const ScratchDir& dir) {
       const auto path = dir / "saver.scr";
       if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
       return path;
     }},
    {"Folder", [](const ScratchDir& dir) { return dir.path(); }},
    {"NullDevice", [](const ScratchDir&) { return std::filesystem::path("/dev/null"); }},
    {"ZeroDevice", [](const ScratchDir&) { return std::filesystem::path("/dev/zero"); }},
};

// A writer opened on a pipe sets a reader blocked in open() free again.
void unblock(const std::filesystem::path& path) {
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
}
#endif

class NonRegularSaverFileTest : public ::testing::TestWithParam<SpecialFile> {
 protected:
  // Runs the reader on its own thread. Should it block in open(), it is set free again, so a
  // faulty reader fails this test instead of hanging the whole program.
  template <class Reader>
  auto runGuarded(Reader reader) {
    auto result = std::async(std::launch::async, reader);
    if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      unblock(path_);
      result.wait();
      ADD_FAILURE() << "reading " << path_ << " blocked";
    }
    return result.get();
  }

  ScratchDir dir_;
  std::filesystem::path path_ = GetParam().make(dir_);
};

TEST_P(NonRegularSaverFileTest, EveryReaderRefusesItAsDamaged) {
  for (const auto form : {PackageReadForm::Slideshow, PackageReadForm::Configuration}) {
    EXPECT_TRUE(runGuarded([&] {
      try {
        readSaverPackage(path_, form);
        return false;
      } catch (const DamagedPackage&) {
        return true;
      }
    }));
  }
  EXPECT_TRUE(runGuarded([&] {
    try {
      readTrailerThrough(path_, PackageBlock::Preview);
      return false;
    } catch (const DamagedPackage&) {
      return true;
    }
  }));
}

TEST_P(NonRegularSaverFileTest, ExtractionFromItWritesNothing) {
  ScratchDir out;
  for (const bool packed : {false, true}) {
    const ExtractionRequest request{path_, out / "target.bin", packed, 100, 100, 0};
    EXPECT_FALSE(runGuarded([&] { return ExtractEmbeddedFile(request); })) << packed;
    EXPECT_FALSE(std::filesystem::exists(request.target));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularSaverFileTest, ::testing::ValuesIn(kSpecialFiles),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace glimmer::test
