/*
 * Checks that saved preferences survive restarts, damaged files, a full disk and a kill in the
 * middle of a write. The fixture's tests change values through Store and then look at the files
 * themselves, where prefs.json holds the newest version and prefs.json.bak the one before. The
 * last test runs a writer in a child process, kills it and opens the same folder from the parent.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PreferenceStore : public EngineTest {
protected:
    // Looked up anew at each use, so that no test keeps a reference across a Restart.
    static Preferences& Store() { return Global<Preferences>(); }
    std::string Read(std::string_view name) const { return ReadFile(dataFolder.Path() / name).value_or("missing"); }
    void Write(std::string_view name, std::string_view text) const {
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / name, text));
    }
};

TEST_F(PreferenceStore, AChangedFrameIsWrittenWithoutAFlushAndTheLastVersionIsTheBackup) {
    Store().SetInt("level", 3);
    Store().SetString("old", "x");
    Restart();
    Store().DeleteKey("old");
    Store().SetString("name", "Ada");
    Step();
    // The file may appear some time after the Step, so the test looks every 10 ms, for about 10
    // seconds at most.
    for (int i = 0; i < 1000 && Read("prefs.json").find("Ada") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Read("prefs.json"), R"({"level":3,"name":"Ada"})");
    EXPECT_EQ(Read("prefs.json.bak"), R"({"level":3,"old":"x"})");
    // A text that is asked for as a number gives the fallback.
    EXPECT_EQ(Store().GetInt("name", -1), -1);
}

TEST_F(PreferenceStore, AnUnreadableFileIsKeptAsideAndTheBackupUsedOrElseNothing) {
    // The files are replaced while the game is not running, so its own saving cannot overwrite
    // them before they are read.
    Quit();
    Write("prefs.json", R"({"level":)");
    Write("prefs.json.bak", R"({"level":2})");
    Restart();
    EXPECT_EQ(Store().GetInt("level"), 2);
    Quit();
    EXPECT_EQ(Read("prefs.json.damaged-1"), R"({"level":)");
    EXPECT_EQ(Read("prefs.json.bak"), R"({"level":2})");
    EXPECT_EQ(Read("prefs.json"), R"({"level":2})");

    // Valid JSON, but a list has no keys, so it is set aside too, under the next free number.
    Write("prefs.json", "[]");
    Write("prefs.json.bak", "");
    Restart();
    EXPECT_FALSE(Store().HasKey("level"));
    EXPECT_EQ(Read("prefs.json.damaged-2"), "[]");
}

TEST_F(PreferenceStore, AFullDiskIsLoggedAndToldOnceLosesNothingAndIsTriedAgain) {
    Store().SetInt("level", 1);
    ASSERT_TRUE(Store().Flush());

    // A limit on file sizes fails a write halfway, as a full disk does, and holds for root too.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again afterwards.
    const rlimit tight{1000, original.rlim_max};
    // By default this signal ends the process. Ignored, it leaves the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Store().SetString("story", std::string(2000, 'x'));
    const bool firstTry = Store().Flush();
    const bool secondTry = Store().Flush();
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(firstTry || secondTry);
    EXPECT_EQ(Read("prefs.json"), R"({"level":1})");
    EXPECT_EQ(CountLogged("Progress cannot be saved"), 1);
    EXPECT_THAT(Store().TakeFailureNotice(), testing::Optional(testing::StartsWith("Progress cannot be saved: ")));
    EXPECT_EQ(Store().TakeFailureNotice(), std::nullopt);
    // The story was refused twice but stayed in memory, so the save at this restart, with the
    // limit lifted, must bring it to the disk.
    Restart();
    EXPECT_EQ(Store().GetString("story").size(), 2000);
}

TEST_F(PreferenceStore, ASecondCopyOfTheGameIsRefusedTheFolder) {
    EXPECT_THROW(DataFolder second(dataFolder.Path()), std::runtime_error);
}

TEST(PreferenceWriter, AKillAtAnyMomentLeavesOneWholeVersion) {
    const TemporaryFolder root;
    // The letter follows from the version, 6 giving 'g', so a number saved beside another
    // version's text is noticed.
    const auto story = [](std::int64_t version) { return std::string(50'000, static_cast<char>('a' + version % 26)); };
    std::int64_t newest = 0;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            const DataFolder folder(root.Path());
            Preferences store(folder);
            for (std::int64_t version = newest + 1;; ++version) {
                store.SetInt("version", version);
                store.SetString("story", story(version));
                store.Flush();
                // Tells the parent that the first new version is saved. It is closed once only,
                // since the number could later belong to another open file.
                if (version == newest + 1) close(started[1]);
            }
        }
        // While the parent held this end too, the read below would never meet the end of the pipe.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The kill comes from 0 to about 14.4 ms after the first save, later in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        // The child has to be gone before the parent opens the folder, which refuses a second
        // holder.
        waitpid(child, nullptr, 0);

        const DataFolder folder(root.Path());
        const Preferences store(folder);
        ASSERT_GT(store.GetInt("version"), newest);
        newest = store.GetInt("version");
        ASSERT_TRUE(store.GetString("story") == story(newest));
        ASSERT_FALSE(std::filesystem::exists(root.Path() / "prefs.json.damaged-1"));
    }
}

} // namespace
} // namespace engine
