#include "win32/mci_device_type.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>
#include <utility>

#include "core/package/media_extensions.h"

namespace glimmer {
namespace {

// The devices of their own; every other sound or video goes to the system's stream player, which
// plays what its installed decoders (DirectShow filters) take.
constexpr std::array<std::pair<std::wstring_view, std::wstring_view>, 5> OwnDevices{{
    {L".WAV", L"waveaudio"},
    {L".MID", L"sequencer"},
    {L".MIDI", L"sequencer"},
    {L".RMI", L"sequencer"},
    {L".AVI", L"avivideo"},
}};

}  // namespace

std::optional<std::wstring> mciDeviceTypeFor(const std::filesystem::path& file) {
  std::wstring extension = file.extension().wstring();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  const auto found = std::find_if(OwnDevices.begin(), OwnDevices.end(),
                                  [&](const auto& entry) { return entry.first == extension; });
  if (found != OwnDevices.end()) return std::wstring(found->second);
  if (!mediaKindOfExtension(file.extension().string())) return std::nullopt;
  return std::wstring(L"mpegvideo");
}

}  // namespace glimmer
