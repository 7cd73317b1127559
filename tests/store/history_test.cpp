/*
 * Checks the record of past cleaning runs, from its JSON text to the file in the app folder. The
 * parser tests demand all or nothing: one defect anywhere gives no runs at all. The file tests
 * work in a scratch home and go through load_history and append_run, which puts the new run first
 * and trims the old ones. They also cover a file that is missing, unusable or can't be rewritten,
 * where the caller gets an empty list or keeps the old content.
 */
#include "store/history.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "hostile_files.hpp"
#include "support/home_sandbox.hpp"

namespace vornix {
namespace {

using test::HomeSandbox;
using test::read_text;
using test::write_text;

// Everything but the time and the scheduled flag is fixed, so comparing lists of these runs checks
// which runs were kept and in what order.
vornix::Run run_at(std::uint64_t at, bool scheduled = true) {
    return vornix::Run{at, scheduled, 1, 2, 0, {}};
}

// Newest first, as the file stores them: runs_from(1000, 3) has the times 1000, 999 and 998. The
// times are unsigned, so count must not exceed first_at + 1 or they wrap round.
std::vector<vornix::Run> runs_from(std::uint64_t first_at, std::size_t count) {
    std::vector<vornix::Run> runs;
    for (std::size_t i = 0; i < count; ++i) runs.push_back(run_at(first_at - i));
    return runs;
}

TEST(ParseHistory, RefusesEveryDefectWhole) {
    const std::string good = R"({"at": 1, "scheduled": true, "items": 2, "bytes": 3, "failed": 4})";
    // Most texts spoil one thing in a valid run: a missing or repeated key, a negative or
    // fractional number, an exponent, a wrong type. The one built with substr drops the closing
    // brace of a good run to add a second "failed". The texts with a NUL give a length or a count,
    // since a plain literal would end at the NUL.
    const std::string texts[] = {
        "",
        "{}",
        "null",
        "[null]",
        "[" + good + ", 5]",
        "[" + good + "] x",
        R"([{"scheduled": true, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "items": 2, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "items": 2, "bytes": 3}])",
        R"([{"at": 1, "at": 1, "scheduled": true, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": -1, "scheduled": true, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": 1.5, "scheduled": true, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "scheduled": 1, "items": 2, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "items": null, "bytes": 3, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "items": 2, "bytes": 3e0, "failed": 4}])",
        R"([{"at": 1, "scheduled": true, "items": 2, "bytes": 3, "failed": 4, "note": 5}])",
        "[" + good + ", " + good.substr(0, good.size() - 1) + ", \"failed\": 1}]",
        "[\"\xFF\"]",
        std::string("[]\0", 3),
        "[" + good + "]\n" + std::string(1, '\0') + "junk",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(parse_history(text).has_value()) << text;
    }
}

TEST(ParseHistory, ReadsRunsInFileOrder) {
    // The times 10, 20 and 5 show that runs are not sorted. Keys may come in any order, a null
    // note equals an absent one, and an unknown key is skipped even if its value repeats keys
    // inside. The large byte count is the highest 64-bit value.
    const auto runs = parse_history(R"( [
      {"failed": 4, "bytes": 3, "items": 2, "scheduled": true, "at": 10},
      {"at": 20, "scheduled": false, "items": 0, "bytes": 0, "failed": 0, "note": null},
      {"at": 5, "scheduled": true, "items": 1, "bytes": 18446744073709551615, "failed": 0,
       "note": "disk \u00e9", "extra": {"k": 1, "k": 2}}
    ] )");
    ASSERT_TRUE(runs.has_value());
    const std::vector<vornix::Run> expected{
        {10, true, 2, 3, 4, {}},
        {20, false, 0, 0, 0, {}},
        {5, true, 1, 18446744073709551615u, 0, "disk \xC3\xA9"}};
    EXPECT_EQ(*runs, expected);
    EXPECT_EQ(parse_history("[]"), std::vector<vornix::Run>{});
}

TEST(HistoryText, ExactLayout) {
    const std::vector<vornix::Run> runs{{1766700000, true, 3, 1048576, 2, {}},
                                        {7, false, 0, 0, 0, "a\"b"}};
    EXPECT_EQ(history_text(runs),
              "[\n"
              "  {\n"
              "    \"at\": 1766700000,\n"
              "    \"scheduled\": true,\n"
              "    \"items\": 3,\n"
              "    \"bytes\": 1048576,\n"
              "    \"failed\": 2,\n"
              "    \"note\": null\n"
              "  },\n"
              "  {\n"
              "    \"at\": 7,\n"
              "    \"scheduled\": false,\n"
              "    \"items\": 0,\n"
              "    \"bytes\": 0,\n"
              "    \"failed\": 0,\n"
              "    \"note\": \"a\\\"b\"\n"
              "  }\n"
              "]");
    // An absent note is written as null and must read back as absent for this to hold.
    EXPECT_EQ(parse_history(history_text(runs)), runs);
}

TEST(HistoryFile, MissingFileIsEmptyAndCreatesNothing) {
    HomeSandbox sandbox;
    EXPECT_TRUE(load_history().empty());
    EXPECT_FALSE(test::exists_no_follow(sandbox.home() + "/Library"));
}

TEST(HistoryFile, AppendPutsTheNewRunFirst) {
    HomeSandbox sandbox;
    append_run(run_at(1));
    append_run(vornix::Run{2, false, 0, 0, 0, {}});
    EXPECT_EQ(load_history(),
              (std::vector<vornix::Run>{vornix::Run{2, false, 0, 0, 0, {}}, run_at(1)}));
    // Compares the raw file as well, since a load alone would not notice a change of layout.
    EXPECT_EQ(read_text(sandbox.app_folder() + "/history.json"), history_text(load_history()));
}

TEST(HistoryFile, AppendKeepsTheNewestThirty) {
    // With a limit of thirty, these sizes lie just below, at and above it. From 29 runs all stay,
    // from 30 the oldest (time 971) goes, and from 40 only the times 1000 down to 972 stay behind
    // the new run.
    for (const std::size_t on_disk : {std::size_t{29}, std::size_t{30}, std::size_t{40}}) {
        HomeSandbox sandbox;
        write_text(sandbox.app_folder() + "/history.json", history_text(runs_from(1000, on_disk)));
        // A longer hand-edited file loads whole.
        EXPECT_EQ(load_history().size(), on_disk);

        append_run(run_at(5000));
        std::vector<vornix::Run> expected{run_at(5000)};
        const std::vector<vornix::Run> old =
            runs_from(1000, std::min<std::size_t>(on_disk, HISTORY_LIMIT - 1));
        expected.insert(expected.end(), old.begin(), old.end());
        EXPECT_EQ(load_history(), expected) << on_disk;
    }
}

TEST(HistoryFile, UnusableFileIsReplacedByTheNewRun) {
    HomeSandbox sandbox;
    const std::string file = sandbox.app_folder() + "/history.json";
    // The run lacks "failed", which makes the whole file unusable.
    write_text(file, R"([{"at": 1, "scheduled": true, "items": 2, "bytes": 3}])");
    EXPECT_TRUE(load_history().empty());
    append_run(run_at(9));
    EXPECT_EQ(load_history(), std::vector<vornix::Run>{run_at(9)});
}

// A reader that waited here would also keep the headless run's lock, so that every later
// scheduled run would silently do nothing.
TEST(HistoryFile, AnythingButASmallRegularFileIsEmptyAndTheNextRunReplacesIt) {
    for (const test::HostileFile& hostile : test::hostile_files()) {
        SCOPED_TRACE(hostile.name);
        HomeSandbox sandbox;
        // Making a pipe or a link does not create parent folders, so the app folder has to exist
        // first.
        test::mkdirp(sandbox.app_folder());
        const std::string file = sandbox.app_folder() + "/history.json";
        hostile.make(file);
        // Lives for one round of the loop, so each kind of file gets its own time limit.
        const test::HangGuard guard;
        EXPECT_TRUE(load_history().empty());
        append_run(run_at(3));
        // The folder isn't empty, so a file can't simply be renamed over it. For that case the
        // test asks only that append_run returns.
        if (std::string(hostile.name) != "folder") {
            EXPECT_EQ(load_history(), std::vector<vornix::Run>{run_at(3)});
        }
    }
}

TEST(HistoryFile, FailedWriteKeepsThePreviousContent) {
    HomeSandbox sandbox;
    append_run(run_at(1));
    const std::string file = sandbox.app_folder() + "/history.json";
    const std::string before = read_text(file);

    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the code can handle.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // Two runs take far more than 20 bytes beyond one, so the new content can't fit. Only the soft
    // limit is lowered, which lets the test raise it again afterwards.
    small.rlim_cur = before.size() + 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    append_run(run_at(2));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    // Restored after the limit, so that no write can meet the small limit with the deadly default
    // action back in place. The checks follow both, as the test's own output may go to a file too.
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(read_text(file), before);
    EXPECT_EQ(load_history(), std::vector<vornix::Run>{run_at(1)});
}

}  // namespace
}  // namespace vornix
