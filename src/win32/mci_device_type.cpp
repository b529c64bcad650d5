/*
 * Finds a device type by comparing a file's upper-cased extension with a fixed table. Only the
 * name counts; the file is not opened.
 */
#include "win32/mci_device_type.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>
#include <utility>

namespace glimmer {
namespace {

// Keys are in upper case with their dot, as the lookup compares them exactly. A count above the
// number of rows would add empty entries, and a file without an extension would then match one.
constexpr std::array<std::pair<std::wstring_view, std::wstring_view>, 14> DeviceTypes{{
    {L".WAV", L"waveaudio"},
    {L".MID", L"sequencer"},
    {L".MIDI", L"sequencer"},
    {L".RMI", L"sequencer"},
    {L".AVI", L"avivideo"},
    {L".MP3", L"mpegvideo"},
    {L".WMA", L"mpegvideo"},
    {L".ASF", L"mpegvideo"},
    {L".WMV", L"mpegvideo"},
    {L".MPEG", L"mpegvideo"},
    {L".MPG", L"mpegvideo"},
    {L".MP4", L"mpegvideo"},
    {L".M4A", L"mpegvideo"},
    {L".OGG", L"mpegvideo"},
}};

}  // namespace

std::optional<std::wstring> mciDeviceTypeFor(const std::filesystem::path& file) {
  std::wstring extension = file.extension().wstring();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  const auto found = std::find_if(DeviceTypes.begin(), DeviceTypes.end(),
                                  [&](const auto& entry) { return entry.first == extension; });
  // A path without an extension gives an empty string and ends here too.
  if (found == DeviceTypes.end()) return std::nullopt;
  return std::wstring(found->second);
}

}  // namespace glimmer
