/*
 * Exercises atomic file replacement in a scratch folder: which names count as temporaries of a
 * file, which leftovers the cleanup removes, and whether simultaneous writers and a reader ever
 * meet a partial file. The cleanup goes by the same naming rule that the first test pins down.
 */
#include "platform/AtomicFile.h"

#include "ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ScratchFolderTest {
  protected:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(AtomicFileTest, TemporaryNamesAreRecognisedExactly) {
    struct Case {
        const char* name;
        bool ours;
    };
    // Either a bare .tmp or .tmp- followed by exactly six letters or digits counts. Five or seven
    // characters do not, nor does punctuation among them, nor a different file name in front.
    const Case cases[] = {
        {"data.zqf.tmp", true},        {"data.zqf.tmp-Ab3xQ9", true},   {"data.zqf.tmp-000000", true},
        {"data.zqf.tmp-abc", false},   {"data.zqf.tmp-abcdefg", false}, {"data.zqf.tmp-ab.d_f", false},
        {"data.zqf.tmpAbcdef", false}, {"other.zqf.tmp-Ab3xQ9", false}, {"data.zqf", false},
        {"data.zqf.bad", false},       {"data.zqf.lock", false},        {"xdata.zqf.tmp-Ab3xQ9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsTemporaryNameOf(c.name, "data.zqf"), c.ours) << c.name;
}

TEST_F(AtomicFileTest, StaleTemporariesGoAndNothingElse) {
    for (const char* name : {"data.zqf.tmp", "data.zqf.tmp-Ab3xQ9", "data.zqf.tmp-zzzzzz", "data.zqf",
                             "data.zqf.tmp-abc", "notes.txt", "other.zqf.tmp-Ab3xQ9"})
        std::ofstream(Path(name)) << "x";
    // The folder's name fits the pattern, but only files may be removed.
    fs::create_directories(Path("data.zqf.tmp-FOLDER"));
    EXPECT_EQ(platform::RemoveStaleTemporaries(Path("data.zqf")), 3);
    for (const char* kept :
         {"data.zqf", "data.zqf.tmp-abc", "notes.txt", "other.zqf.tmp-Ab3xQ9", "data.zqf.tmp-FOLDER"})
        EXPECT_TRUE(fs::exists(Path(kept))) << kept;
    // Four of the seven files remain, plus the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 5);
}

// Two writers at once never share a temporary: every save lands whole, and a reader never sees less.
TEST_F(AtomicFileTest, ConcurrentWritersNeverTearTheFile) {
    const std::string path = Path("data.zqf");
    // Both contents have the same length and share no byte, so any mix or short read equals
    // neither.
    const std::string a(176, 'a'), b(176, 'b');
    // The file has to exist before the reader starts, or its first read would count as torn.
    ASSERT_TRUE(platform::WriteFileAtomically(path, a.data(), a.size()));
    std::atomic<int> failures{0}, torn{0};
    std::atomic<bool> done{false};
    const auto writer = [&](const std::string& content) {
        for (int i = 0; i < 200; ++i)
            if (!platform::WriteFileAtomically(path, content.data(), content.size())) ++failures;
    };
    std::thread reader([&] {
        while (!done) {
            std::ifstream f(path, std::ios::binary);
            const std::string got{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            if (got != a && got != b) ++torn;
        }
    });
    std::thread first(writer, a), second(writer, b);
    first.join();
    second.join();
    // Set only after both writers have finished, so the reader keeps checking through every save.
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    // Only the file itself is left, so 400 saves left no temporary behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

} // namespace
