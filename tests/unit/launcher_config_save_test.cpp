/*
 * Checks what launcher::SaveConfigValues leaves on disk when it sets values in a config.ini. The
 * tests put a file, a link, a folder or nothing at that path, save, then compare the whole text,
 * so a lost or moved line fails too. An empty result means the save worked; otherwise it holds a
 * message that must tell the user what is wrong, and what stood at the path must be unchanged.
 */
#include "launcher/ConfigSave.h"
#include "platform/RegularFile.h"

#include "ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LauncherConfigSaveTest : public ScratchFolderTest {
  protected:
    std::string Config() const { return (dir_ / "config.ini").string(); }
    std::string Read() const {
        std::ifstream in(Config(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // save reads it.
    void Write(const std::string& text) const { std::ofstream(Config(), std::ios::binary) << text; }
};

const std::vector<launcher::ConfigSection> kValues = {{"setup", {{"res_x", "1024"}}}};

TEST_F(LauncherConfigSaveTest, ReplacesTheFileKeepingTheRest) {
    Write("[setup]\nres_x=800\nintro=0\n[player]\nsize=3\n");
    EXPECT_EQ(launcher::SaveConfigValues(Config(), kValues), std::nullopt);
    EXPECT_EQ(Read(), "[setup]\nres_x=1024\nintro=0\n[player]\nsize=3\n");
    EXPECT_FALSE(fs::exists(Config() + ".tmp"));
}

// A config.ini the user keeps elsewhere through a link, or guards with their own permissions, stays so.
TEST_F(LauncherConfigSaveTest, WritesThroughLinksAndKeepsThePermissions) {
    enum class Shape { File, RelativeLink, AbsoluteLink };
    struct Case {
        Shape shape;
        fs::perms mode;
    };
    using enum fs::perms;
    const Case cases[] = {
        {Shape::File, owner_read | owner_write},
        {Shape::RelativeLink, owner_read | owner_write | group_read},
        {Shape::AbsoluteLink, owner_all | others_read},
    };
    for (const Case& c : cases) {
        // Each case needs an empty folder: create_symlink throws if the previous case's config.ini
        // is still there.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "kept");
        const fs::path real = c.shape == Shape::File ? fs::path(Config()) : dir_ / "kept" / "settings.ini";
        std::ofstream(real) << "[setup]\nres_x=800 ; mine\n";
        fs::permissions(real, c.mode);
        // A relative target counts from the link's own folder, not from the working directory, so
        // the save has to resolve it that way.
        if (c.shape == Shape::RelativeLink) fs::create_symlink("kept/settings.ini", Config());
        if (c.shape == Shape::AbsoluteLink) fs::create_symlink(real, Config());

        EXPECT_EQ(launcher::SaveConfigValues(Config(), kValues), std::nullopt);
        std::ifstream in(real);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[setup]\nres_x=1024 ; mine\n");
        // Renaming a new file over the link would replace the link itself and leave the old values
        // in kept/settings.ini.
        EXPECT_EQ(fs::is_symlink(Config()), c.shape != Shape::File);
        EXPECT_EQ(fs::status(real).permissions(), c.mode);
        EXPECT_FALSE(fs::exists(Config() + ".tmp"));
        EXPECT_FALSE(fs::exists(real.string() + ".tmp"));
    }
}

TEST_F(LauncherConfigSaveTest, SetsEachSectionsValuesAndAddsOnlySectionsWithValues) {
    Write("[setup]\nres_x=800\n[keys]\njump=W\n");
    // jump is replaced where it stands, while vsync and fire are new and go to the end of their
    // sections. player has no values, so no [player] header may appear.
    const std::vector<launcher::ConfigSection> sections = {
        {"setup", {{"vsync", "0"}}}, {"keys", {{"fire", "F"}, {"jump", "Space"}}}, {"player", {}}};
    EXPECT_EQ(launcher::SaveConfigValues(Config(), sections), std::nullopt);
    EXPECT_EQ(Read(), "[setup]\nres_x=800\nvsync=0\n[keys]\njump=Space\nfire=F\n");
}

TEST_F(LauncherConfigSaveTest, CreatesAMissingFile) {
    EXPECT_EQ(launcher::SaveConfigValues(Config(), kValues), std::nullopt);
    EXPECT_EQ(Read(), "[setup]\nres_x=1024\n");
}

TEST_F(LauncherConfigSaveTest, ReportsAReadOnlyFileAndLeavesIt) {
    Write("[setup]\nres_x=800\n");
    // The folder stays writable, so replacing the file by a rename would still succeed; the save
    // has to respect the file's own missing write permission.
    fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto failure = launcher::SaveConfigValues(Config(), kValues);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(Config()), std::string::npos) << *failure;
    EXPECT_NE(failure->find("read-only"), std::string::npos) << *failure;
    EXPECT_EQ(Read(), "[setup]\nres_x=800\n");
}

TEST_F(LauncherConfigSaveTest, ReportsAFolderInPlaceOfTheFileAndLeavesIt) {
    fs::create_directory(Config());
    const auto failure = launcher::SaveConfigValues(Config(), kValues);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(platform::FileErrorText(platform::FileError::NotRegular)), std::string::npos)
        << *failure;
    EXPECT_TRUE(fs::is_directory(Config()));
}

} // namespace
