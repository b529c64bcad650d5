/*
 * Describes the fixed record that makes a package readable from its end. Since its size and that
 * of the magic are constant, a reader can find it from the file size alone and then work out where
 * the blocks lie. The struct mixes two kinds of values: sizes and counts, which the writer
 * computes, and settings, which it takes over from its caller.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/package/field_layout.h"

namespace glimmer {

inline constexpr std::size_t TrailerSize = 220;
// Forms the last 10 bytes of the file, behind the trailer, so the closing part is 230 bytes long.
inline constexpr std::string_view PackageMagic = "ZEVAdedere";
// The trailer and the magic close every package.
inline constexpr std::size_t TrailerAndMagicSize = TrailerSize + PackageMagic.size();
// Lies above 0xFFFFFF, so it cannot equal a 24-bit color.
inline constexpr std::int32_t NoTransparentColor = 0x1FFFFFFF;

// The fixed record near the end of a saver. The setting fields hold the package defaults until the
// user's stored settings have been applied over them.
struct TPackageTrailer {
  // Counts from the package start through the magic, without the executable: 5000 bytes of program
  // and 3000 of package give 3000.
  std::int32_t PackageSize = 0;
  // Written as 0 and replaced on reading by the file size, capped at the 32-bit maximum.
  std::int32_t ExeSize = 0;
  std::int32_t ItemCount = 0;
  std::int32_t MelodyCount = 0;
  std::int32_t MaskCount = 0;
  std::int32_t Seconds = 0;
  std::int32_t DisplayOrder = 0;
  std::int32_t ItemTableSize = 0;
  // The size as packed in the file; BackgroundSize is the size after unpacking. The exit banner
  // and the logo have the same pair.
  std::int32_t BackgroundStoredSize = 0;
  std::int32_t BackgroundSize = 0;
  std::int32_t MaskTableSize = 0;
  std::int32_t PreviewSize = 0;
  // Covers the melody records and the melody data together, unlike the other table sizes, which
  // cover records alone.
  std::int32_t MelodyBlockSize = 0;
  std::int32_t WebBannerSize = 0;
  std::int32_t FlashControlSize = 0;
  std::int32_t ExitBannerStoredSize = 0;
  std::int32_t ExitBannerSize = 0;
  std::int32_t LogoSize = 0;
  std::int32_t LogoStoredSize = 0;
  std::int32_t EnterSoundTableSize = 0;
  std::int32_t EnterSoundCount = 0;
  std::int32_t BackColor = 0;
  std::int32_t BackColor2 = 0;
  std::int32_t GradientStyle = 0;
  std::int32_t BackgroundLayout = 0;
  bool DesktopBackground = false;
  bool RandomColors = false;
  bool RandomGradient = false;
  bool RedrawBackground = false;
  std::int32_t Stretch = 0;
  bool Loop = false;
  bool Mute = false;
  bool ShuffleMelody = false;
  bool DesktopStart = false;
  bool IntroItem = false;
  bool MuteVideo = false;
  bool AllowCustomPlaylist = false;
  bool PlayOneRandom = false;
  bool ExitMouseMove = false;
  bool ExitMouseButton = false;
  bool ExitKeyboard = false;
  bool ExitESC = false;
  bool DisableTwoMonitors = false;
  bool AllowWallpaperKey = false;
  bool HideGeneralTab = false;
  bool HidePositionTab = false;
  bool HideEffectsTab = false;
  bool HideSoundTab = false;
  bool HideBehaviorTab = false;
  std::int32_t EffectSpeed = 0;
  std::string BackgroundExt;
  std::string ExitBannerExt;
  std::string LogoExt;
  std::int32_t LogoPosition = 0;
  std::int32_t LogoOffsetX = 0;
  std::int32_t LogoOffsetY = 0;
  std::int32_t LogoTransparentColor = NoTransparentColor;
  bool AllowPresentation = false;

  bool operator==(const TPackageTrailer&) const = default;
};

std::span<const FieldSpec<TPackageTrailer>> trailerLayout();

TPackageTrailer decodeTrailer(std::span<const std::uint8_t> bytes);
void encodeTrailer(const TPackageTrailer& trailer, std::span<std::uint8_t> bytes);

}  // namespace glimmer
