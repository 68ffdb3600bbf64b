/*
 * Holds the wording of the game's messages in two languages and fills in their arguments. The
 * table is indexed directly by MessageId, so its rows have to stand in the enum's order, and a
 * compile-time check stops the build otherwise. MessageText picks the row and the language's
 * pattern, then copies it character by character, putting in an argument wherever a percent sign
 * is followed by a usable digit. LanguageOf and FileErrorMessage turn a setting and a file error
 * into the keys for that lookup. The table is constant and the functions keep no state between
 * calls.
 */
#include "game/messages/Messages.h"

#include "gamedata/BaseTextures.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Log lines keep to plain ASCII in Polish, as the game's other log lines do; dialogs use real letters.
constexpr MessageTexts kMessages[] = {
    {MessageId::WindowFailedLog, "nie mozna otworzyc okna %1 - koniec",
     "cannot open the window %1 - quitting"},
    {MessageId::WindowFailedDialog,
     "Nie można otworzyć okna gry %1. Wybierz w launcherze mniejszą rozdzielczość.",
     "Cannot open the game window at %1. Choose a smaller resolution in the launcher."},
    {MessageId::LevelLoadFailed, "Nie mozna wczytac poziomu %1: %2 - %3", "Cannot load level %1: %2 - %3"},
    {MessageId::LevelTableTooShort, "plik za krotki (%1 z %2 bajtow)", "file too short (%1 of %2 bytes)"},
    {MessageId::ObjectCountOutOfRange, "liczba obiektow poza zakresem 0..%1: %2",
     "object count out of the range 0..%1: %2"},
    {MessageId::BoxCountOutOfRange, "liczba pudel kolizji poza zakresem 0..%1: %2",
     "collision box count out of the range 0..%1: %2"},
    {MessageId::ObjectKindNotListed, "obiekt %1 ma rodzaj %2, ktorego nie tworzy lista tekstur",
     "object %1 is of kind %2, which the texture list does not make"},
    {MessageId::ProfilesDamagedKeptDialog,
     "Plik profili profiles\\data.zqf jest uszkodzony. Zachowano go jako %1, a gra rusza z nowymi profilami.",
     "The profiles file profiles\\data.zqf is damaged. It was kept as %1, and the game starts with new "
     "profiles."},
    {MessageId::ProfilesDamagedKeptLog, "uszkodzony plik profili - zachowany jako %1",
     "damaged profiles file - kept as %1"},
    {MessageId::ProfilesDamagedStuckDialog,
     "Plik profili profiles\\data.zqf jest uszkodzony i nie można go przenieść do %1 (%2). Plik zostaje na "
     "miejscu; gra rusza z nowymi profilami, a pierwszy zapis profili go zastąpi.",
     "The profiles file profiles\\data.zqf is damaged and cannot be moved to %1 (%2). The file stays where "
     "it "
     "is; the game starts with new profiles, and the first save of the profiles replaces it."},
    {MessageId::ProfilesDamagedStuckLog, "uszkodzony plik profili - nie mozna go przeniesc: %1",
     "damaged profiles file - cannot move it: %1"},
    {MessageId::ProfilesUnreadableDialog,
     "Nie można odczytać pliku profiles\\data.zqf; gra rusza z nowymi profilami, plik pozostaje nietknięty.",
     "Cannot read the file profiles\\data.zqf; the game starts with new profiles and leaves the file "
     "untouched."},
    {MessageId::ProfilesUnreadableLog, "nie mozna odczytac pliku profili %1",
     "cannot read the profiles file %1"},
    {MessageId::ProfilesUnsavedLog, "nie mozna zapisac pliku profili %1", "cannot save the profiles file %1"},
    {MessageId::ProfileValueClamped, "profil %1: wartosc poza zakresem, %2",
     "profile %1: value out of range, %2"},
    {MessageId::TextureNameRefused, "odrzucona nazwa tekstury spoza gfx: %1",
     "texture name outside gfx refused: %1"},
    {MessageId::TargetTextureMissing, "Brak tekstury DummyTex - cele nie sa rysowane",
     "No DummyTex texture - the targets are not drawn"},
    {MessageId::PaintballTextureMissing, "Brak tekstury %1 - kule i plamy bez niej nie sa rysowane",
     "No %1 texture - the balls and splats that use it are not drawn"},
    {MessageId::ParticleTextureMissing, "Brak tekstury %1 - te czastki nie sa rysowane",
     "No %1 texture - these particles are not drawn"},
    {MessageId::LevelPictureMissing, "brak obrazka poziomu %1", "no picture for level %1"},
    {MessageId::BotWithoutPosition, "%1: bot %2 nie ma poprawnej pozycji, pominiety",
     "%1: bot %2 has no usable position, left out"},
    {MessageId::BotTypeClamped, "%1: bot %2 ma typ %3, przyjety jako %4",
     "%1: bot %2 has type %3, taken as %4"},
    {MessageId::BotWithoutSlot, "%1: brak wolnego miejsca na bota %2", "%1: no free slot for bot %2"},
    {MessageId::HintNameRefused,
     "popup.zqi [%1]: tex \"%2\" nie jest prosta nazwa pliku; podpowiedz pominieta",
     "popup.zqi [%1]: tex \"%2\" is not a plain file name; hint skipped"},
    {MessageId::TextPartMissing, "brak czesci tekstu \"%1\" w %2", "text part \"%1\" missing from %2"},
    {MessageId::SoundLibraryMissing, "brak biblioteki %1 - gra bez dzwieku",
     "no %1 library - the game runs silent"},
    {MessageId::SoundLibraryIncomplete, "biblioteka %1 bez funkcji %2 - gra bez dzwieku",
     "the %1 library lacks the function %2 - the game runs silent"},
    {MessageId::SoundDeviceMissing, "OpenAL: brak urzadzenia lub kontekstu dzwieku - gra bez dzwieku",
     "OpenAL: no sound device or context - the game runs silent"},
    {MessageId::SoundTableFull, "brak miejsca w tablicy dzwiekow na %1", "no room in the sound table for %1"},
    {MessageId::SoundNameRefused, "niedozwolona nazwa dzwieku %1", "sound name not allowed: %1"},
    {MessageId::SoundFileDamaged, "blad pliku %1 : %2", "bad file %1 : %2"},
    {MessageId::FileRefused, "odrzucony plik %1 - %2", "file refused %1 - %2"},
    {MessageId::FileMissing, "brak pliku", "file missing"},
    {MessageId::FileNotRegular, "to nie jest zwykly plik", "not a regular file"},
    {MessageId::FileTooLarge, "plik za duzy", "file too large"},
    {MessageId::FileUnreadable, "nie mozna odczytac pliku", "cannot read the file"},
    {MessageId::UnknownLanguage, "nieznany jezyk lang=%1 - uzywam %2", "unknown language lang=%1 - using %2"},
    {MessageId::UnknownDisplay, "nieznany tryb obrazu display=%1 - uzywam %2",
     "unknown display mode display=%1 - using %2"},
    {MessageId::BadBinding, "config.ini [keys] %1: nieznany lub nadmiarowy klawisz \"%2\" - uzywam %3",
     "config.ini [keys] %1: unknown or one too many \"%2\" - using %3"},
    {MessageId::ControlsNotSaved, "nie zapisano sterowania: %1", "the controls were not saved: %1"},
    {MessageId::ObjectNumberUnusable, "obiekt %1: %2 = %3 - to nie liczba z zakresu -%4..%4",
     "object %1: %2 = %3 - not a number within -%4..%4"},
    {MessageId::BoxNumberUnusable, "pudlo kolizji %1: %2 = %3 - to nie liczba z zakresu -%4..%4",
     "collision box %1: %2 = %3 - not a number within -%4..%4"},
    {MessageId::SettingClamped, "config.ini [%1] %2=%3 poza zakresem %4..%5 - uzywam %6",
     "config.ini [%1] %2=%3 out of the range %4..%5 - using %6"},
    {MessageId::DataFileDamaged, "uszkodzony plik %1 - niezrozumiala linia %2, pominieta",
     "damaged file %1 - line %2 not understood, skipped"},
    {MessageId::SoundListUnreadable, "Nie można odczytać listy dźwięków %1 (%2) - gra bez dźwięków.",
     "Cannot read the sound list %1 (%2) - the game runs without sounds."},
    {MessageId::ProfilesLockedDialog,
     "W tym folderze działa już inna gra Blotvale. Ta gra działa dalej, ale nie zapisuje postępów, "
     "żeby nie zniszczyć profili tamtej.",
     "Another Blotvale game is already running on this folder. This game goes on, but does not save "
     "progress, so that it cannot spoil the other game's profiles."},
    {MessageId::ProfilesLockedLog, "profile zajete przez inna gre (%1) - bez zapisu",
     "profiles in use by another game (%1) - not saving"},
    {MessageId::ProfilesUnsavedDialog,
     "Nie można zapisać postępów w profiles\\data.zqf: %1. Gra działa dalej, ale postępy od tej chwili "
     "mogą przepaść.",
     "Cannot save progress to profiles\\data.zqf: %1. The game goes on, but progress from now on may be "
     "lost."},
    {MessageId::SaveReasonDiskFull, "dysk jest pełny", "the disk is full"},
    {MessageId::SaveReasonReadOnly, "brak prawa zapisu w folderze profiles",
     "the profiles folder cannot be written to"},
    {MessageId::SaveReasonNotAFile, "w miejscu pliku jest folder", "a folder stands where the file belongs"},
    {MessageId::SaveReasonOther, "błąd systemu (%1)", "system error (%1)"},
    {MessageId::StaleTemporariesRemoved, "usunieto %1 pozostalych plikow tymczasowych profili",
     "removed %1 leftover temporary profiles files"},
    {MessageId::MedalsUnreadable, "plik medali %1 nieczytelny (%2) - medale od zera",
     "medals file %1 not readable (%2) - medals start empty"},
    {MessageId::MedalsUnsavedLog, "nie mozna zapisac pliku medali %1", "cannot save the medals file %1"},
    {MessageId::MedalsRead, "wczytano plik medali %2 - poziomy z medalami: %1",
     "read the medals file %2 - levels with medals: %1"},
    {MessageId::ReplayOtherVersion, "Ta powtórka pochodzi z innej wersji gry (%1) i nie da się jej obejrzeć.",
     "This replay was recorded by another version of the game (%1) and cannot be watched."},
    {MessageId::ReplayDamaged, "Plik powtórki jest uszkodzony i nie da się go obejrzeć.",
     "The replay file is damaged and cannot be watched."},
    {MessageId::ReplayMissing, "Nie ma jeszcze powtórki tego poziomu.",
     "There is no replay of this level yet."},
    {MessageId::ReplayNotSaved, "nie zapisano powtorki: %1", "replay not saved: %1"},
    {MessageId::WatchReplay, "Obejrzyj powtórkę", "Watch replay"},
    {MessageId::WatchTitle, "POWTÓRKA", "REPLAY"},
    {MessageId::WatchPause, "Pauza", "Pause"},
    {MessageId::WatchPlay, "Dalej", "Play"},
    {MessageId::WatchLeave, "Wyjdź", "Leave"},
    {MessageId::WatchOver, "Koniec powtórki", "End of the replay"},
    {MessageId::GhostOn, "Duch: tak", "Ghost: on"},
    {MessageId::GhostOff, "Duch: nie", "Ghost: off"},
    {MessageId::GhostNotSaved, "nie zapisano ustawienia ducha: %1", "the ghost setting was not saved: %1"},
};

// Compares each row's id with its position at compile time: row 0 must be WindowFailedLog, row 1
// WindowFailedDialog and so on. A swapped, doubled or left-out row shows as a mismatch at the
// first position that is off. Without this, MessageText would quietly give the text of a different
// message.
constexpr bool InIdOrder() {
    for (size_t i = 0; i < std::size(kMessages); ++i)
        if (kMessages[i].id != static_cast<MessageId>(i)) return false;
    // Rows missing at the very end leave all earlier positions right, so the loop cannot notice
    // them; the size does. This relies on Count staying the last enumerator and on no enumerator
    // being given a value of its own.
    return std::size(kMessages) == static_cast<size_t>(MessageId::Count);
}
// A new message needs its enumerator before Count and its row at the same place in the table;
// doing only one of the two stops the build here. Only order and number are checked. Whether both
// languages use the same placeholders is not, nor is a row with a text left out, which would hold
// a null pointer that MessageText must not be given.
static_assert(InIdOrder(), "one text pair per message, in MessageId order");

} // namespace

// The comparison is exact and case-sensitive: "ENG", "en" and an empty setting all come out as
// Polish.
Language LanguageOf(std::string_view lang) {
    return lang == "eng" ? Language::English : Language::Polish;
}

// The span refers to the static table, so it stays valid for the whole run of the program. Thanks
// to the check above, element i is the message whose id has the value i.
std::span<const MessageTexts> AllMessages() {
    return kMessages;
}

// Gives an id and not a text, so the caller still chooses the language.
MessageId FileErrorMessage(platform::FileError error) {
    // With no default branch, a compiler that warns about unhandled enumerators can point out a
    // FileError value added later. Until it gets a case, such a value ends at the return below the
    // switch.
    switch (error) {
    case platform::FileError::NotRegular:
        return MessageId::FileNotRegular;
    case platform::FileError::TooLarge:
        return MessageId::FileTooLarge;
    case platform::FileError::Unreadable:
        return MessageId::FileUnreadable;
    // None has no words of its own and shares those of a missing file, so the result means
    // something only after a read has failed.
    case platform::FileError::None:
    case platform::FileError::Missing:
        break;
    }
    return MessageId::FileMissing;
}

// Fills the pattern in one pass from left to right. Arguments are chosen by number and not by
// order of appearance, so a translation may turn them round or repeat one: MedalsRead names the
// file, %2, before the count, %1. With the arguments "5" and "m.txt" its English text becomes
// "read the medals file m.txt - levels with medals: 5". Inserted text is not scanned again, so a
// path that itself contains "%1" comes out unchanged.
std::string MessageText(Language language, MessageId id, std::initializer_list<std::string_view> args) {
    // The id must be a real message: there is no range check, and Count would index one past the
    // last row.
    const MessageTexts& texts = kMessages[static_cast<size_t>(id)];
    const std::string_view pattern = language == Language::English ? texts.english : texts.polish;
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Turns the character after this one into an argument index: '1' gives 0, '2' gives 1. A
        // character below '1', such as '0' or a space, gives a negative difference that the cast
        // makes huge, so the one comparison below rejects it as well as a number that is too high.
        // The last character has nothing after it and gets args.size(), which the same comparison
        // rejects. Only one digit is read: "%10" is %1 followed by a 0.
        const size_t arg = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : args.size();
        // A percent sign that names no given argument is copied as it stands, so "%2" with a
        // single argument stays visible in the output. Doubling the sign is no escape: "%%1" with
        // the argument "50" gives "%50".
        if (pattern[i] == '%' && arg < args.size()) {
            // An initializer_list has no operator[], but its elements lie in a row behind begin().
            // They are views, so the strings behind them must live until the call returns, as
            // temporaries written in the call do.
            out += args.begin()[arg];
            // Steps onto the digit, and the loop's own increment then steps past it. Without this
            // the digit would be printed after the argument.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
