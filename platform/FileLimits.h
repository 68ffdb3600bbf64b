#pragma once
// The largest file each kind of reader takes, side by side. Each sits far above what the game ships (measured
// in the comments) and far below what would cost real memory or seconds: a reader holds the whole file and
// often a few times its size in parsed form, so a limit fitting the kind is what bounds its work.
#include <cstddef>

namespace platform {

// Settings, level and list INI files: the largest shipped is about 2 KB.
inline constexpr std::size_t kMaxIniBytes = 256u << 10;
// A level's texture list, at most 150 names of one line each: shipped ones are under 200 bytes.
inline constexpr std::size_t kMaxTextureListBytes = 64u << 10;
// A part description (text images, bitmap fonts): a few hundred parts; the largest shipped is 1 KB.
inline constexpr std::size_t kMaxPartsDescriptionBytes = 256u << 10;
// An input script: an hour of play with an event every frame is about 4 MB.
inline constexpr std::size_t kMaxScriptBytes = 8u << 20;
// A level's binary tables: fixed blocks of 2.4 MB, with room for bytes a tool leaves after them.
inline constexpr std::size_t kMaxLevelTableBytes = 4u << 20;
// A sound or a piece of music: the largest shipped is 1.4 MB; a few minutes of CD-quality music fit.
inline constexpr std::size_t kMaxSoundBytes = 64u << 20;
// A picture: the largest the decoders accept (64 Mpixels of RGBA, 256 MB) with room for headers and PNG's
// per-row filter bytes. Shipped pictures are at most 3 MB; how many pixels a level decodes is capped apart.
inline constexpr std::size_t kMaxPictureBytes = (256u << 20) + (16u << 20);
// A TrueType face from the system's fonts.
inline constexpr std::size_t kMaxFontBytes = 64u << 20;

} // namespace platform
