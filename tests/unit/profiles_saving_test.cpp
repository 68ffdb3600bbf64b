/*
 * Covers who may write the profiles folder and what the player is told when a save fails.
 * ClaimProfilesFolder takes a lock beside the profiles; if another holder has it, access becomes
 * read-only and saves are refused. A separate notice remembers that a failure was already
 * reported, until a save works again. Both are state that outlives a test, so the fixture resets
 * them before and after, and messages are kept headless and read back through LastMessage.
 */
#include "TestGameDir.h"
#include "game/messages/Say.h"
#include "game/profiles/Profiles.h"
#include "game/profiles/ProfilesLock.h"
#include "game/profiles/SaveFailureNotice.h"
#include "platform/FolderLock.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ProfilesSavingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMessagesHeadless(true);
        ResetSaveFailureNotice();
        ReleaseProfilesFolder();
    }
    // Runs before dir is destroyed, so the lock is let go while the test's folder object still
    // exists.
    void TearDown() override {
        ReleaseProfilesFolder();
        ResetSaveFailureNotice();
    }
    // Marks the messages shown so far, so a test can see whether another one came.
    static void MarkMessages() { platform::ShowMessage("test", "marker"); }
    TestGameDir dir;
};

TEST_F(ProfilesSavingTest, SecondGameOnTheFolderIsToldOnceAndDoesNotSave) {
    dir.Write("profiles/keep", "");
    platform::FolderLock otherGame;
    // A second FolderLock in the same process plays the other game, since the lock also keeps out
    // holders within one process.
    ASSERT_EQ(otherGame.TryTake(ProfilesPath() + ".lock"), platform::FolderLock::Result::Taken);
    ClaimProfilesFolder();
    EXPECT_EQ(CurrentProfilesAccess(), ProfilesAccess::ReadOnly);
    EXPECT_EQ(platform::LastMessage(), Say(MessageId::ProfilesLockedDialog));
    MarkMessages();
    LoadProfiles(); // no file: defaults, but the other game's folder is not written
    EXPECT_FALSE(std::filesystem::exists(dir.File("profiles/data.zqf")));
    game.profiles[0].score = 50;
    EXPECT_FALSE(SaveProfiles());
    EXPECT_FALSE(std::filesystem::exists(dir.File("profiles/data.zqf")));
    // The marker is still the last message, so neither the load nor the refused save told the
    // player again.
    EXPECT_EQ(platform::LastMessage(), "marker");
}

TEST_F(ProfilesSavingTest, FirstGameHoldsTheFolderAndSaves) {
    ClaimProfilesFolder();
    EXPECT_EQ(CurrentProfilesAccess(), ProfilesAccess::Owned);
    platform::FolderLock secondGame;
    EXPECT_EQ(secondGame.TryTake(ProfilesPath() + ".lock"), platform::FolderLock::Result::HeldElsewhere);
    LoadProfiles();
    EXPECT_TRUE(SaveProfiles());
    ReleaseProfilesFolder();
    // The same lock object that was turned away above succeeds now, so releasing the folder really
    // frees the lock.
    EXPECT_EQ(secondGame.TryTake(ProfilesPath() + ".lock"), platform::FolderLock::Result::Taken);
}

TEST_F(ProfilesSavingTest, OnlyTheLockOwnerRemovesLeftoverTemporaries) {
    dir.Write("profiles/data.zqf.tmp-Ab3xQ9", "x");
    platform::FolderLock otherGame;
    ASSERT_EQ(otherGame.TryTake(ProfilesPath() + ".lock"), platform::FolderLock::Result::Taken);
    ClaimProfilesFolder();
    // It may be the other game's save in progress.
    EXPECT_TRUE(std::filesystem::exists(dir.File("profiles/data.zqf.tmp-Ab3xQ9")));
    ReleaseProfilesFolder();
    otherGame.Release();
    // Cleaning up happens as part of a claim that gets the lock, so the other holder must release
    // first.
    ClaimProfilesFolder();
    EXPECT_FALSE(std::filesystem::exists(dir.File("profiles/data.zqf.tmp-Ab3xQ9")));
}

TEST_F(ProfilesSavingTest, FailedSaveIsToldOnceUntilASaveWorksAgain) {
    LoadProfiles();
    const std::string saved = ReadAll(dir.File("profiles/data.zqf"));
    // Puts a folder where the file belongs. It is not empty, so a rename cannot replace it and the
    // save fails, while the old bytes stay readable inside it.
    const auto breakFile = [&] {
        std::filesystem::remove_all(dir.File("profiles/data.zqf"));
        dir.Write("profiles/data.zqf/keep", saved);
    };
    const std::string told = Say(MessageId::ProfilesUnsavedDialog, {Say(MessageId::SaveReasonNotAFile)});
    breakFile();
    MarkMessages();
    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(platform::LastMessage(), told);
    MarkMessages();
    // Five more failures must leave the marker in place.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(platform::LastMessage(), "marker");
    std::filesystem::remove_all(dir.File("profiles/data.zqf"));
    // A save that works arms the notice again, so the next failure is told with the same text.
    EXPECT_TRUE(SaveProfiles());
    breakFile();
    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(platform::LastMessage(), told);
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf/keep")), saved);
}

TEST_F(ProfilesSavingTest, TheReasonIsInThePlayersLanguage) {
    struct Case {
        int error;
        MessageId reason;
        const char* polish;
    };
    // Different system errors share one reason: a full disk and a used-up quota read the same to
    // the player, as do a read-only file system and missing rights.
    const Case cases[] = {
        {ENOSPC, MessageId::SaveReasonDiskFull, "pełny"},
        {EDQUOT, MessageId::SaveReasonDiskFull, "pełny"},
        {EROFS, MessageId::SaveReasonReadOnly, "prawa zapisu"},
        {EACCES, MessageId::SaveReasonReadOnly, "prawa zapisu"},
        {EISDIR, MessageId::SaveReasonNotAFile, "w miejscu pliku"},
        {EIO, MessageId::SaveReasonOther, "błąd systemu"},
    };
    for (const Case& c : cases) {
        game.settings.lang = "pl";
        EXPECT_NE(SaySaveFailure(c.error).find(c.polish), std::string::npos) << c.error;
        game.settings.lang = "eng";
        const std::string english = SaySaveFailure(c.error);
        // Only the first eight characters are compared, because the text may go on with a
        // filled-in part that differs.
        EXPECT_EQ(english.substr(0, 8), Say(c.reason, {""}).substr(0, 8)) << c.error;
        // The Polish words must be gone, which shows that the text follows the language setting at
        // the time of the call.
        EXPECT_EQ(english.find(c.polish), std::string::npos) << c.error;
    }
}

} // namespace
