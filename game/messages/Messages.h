#pragma once
// The game's own dialogs and log lines (those it says about files, the window and levels), each in both
// languages of the `lang` setting. Texts the game's data fixes, such as "wgrywam text1.xml", are not here:
// they stay as they are in every language.
#include "platform/RegularFile.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

enum class Language { Polish, English };

// "eng" is English; every other value reads as Polish, the default language.
Language LanguageOf(std::string_view lang);

enum class MessageId {
    WindowFailedLog,
    WindowFailedDialog,
    LevelLoadFailed,
    LevelTableTooShort,
    ObjectCountOutOfRange,
    BoxCountOutOfRange,
    ObjectKindNotListed,
    ProfilesDamagedKeptDialog,
    ProfilesDamagedKeptLog,
    ProfilesDamagedStuckDialog,
    ProfilesDamagedStuckLog,
    ProfilesUnreadableDialog,
    ProfilesUnreadableLog,
    ProfilesUnsavedLog,
    ProfileValueClamped,
    TextureNameRefused,
    TargetTextureMissing,
    PaintballTextureMissing,
    ParticleTextureMissing,
    LevelPictureMissing,
    BotWithoutPosition,
    BotTypeClamped,
    BotWithoutSlot,
    HintNameRefused,
    TextPartMissing,
    SoundLibraryMissing,
    SoundLibraryIncomplete,
    SoundDeviceMissing,
    SoundTableFull,
    SoundNameRefused,
    SoundFileDamaged,
    FileRefused,
    FileMissing,
    FileNotRegular,
    FileTooLarge,
    FileUnreadable,
    UnknownLanguage,
    UnknownDisplay,
    BadBinding,
    ControlsNotSaved,
    ObjectNumberUnusable,
    BoxNumberUnusable,
    SettingClamped,
    DataFileDamaged,
    SoundListUnreadable,
    ProfilesLockedDialog,
    ProfilesLockedLog,
    ProfilesUnsavedDialog,
    SaveReasonDiskFull,
    SaveReasonReadOnly,
    SaveReasonNotAFile,
    SaveReasonOther,
    StaleTemporariesRemoved,
    MedalsUnreadable,
    MedalsUnsavedLog,
    MedalsRead,
    ReplayOtherVersion,
    ReplayDamaged,
    ReplayMissing,
    ReplayNotSaved,
    WatchReplay,
    WatchTitle,
    WatchPause,
    WatchPlay,
    WatchLeave,
    WatchOver,
    GhostOn,
    GhostOff,
    GhostNotSaved,
    Count
};

struct MessageTexts {
    MessageId id;
    const char* polish;
    const char* english;
};

// Every message, in MessageId order, for the tests that check both languages are there.
std::span<const MessageTexts> AllMessages();

// The few words that say why a file could not be read.
MessageId FileErrorMessage(platform::FileError error);

// The message in the language, with %1, %2, ... replaced by the arguments in turn.
std::string MessageText(Language language, MessageId id, std::initializer_list<std::string_view> args = {});
