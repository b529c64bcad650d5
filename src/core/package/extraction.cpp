#include "core/package/extraction.h"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/package/damaged_package.h"
#include "core/package/room_for_file.h"
#include "core/package/temp_folder_trouble.h"
#include "core/system/pending_file.h"
#include "core/system/read_only_file.h"

namespace glimmer {
namespace {

// The target in the temporary folder. Its failures (no room for the file, the folder full or not
// writable) are the folder's, not the package's: they are noted for the user on the way out.
class TargetFile {
 public:
  TargetFile(const std::filesystem::path& target, std::uint64_t bytes) : target_(target) {
    noting([&] {
      room_ = requireRoomFor(target, bytes);
      file_.emplace(target);
    });
  }
  void write(std::span<const std::uint8_t> bytes) {
    noting([&] {
      written_ += bytes.size();
      if (room_ && written_ > *room_) throw outgrewRoom(target_, *room_);
      file_->write(bytes);
    });
  }
  void commit() {
    noting([&] { file_->commit(); });
  }

 private:
  template <typename Step>
  static void noting(Step step) {
    try {
      step();
    } catch (const NoRoomForFile& error) {
      TempFolderTrouble::note(error.what());
      throw;
    } catch (const std::system_error& error) {
      TempFolderTrouble::note(error.what());
      throw;
    }
  }

  std::filesystem::path target_;
  std::optional<std::uint64_t> room_;
  std::uint64_t written_ = 0;
  std::optional<PendingFile> file_;
};

void stopIfAsked(const ExtractionRequest& request) {
  if (request.stop != nullptr && request.stop->load())
    throw std::runtime_error("extraction stopped");
}

// Where the data of an embedded file goes: told the most it can be once its place in the file is
// checked, then given the data piece by piece.
struct EmbeddedDataTarget {
  std::function<void(std::uint64_t)> expect = [](std::uint64_t) {};
  EmbeddedDataSink take;
};

void copyAsIs(const ExtractionRequest& request, const EmbeddedDataTarget& target) {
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
  target.expect(static_cast<std::uint64_t>(count));
  std::vector<std::uint8_t> buffer(
      static_cast<std::size_t>(std::min<std::int64_t>(count, ExtractionChunkSize)));
  for (std::int64_t done = 0; done < count;) {
    const auto chunk =
        static_cast<std::size_t>(std::min<std::int64_t>(count - done, ExtractionChunkSize));
    stopIfAsked(request);
    source.readInto(request.position + done, std::span(buffer).first(chunk));
    target.take(std::span(buffer).first(chunk));
    done += static_cast<std::int64_t>(chunk);
  }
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
void inflatePacked(const ExtractionRequest& request, const EmbeddedDataTarget& target) {
  const ReadOnlyFile source(request.source);
  if (request.storedSize < 0 || request.dataSize < 0 || request.position < 0 ||
      request.position > source.size() || request.storedSize > source.size() - request.position) {
    throw DamagedPackage("packed data lies outside the file");
  }
  // The size the package claims is the most that is written; what the stream can hold of it
  // must fit before a byte is.
  target.expect(std::min(static_cast<std::uint64_t>(request.dataSize),
                         mostInflatedSize(static_cast<std::uint64_t>(request.storedSize))));
  Inflater inflater;
  z_stream& stream = inflater.stream();
  std::vector<std::uint8_t> input(ExtractionChunkSize);
  std::vector<std::uint8_t> output(ExtractionChunkSize);
  std::int64_t consumed = 0;
  std::int64_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END && produced < request.dataSize) {
    stopIfAsked(request);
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
    target.take(std::span(output).first(got));
    produced += static_cast<std::int64_t>(got);
  }
}

void readEmbeddedData(const ExtractionRequest& request, const EmbeddedDataTarget& target) {
  if (request.packed) {
    inflatePacked(request, target);
  } else {
    copyAsIs(request, target);
  }
}

}  // namespace

void readEmbeddedData(const ExtractionRequest& request, const EmbeddedDataSink& sink) {
  readEmbeddedData(request, EmbeddedDataTarget{.take = sink});
}

void extractEmbeddedFileOrThrow(const ExtractionRequest& request) {
  try {
    // The file is made only once the data's place is checked and its size is known to fit.
    std::optional<TargetFile> file;
    readEmbeddedData(
        request, EmbeddedDataTarget{
                     .expect = [&](std::uint64_t bytes) { file.emplace(request.target, bytes); },
                     .take = [&](std::span<const std::uint8_t> piece) { file->write(piece); }});
    file->commit();
  } catch (...) {
    // A failed extraction leaves no target, never a stale one from an earlier run.
    removeFileQuietly(request.target);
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
