#include "export/run_export.h"

#include <sched.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <system_error>

#include "core/system/termination_signals.h"
#include "export/encoder_profile.h"
#include "export/export_progress.h"
#include "export/export_tap.h"
#include "export/video_file_writer.h"
#include "headless/run_headless.h"

namespace glimmer {
namespace {

// Without --until the show decides; a show that never comes round again stops here.
constexpr double LongestShowSeconds = 3600;

// The cores this process may run on (taskset and cgroups limit them), for the encoders' threads.
int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

// A name beside the final one, so the last step is a rename within one file system.
std::filesystem::path temporaryNameFor(const std::filesystem::path& output) {
  std::random_device random;
  std::string name(1, '.');
  name.append(output.filename().string()).append(1, '.');
  name.append(std::to_string(random())).append(std::to_string(random())).append(".part");
  return output.parent_path() / name;
}

// Removes the temporary file unless the export completed and renamed it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    std::error_code ignored;
    if (!kept_) std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void renameTo(const std::filesystem::path& final) {
    std::filesystem::rename(path_, final);
    kept_ = true;
  }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

HeadlessOptions headlessOptionsFor(const ExportOptions& options) {
  HeadlessOptions headless;
  headless.size = options.size;
  headless.untilSeconds = options.untilSeconds.value_or(LongestShowSeconds);
  headless.seed = options.seed;
  headless.roleArguments = options.roleArguments;
  return headless;
}

void checkOutputFolder(const std::filesystem::path& output) {
  const auto folder =
      output.parent_path().empty() ? std::filesystem::path(".") : output.parent_path();
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error("cannot write " + output.string() + ": the folder " + folder.string() +
                             " does not exist");
}

}  // namespace

int runExport(const ExportOptions& options, const std::string& programPath,
              const TerminationSignals* signals, std::ostream& messages, bool terminal) {
  const EncoderProfile profile =
      chooseEncoderProfile(options.output, options.fps, usableCores(), gstElementPresent);
  checkOutputFolder(options.output);
  TemporaryFile temporary(temporaryNameFor(options.output));
  const auto untilMs = options.untilSeconds
                           ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(
                                 std::llround(*options.untilSeconds * 1000)))
                           : std::nullopt;
  std::uint64_t lengthMs = 0;
  {
    VideoFileWriter writer(temporary.path(), options.size.width, options.size.height, options.fps,
                           profile);
    ExportProgress progress(messages, terminal, untilMs);
    ExportTap tap(writer, options.fps, untilMs, progress);
    const int status = runHeadless(headlessOptionsFor(options), programPath, signals, &tap);
    tap.rethrowFailure();
    if (signals != nullptr && TerminationSignals::received() != 0) {
      if (terminal) messages << '\n';
      messages << "glimmer: export stopped; " << options.output.string() << " was not written\n";
      return 1;
    }
    if (status != 0) {
      messages << "glimmer: the saver did not start; " << options.output.string()
               << " was not written\n";
      return status;
    }
    lengthMs = tap.lengthMs();
    if (lengthMs == 0)
      throw std::runtime_error("the show of this saver ends at once: give --until SECONDS");
    writer.finish();
  }
  temporary.renameTo(options.output);
  messages << "glimmer: wrote " << options.output.string() << " ("
           << static_cast<double>(lengthMs) / 1000.0 << " s, " << options.size.width << 'x'
           << options.size.height << ", " << options.fps << " fps, "
           << std::filesystem::file_size(options.output) << " bytes)\n";
  return 0;
}

}  // namespace glimmer
