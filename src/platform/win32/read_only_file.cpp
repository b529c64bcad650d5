#include "core/system/read_only_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

#include "core/package/damaged_package.h"
#include "platform/win32/wide_text.h"

namespace glimmer {
namespace {

const char* kindOfFile(DWORD type) {
  if (type == FILE_TYPE_PIPE) return "a pipe";
  if (type == FILE_TYPE_CHAR) return "a device";
  return "a special file";
}

// Others may read, write, rename or delete the file while it is open, as they may on POSIX
// systems: the package is read with positioned reads checked against the size taken at open.
HANDLE openForReading(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw DamagedPackage("it is a folder, not a regular file");
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    throw DamagedPackage("cannot open it: " + systemErrorText(::GetLastError()));
  return handle;
}

// Pipes and devices are refused before any read, as a read from them could block.
std::int64_t sizeOfRegularFile(HANDLE handle) {
  const DWORD type = ::GetFileType(handle);
  if (type != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    throw DamagedPackage(std::string("it is ") + kindOfFile(type) + ", not a regular file");
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle, &size)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    throw DamagedPackage("cannot read it: " + systemErrorText(error));
  }
  return size.QuadPart;
}

HANDLE handleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) {
  const HANDLE handle = openForReading(path);
  size_ = sizeOfRegularFile(handle);
  // The C runtime's descriptor owns the handle from here; closing it closes the handle.
  descriptor_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor_ < 0) {
    ::CloseHandle(handle);
    throw DamagedPackage("cannot read it: no descriptor left");
  }
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::_close(descriptor_);
}

std::vector<std::uint8_t> ReadOnlyFile::readAt(std::int64_t position, std::int64_t count) const {
  if (count < 0 || position < 0 || position > size_ || count > size_ - position) {
    throw DamagedPackage("read outside the file");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  readInto(position, bytes);
  return bytes;
}

void ReadOnlyFile::readInto(std::int64_t position, std::span<std::uint8_t> buffer) const {
  const auto count = static_cast<std::int64_t>(buffer.size());
  if (position < 0 || position > size_ || count > size_ - position) {
    throw DamagedPackage("read outside the file");
  }
  std::size_t done = 0;
  while (done < buffer.size()) {
    const std::uint64_t at = static_cast<std::uint64_t>(position) + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    const std::size_t wanted = std::min<std::size_t>(buffer.size() - done, 1u << 30);
    DWORD got = 0;
    if (!::ReadFile(handleOf(descriptor_), buffer.data() + done, static_cast<DWORD>(wanted), &got,
                    &where) ||
        got == 0) {
      throw DamagedPackage("the file ended early");
    }
    done += got;
  }
}

}  // namespace glimmer
