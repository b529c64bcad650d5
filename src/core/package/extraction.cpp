#include "core/package/extraction.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/package/damaged_package.h"
#include "core/package/read_only_file.h"

namespace glimmer {
namespace {

// A failure to write is reported under the target's name: the temporary name means nothing to
// whoever asked for the file.
[[noreturn]] void throwCannotWrite(const std::filesystem::path& target) {
  throw std::system_error(errno, std::generic_category(), "cannot write " + target.string());
}

// A file created under a temporary name beside the target; renamed into place on commit,
// removed otherwise.
class PendingFile {
 public:
  explicit PendingFile(const std::filesystem::path& target) : target_(target) {
    std::string pattern = target.string() + ".part-XXXXXX";
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) throwCannotWrite(target_);
    temporary_ = pattern;
  }
  ~PendingFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!committed_) ::unlink(temporary_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void write(const std::uint8_t* data, std::size_t count) {
    while (count > 0) {
      const ssize_t written = ::write(descriptor_, data, count);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) throwCannotWrite(target_);
      if (written == 0)
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                "cannot write " + target_.string());
      data += written;
      count -= static_cast<std::size_t>(written);
    }
  }

  void commit() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
      throwCannotWrite(target_);
    }
    committed_ = true;
  }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  bool committed_ = false;
};

void copyAsIs(const ExtractionRequest& request) {
  const ReadOnlyFile source(request.source);
  if (request.position < 0 || request.position > source.size()) {
    throw DamagedPackage("position outside the file");
  }
  // Zero means "to the end of the file", counted from the position.
  const std::int64_t count =
      request.dataSize == 0 ? source.size() - request.position : request.dataSize;
  if (count < 0 || count > source.size() - request.position) {
    throw DamagedPackage("data runs past the end of the file");
  }
  PendingFile target(request.target);
  std::vector<std::uint8_t> buffer(
      static_cast<std::size_t>(std::min<std::int64_t>(count, ExtractionChunkSize)));
  for (std::int64_t done = 0; done < count;) {
    const auto chunk =
        static_cast<std::size_t>(std::min<std::int64_t>(count - done, ExtractionChunkSize));
    source.readInto(request.position + done, std::span(buffer).first(chunk));
    target.write(buffer.data(), chunk);
    done += static_cast<std::int64_t>(chunk);
  }
  target.commit();
}

class Inflater {
 public:
  Inflater() {
    if (inflateInit(&stream_) != Z_OK) throw std::runtime_error("inflateInit failed");
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  z_stream& stream() { return stream_; }

 private:
  z_stream stream_{};
};

// Inflates chunk by chunk so that memory stays bounded whatever the sizes claim. The stream may
// end before dataSize bytes (the file is then shorter); it is cut at dataSize bytes; a damaged or
// truncated stream writes nothing.
void inflatePacked(const ExtractionRequest& request) {
  const ReadOnlyFile source(request.source);
  if (request.storedSize < 0 || request.dataSize < 0 || request.position < 0 ||
      request.position > source.size() || request.storedSize > source.size() - request.position) {
    throw DamagedPackage("packed data lies outside the file");
  }
  PendingFile target(request.target);
  Inflater inflater;
  z_stream& stream = inflater.stream();
  std::vector<std::uint8_t> input(ExtractionChunkSize);
  std::vector<std::uint8_t> output(ExtractionChunkSize);
  std::int64_t consumed = 0;
  std::int64_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END && produced < request.dataSize) {
    if (stream.avail_in == 0) {
      const auto chunk = static_cast<std::size_t>(
          std::min<std::int64_t>(request.storedSize - consumed, ExtractionChunkSize));
      if (chunk == 0) throw DamagedPackage("packed stream is truncated");
      source.readInto(request.position + consumed, std::span(input).first(chunk));
      consumed += static_cast<std::int64_t>(chunk);
      stream.next_in = input.data();
      stream.avail_in = static_cast<uInt>(chunk);
    }
    const auto room = static_cast<std::size_t>(
        std::min<std::int64_t>(request.dataSize - produced, ExtractionChunkSize));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      throw DamagedPackage("packed stream is damaged");
    }
    const std::size_t got = room - stream.avail_out;
    if (status == Z_BUF_ERROR && got == 0 && stream.avail_in != 0) {
      throw DamagedPackage("packed stream makes no progress");
    }
    target.write(output.data(), got);
    produced += static_cast<std::int64_t>(got);
  }
  target.commit();
}

}  // namespace

void extractEmbeddedFileOrThrow(const ExtractionRequest& request) {
  try {
    if (request.packed) {
      inflatePacked(request);
    } else {
      copyAsIs(request);
    }
  } catch (...) {
    // A failed extraction leaves no target, never a stale one from an earlier run.
    ::unlink(request.target.c_str());
    throw;
  }
}

bool ExtractEmbeddedFile(const ExtractionRequest& request) noexcept {
  try {
    extractEmbeddedFileOrThrow(request);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace glimmer
