#include "tools/glimmer-pack/lib/field_descriptions.h"

namespace glimmer::pack {
namespace {

// Codes several fields share.
constexpr const char* kPlacementCodes =
    "0 top left, 1 top right, 2 top centre, 3 bottom left, 4 bottom right, 5 bottom centre, any "
    "other value centred";
constexpr const char* kStretchCodes =
    "0 resized to fit the screen (aspect ratio kept), centred; 1 stretched to fill the screen; 2 "
    "unchanged size, centred; 3 unchanged size, at a random place; 4 resized only when too big "
    "(aspect ratio kept), centred; 5 the same at a random place";
constexpr const char* kColour = "a colour 0x00BBGGRR, written in decimal (255 is red)";
constexpr const char* kEffectSet =
    "a list of effect numbers 1 to 120 (docs/effects.md), `[]` for none";
constexpr const char* kDerived =
    "computed by the builder from the contents (a value given is recomputed)";

}  // namespace

const std::map<std::string, std::string, std::less<>>& manifestFieldDescriptions() {
  static const std::map<std::string, std::string, std::less<>> descriptions = {
      {"Sections.Executable", "path of the program the package is appended to"},
      {"Sections.Trailer", "the trailer's fields by name: settings' defaults, background, logo"},
      {"Sections.Strings", "the eighteen texts by name"},
      {"Sections.Blocks", "the files of the trailer's blocks by name"},
      {"Sections.Items", "the slideshow's items, a list of records"},
      {"Sections.Masks", "the masks items may be cut out with, a list of records"},
      {"Sections.EnterSounds", "the sounds items may play when they appear, a list of records"},
      {"Sections.Melodies", "the built-in music playlist, a list of records"},

      // The fields every record begins with.
      {"Record.DataOffset",
       "where the embedded file lies; computed from `File` (a record without one is written as "
       "given)"},
      {"Record.DataSize", "the embedded file's size; computed from `File`"},
      {"Record.PackedSize",
       "above 0: the file is stored as a zlib stream of this size; computed from `File`"},
      {"Record.File", "the embedded file, a path relative to the manifest's folder"},
      {"Record.Packed", "store the file as a zlib stream (`true`, the default) or as it is"},

      {"Trailer.PackageSize", kDerived},
      {"Trailer.ExeSize", kDerived},
      {"Trailer.ItemCount", kDerived},
      {"Trailer.MelodyCount", kDerived},
      {"Trailer.MaskCount", kDerived},
      {"Trailer.ItemTableSize", kDerived},
      {"Trailer.BackgroundStoredSize", kDerived},
      {"Trailer.BackgroundSize", kDerived},
      {"Trailer.MaskTableSize", kDerived},
      {"Trailer.PreviewSize", kDerived},
      {"Trailer.MelodyBlockSize", kDerived},
      {"Trailer.WebBannerSize", kDerived},
      {"Trailer.FlashControlSize", kDerived},
      {"Trailer.ExitBannerStoredSize", kDerived},
      {"Trailer.ExitBannerSize", kDerived},
      {"Trailer.LogoSize", kDerived},
      {"Trailer.LogoStoredSize", kDerived},
      {"Trailer.EnterSoundTableSize", kDerived},
      {"Trailer.EnterSoundCount", kDerived},
      {"Trailer.Seconds",
       "default of the setting: seconds each item stays (0 to 86400; the settings dialog offers 1 "
       "to 60); an item's positive `ItemSeconds` replaces it"},
      {"Trailer.DisplayOrder",
       "default of the setting: 0 sequential, 1 random, 2 shuffle (each item once per round); "
       "other values play in sequence"},
      {"Trailer.BackColor", std::string("background colour, the gradient's start: ") + kColour},
      {"Trailer.BackColor2", std::string("the gradient's end colour: ") + kColour},
      {"Trailer.GradientStyle",
       "the background gradient from `BackColor` to `BackColor2`: 1 top to bottom, 2 left to "
       "right, 3 ellipses closing on the middle, 4 rectangles closing on the middle, 5 mirrored "
       "about the horizontal middle, 6 mirrored about the vertical middle, 7 four triangles from "
       "the middle, 8 along the rising diagonal; other values draw as 1"},
      {"Trailer.BackgroundLayout",
       "how the background picture (`Blocks.Background`) lies: 0 tiled, 1 fitted to the screen, "
       "any "
       "other value centred"},
      {"Trailer.DesktopBackground", "the background is a copy of the desktop instead of colours"},
      {"Trailer.RandomColors", "`BackColor` and `BackColor2` are chosen at random at each start"},
      {"Trailer.RandomGradient", "`GradientStyle` is chosen at random at each start"},
      {"Trailer.RedrawBackground", "the background is drawn anew before every item"},
      {"Trailer.Stretch",
       std::string("default of the setting, size and place of the items: ") + kStretchCodes},
      {"Trailer.Loop", "default of the setting: the music playlist repeats"},
      {"Trailer.Mute", "default of the setting: no music and no enter sounds"},
      {"Trailer.ShuffleMelody", "default of the setting: the music plays in random order"},
      {"Trailer.DesktopStart", "default of the setting: the first item appears over the desktop"},
      {"Trailer.IntroItem", "item 0 is shown first and, when there are more, never again"},
      {"Trailer.MuteVideo", "video items play without sound"},
      {"Trailer.AllowCustomPlaylist", "the settings dialog offers the user's own playlist"},
      {"Trailer.PlayOneRandom",
       "default of the setting: one melody, chosen at random at the start, plays"},
      {"Trailer.ExitMouseMove", "default of the setting: moving the mouse ends the saver"},
      {"Trailer.ExitMouseButton", "default of the setting: a mouse button ends the saver"},
      {"Trailer.ExitKeyboard", "default of the setting: any key ends the saver"},
      {"Trailer.ExitESC", "default of the setting: the Esc key ends the saver"},
      {"Trailer.DisableTwoMonitors", "default of the setting: no mirror on a second screen"},
      {"Trailer.AllowWallpaperKey", "F2 makes the picture on screen the desktop's wallpaper"},
      {"Trailer.HideGeneralTab", "hides the settings dialog's tab \"General\""},
      {"Trailer.HidePositionTab", "hides the tab \"Position\""},
      {"Trailer.HideEffectsTab", "hides the tab \"Effects\""},
      {"Trailer.HideSoundTab", "hides the tab \"Sound\""},
      {"Trailer.HideBehaviorTab", "hides the tab \"Behavior\""},
      {"Trailer.EffectSpeed",
       "default of the setting: transition speed 1 (smooth, many steps) to 10 (fast)"},
      {"Trailer.BackgroundExt",
       "extension of `Blocks.Background`, with its dot: the picture is decoded by it"},
      {"Trailer.ExitBannerExt",
       "extension of `Blocks.ExitBanner`, with its dot: the picture is decoded by it"},
      {"Trailer.LogoExt", "extension of `Blocks.Logo`, with its dot: the picture is decoded by it"},
      {"Trailer.LogoPosition",
       std::string("where the logo lies on every item: ") + kPlacementCodes},
      {"Trailer.LogoOffsetX", "the logo's distance in pixels from its left or right edge"},
      {"Trailer.LogoOffsetY", "the logo's distance in pixels from its top or bottom edge"},
      {"Trailer.LogoTransparentColor",
       std::string("logo pixels of exactly this colour are transparent (") + kColour +
           "); 536870911 (0x1FFFFFFF) is none. The logo is drawn over this colour and made "
           "opaque, so a logo with an alpha channel of its own keeps its fully transparent "
           "pixels transparent only with a colour set, and its half-transparent edges are "
           "blended with that colour; without one they show white (the builder warns)"},
      {"Trailer.AllowPresentation", "the saver may run as a stand-alone presentation"},

      {"Strings.SaverName",
       "the saver's name: its window title and the key its settings are kept under"},
      {"Strings.AboutText", "the text of the About window"},
      {"Strings.WebsiteUrl", "the About window's link and the dialog's button \"Website...\""},
      {"Strings.Reserved", "kept, not used"},
      {"Strings.F1Url", "the link opened instead of `ExitUrl` when F1 ends the saver"},
      {"Strings.ExitUrl", "the link opened when the saver ends; empty for none"},
      {"Strings.BannerUrl", "the link of the web banner in the settings dialog"},
      {"Strings.ExitBannerUrl", "the link of the exit banner"},
      {"Strings.EffectSet",
       std::string("default of the setting, the transitions used: ") + kEffectSet},
      {"Strings.TranslationText",
       "the translation table: a line `Screen Saver` followed by lines `English text=Translation` "
       "(CR LF between lines, `#13` for a line break inside a text)"},

      {"Blocks.FlashControl", "the Flash control's installer, stored as it is (Windows)"},
      {"Blocks.Preview",
       "a BMP picture, stored as it is: shown in the display settings' small preview window"},
      {"Blocks.WebBanner", "a BMP picture, stored as it is: the banner of the settings dialog"},
      {"Blocks.ExitBanner",
       "a picture in any format the runtime decodes, named by `ExitBannerExt`, packed: shown "
       "once the saver has ended"},
      {"Blocks.Logo",
       "a picture in any format the runtime decodes, named by `LogoExt`, packed: drawn on every "
       "item (see `LogoTransparentColor`)"},
      {"Blocks.Background",
       "a picture in any format the runtime decodes, named by `BackgroundExt`, packed: laid out "
       "by `BackgroundLayout` behind the items"},

      {"Items.Extension",
       "the file's extension with its dot: `.swf` and `.fla` are Flash movies, `.asf`, `.wmv`, "
       "`.avi`, `.mpeg` and `.mpg` videos, `.gif` an animated GIF, any other a still picture "
       "decoded by it (a converted picture's becomes `.png`)"},
      {"Items.CaptionPosition", std::string("where the caption lies: ") + kPlacementCodes},
      {"Items.CaptionColor", std::string("colour of the caption's text: ") + kColour},
      {"Items.CaptionX",
       "horizontal distance in pixels from the caption's left or right edge "
       "(added to the centred place for centred codes)"},
      {"Items.CaptionY",
       "vertical distance in pixels from the caption's top or bottom edge "
       "(added to the centred place for other codes)"},
      {"Items.CaptionBackColor", std::string("colour of the box behind the caption: ") + kColour},
      {"Items.CaptionFontName", "font of the caption; empty for Verdana"},
      {"Items.CaptionFontStyle",
       "style bits, any sum of 1 underline, 2 bold, 4 italic, 8 strike-out"},
      {"Items.CaptionFontSize", "font size in points, by its magnitude; 0 for the default size"},
      {"Items.CaptionText", "the caption; empty for none; lines separated by CR LF"},
      {"Items.CaptionTransparent", "non-zero: no box behind the text"},
      {"Items.CaptionAntialias", "non-zero: each line is drawn as smoothed text"},
      {"Items.CaptionShadow", "non-zero: the text has a black shadow one pixel right and down"},
      {"Items.ItemSeconds",
       "seconds this item stays, replacing `Seconds` when above 0; videos stay until they end; "
       "Flash movies: -1 until the movie ends, -2 one day without watching its end"},
      {"Items.ItemStretch", std::string("this item's own size and place, the codes of "
                                        "`Stretch`: ") +
                                kStretchCodes + "; -1 follows the setting"},
      {"Items.MaskIndex", "index of the mask (`Masks`) this item is cut out with; -1 for none"},
      {"Items.EnterSoundIndex",
       "index of the sound (`EnterSounds`) played when this item appears; -1 for none"},
      {"Items.ImageFilter",
       "filter bits applied in this order: 1 mirrored left to right, 2 flipped top to bottom, 4 "
       "greyscale"},
      {"Items.ItemEffect",
       std::string("this item's own transitions, used when `ItemEffectSpeed` is not -1: ") +
           kEffectSet},
      {"Items.ItemEffectSpeed",
       "this item's own transition speed, 1 to 10 as `EffectSpeed`; -1 follows the settings "
       "(and `ItemEffect` is not used)"},

      {"Masks.Format",
       "the mask picture's format: 0 BMP, 1 PNG, any other value GIF; stretched over the item, "
       "white shows the item, black hides it, grey blends it"},
      {"EnterSounds.Extension",
       "the sound's extension with its dot: `.wav`, `.mid`, `.mp3`, `.wma`, `.ogg` and the like"},
      {"Melodies.Extension",
       "the melody's extension with its dot: `.wav`, `.mid`, `.mp3`, `.wma`, `.ogg` and the "
       "like"},
  };
  return descriptions;
}

}  // namespace glimmer::pack
