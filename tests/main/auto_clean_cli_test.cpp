/*
 * Checks the unattended clean at two levels: the due rule and the summary line are called directly
 * as functions, and the rest goes through the program itself with `--auto-clean`. An end-to-end
 * test sets up files under a temporary folder, writes `auto.json` and sometimes `history.json`
 * into the app folder, starts the run, then compares exit code, output, the leftover folder and
 * the recorded history. Settings have to be on disk before the run starts, because the helper that
 * launches the program throws without them. The app folder is the shared state: settings, history
 * and run lock live there together, which is why the tests about overlapping runs concentrate on
 * it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "main/headless_auto_clean.hpp"
#include "store/history.hpp"
#include "store/settings.hpp"
#include "support/run_program.hpp"

namespace vornix {
namespace {

using test::days_ago;
using test::exists_no_follow;
using test::read_text;
using test::run_vornix;
using test::TempDir;
using test::write_text;

using HistoryRun = vornix::Run;

// Sizes print in steps of 1024, so a leftover of 2 * MIB shows as exactly "2.00 MB" in the
// expected lines.
constexpr std::uint64_t MIB = 1'048'576;

// The second field of a run marks it as scheduled, and the gap is 72,000 seconds. With a scheduled
// run stamped 1,000, a clock of 72,999 is 71,999 seconds later and not due, while 73,000 is
// exactly the gap and due.
TEST(AutoCleanDue, NewestScheduledRunDecides) {
    const HistoryRun window{72'500, false, 0, 0, 0, {}};
    const HistoryRun scheduled{1000, true, 0, 0, 0, {}};
    const HistoryRun older{10, true, 0, 0, 0, {}};
    EXPECT_TRUE(auto_clean_due({}, 5));
    EXPECT_TRUE(auto_clean_due({}, std::nullopt));
    EXPECT_TRUE(auto_clean_due({window}, 1));
    EXPECT_FALSE(auto_clean_due({scheduled, older}, 72'999));
    EXPECT_TRUE(auto_clean_due({scheduled, older}, 73'000));
    // The window run in front is stamped 72,500. Were it counted, a clock of 73,000 would be only
    // 500 seconds past it and the next line would fail, so the rule has to look past it to the
    // scheduled run behind.
    EXPECT_FALSE(auto_clean_due({window, scheduled}, 72'999));
    EXPECT_TRUE(auto_clean_due({window, scheduled}, 73'000));
    // A stamp in the future: not due until the clock has passed it by the whole gap.
    EXPECT_FALSE(auto_clean_due({scheduled}, 500));
    // With no clock reading the answer depends on the history: an empty one is due, as checked
    // above, but an existing scheduled run cannot be shown to be old enough, so it holds the next
    // one back.
    EXPECT_FALSE(auto_clean_due({scheduled}, std::nullopt));
}

// The third, fourth and fifth fields are items, bytes and failures. 1,536 bytes is 1.5 times 1024
// and prints as "1.50 KB". An empty note leaves out the brackets as well.
TEST(AutoCleanSummaryLine, CountsSizeAndNote) {
    EXPECT_EQ(auto_clean_summary_line({1, true, 0, 0, 0, {}}),
              "auto-clean: 0 items, 0 B cleared, 0 failed\n");
    EXPECT_EQ(auto_clean_summary_line({1, true, 3, 1536, 1, "disk full"}),
              "auto-clean: 3 items, 1.50 KB cleared, 1 failed (disk full)\n");
}

std::uint64_t now_seconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

// A sandbox with a home folder, a project tree with one old `node_modules` of 2 MiB, and the
// settings that point auto-clean at that tree only.
class AutoCleanCli : public ::testing::Test {
  protected:
    // The manifest's date of 100 days ago decides what a run selects: it is past the default of 30
    // days in write_settings() and short of the 1,000 days used where nothing should be selected.
    // No settings are written here, so a test has to do that before it calls auto_clean().
    void SetUp() override {
        test::write_file(code() + "/web/package.json", 10, days_ago(100));
        test::write_file(leftover() + "/pkg/index.js", 2 * MIB);
        test::mkdirp(home());
    }

    std::string home() const { return sandbox / "home"; }
    std::string code() const { return sandbox / "code"; }
    std::string leftover() const { return code() + "/web/node_modules"; }
    std::string app_folder() const { return home() + "/Library/Application Support/Vornix"; }

    void write_settings(bool enabled, bool permanent = true, std::uint64_t days = 30) {
        Settings settings;
        settings.enabled = enabled;
        settings.permanent = permanent;
        settings.days = days;
        // Limiting the folders to the project tree is also what makes the launching helper accept
        // the run.
        settings.folders = {code()};
        write_text(app_folder() + "/auto.json", *settings_text(settings));
    }
    void write_history(const std::vector<HistoryRun>& runs) {
        write_text(app_folder() + "/history.json", history_text(runs));
    }
    // An absent file gives nullopt, so a test can tell "no run was recorded" from a history that
    // holds an empty list.
    std::optional<std::vector<HistoryRun>> history() const {
        if (!exists_no_follow(app_folder() + "/history.json")) return std::nullopt;
        return parse_history(read_text(app_folder() + "/history.json"));
    }

    // The mode option goes first and the extra arguments follow it, so `--force` can be tried in a
    // later position.
    test::ProgramRun auto_clean(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--auto-clean"};
        args.insert(args.end(), extra.begin(), extra.end());
        // Any Trash the run uses lies in the sandbox too.
        return run_vornix(sandbox, args, {{"XDG_DATA_HOME", home() + "/.local/share"}});
    }

    // Holds for a run that declined quietly: success, both streams empty, leftover still there. It
    // does not look at the history, since some callers start with one; they check that themselves.
    // The leftover must exist before the run.
    void expect_nothing_happened(const test::ProgramRun& run) {
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(exists_no_follow(leftover()));
    }

    // GoogleTest builds a new fixture object for each test, so files, history and locks do not
    // carry over from one test to the next. Loops inside a test share one sandbox and must reset
    // it themselves.
    TempDir sandbox;
};

// Guards the tests' own helper: a mistake in a test's settings must end in an exception rather
// than a clean of real folders. The refused cases are no settings file, settings left at their
// defaults, one outside folder beside a good one, and a path that climbs out.
TEST_F(AutoCleanCli, HelperRefusesARunThatCouldLeaveTheSandbox) {
    EXPECT_THROW(auto_clean({"--force"}), std::logic_error);  // no settings: every drive
    Settings settings;
    write_text(app_folder() + "/auto.json", *settings_text(settings));
    EXPECT_THROW(auto_clean({"--force"}), std::logic_error);
    settings.folders = {code(), "/tmp"};
    write_text(app_folder() + "/auto.json", *settings_text(settings));
    EXPECT_THROW(auto_clean({"--force"}), std::logic_error);
    // The text begins inside the sandbox, but `code/../..` resolves to the sandbox's parent, so
    // comparing prefixes alone would let it through.
    settings.folders = {code(), code() + "/../.."};
    write_text(app_folder() + "/auto.json", *settings_text(settings));
    EXPECT_THROW(auto_clean({"--force"}), std::logic_error);
    EXPECT_TRUE(exists_no_follow(leftover()));
}

TEST_F(AutoCleanCli, SwitchedOffDoesNothing) {
    write_settings(false);
    expect_nothing_happened(auto_clean());
    EXPECT_FALSE(history().has_value());
}

// `--force` overrides the disabled switch and is found even behind an unrelated argument. The run
// is still recorded as scheduled, so by the due rule it also starts a new gap.
TEST_F(AutoCleanCli, ForceAnywhereRunsAndRecordsAScheduledRun) {
    write_settings(false);
    const std::uint64_t before = now_seconds();
    const test::ProgramRun run = auto_clean({"elsewhere", "--force"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(exists_no_follow(leftover()));
    EXPECT_TRUE(exists_no_follow(code() + "/web/package.json"));
    const auto runs = history();
    ASSERT_TRUE(runs.has_value());
    ASSERT_EQ(runs->size(), 1u);
    // The stamp is copied from the record itself, which takes the unpredictable time out of the
    // comparison. The next check then bounds it from below with the clock read before the run.
    EXPECT_EQ((*runs)[0], (HistoryRun{(*runs)[0].at, true, 1, 2 * MIB, 0, {}}));
    EXPECT_GE((*runs)[0].at, before);
}

// The Trash path follows from the XDG_DATA_HOME value that auto_clean() passes in. Finding the
// inner file there shows that the folder was moved with its contents.
TEST_F(AutoCleanCli, ClearsToTheTrashUnlessPermanent) {
    write_settings(true, /*permanent=*/false);
    const test::ProgramRun run = auto_clean();
    EXPECT_EQ(run.out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
    EXPECT_FALSE(exists_no_follow(leftover()));
    EXPECT_TRUE(exists_no_follow(home() + "/.local/share/Trash/files/node_modules/pkg/index.js"));
}

// The project has been idle for 100 days and the limit is 1,000, so nothing qualifies. The empty
// run still counts as a run and leaves a record.
TEST_F(AutoCleanCli, NothingSelectedStillPrintsAndRecords) {
    write_settings(true, true, 1000);
    const test::ProgramRun run = auto_clean();
    EXPECT_EQ(run.out, "auto-clean: 0 items, 0 B cleared, 0 failed\n");
    EXPECT_TRUE(exists_no_follow(leftover()));
    ASSERT_TRUE(history().has_value());
    EXPECT_EQ(history()->size(), 1u);
}

TEST_F(AutoCleanCli, DueRuleLooksAtTheNewestScheduledRun) {
    const std::uint64_t now = now_seconds();
    const HistoryRun kept_run{now - 5 * 86400, false, 0, 0, 0, "old"};
    struct Case {
        const char* name;
        std::vector<HistoryRun> runs;
        bool runs_now;
    };
    // A few seconds of margin on each side of the gap: the program reads the clock later.
    const Case cases[] = {
        {"recent scheduled run", {{now - 71'990, true, 0, 0, 0, {}}, kept_run}, false},
        {"gap passed", {{now - 72'010, true, 0, 0, 0, {}}, kept_run}, true},
        {"window run in front",
         {{now, false, 0, 0, 0, {}}, {now - 72'010, true, 0, 0, 0, {}}},
         true},
        {"old window run in front",
         {{now - 90'000, false, 0, 0, 0, {}}, {now - 100, true, 0, 0, 0, {}}},
         false},
        {"stamp in the future", {{now + 100'000, true, 0, 0, 0, {}}}, false},
        {"only window runs", {kept_run}, true},
    };
    // The cases share one sandbox, so each pass puts back the leftover that an earlier case may
    // have cleared and overwrites the history. The margins are 10 seconds: 71,990 stays under the
    // gap of 72,000 only if the program reads its clock within 10 seconds of `now`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::write_file(leftover() + "/pkg/index.js", 2 * MIB);
        write_settings(true);
        write_history(c.runs);
        const test::ProgramRun run = auto_clean();
        EXPECT_EQ(run.exit_code, 0);
        if (c.runs_now) {
            EXPECT_EQ(run.out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
            ASSERT_TRUE(history().has_value());
            // One more than before means that the new run was added and the earlier records were
            // kept.
            EXPECT_EQ(history()->size(), c.runs.size() + 1);
        } else {
            expect_nothing_happened(run);
            EXPECT_EQ(history(), c.runs);
        }
    }
}

// The only record is stamped with the current second, so without `--force` this run would not be
// due.
TEST_F(AutoCleanCli, ForceSkipsTheDueRule) {
    write_settings(true);
    write_history({{now_seconds(), true, 0, 0, 0, {}}});
    EXPECT_EQ(auto_clean({"--force"}).out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
    EXPECT_EQ(history()->size(), 2u);
}

constexpr std::string_view BUSY_LINE =
    "auto-clean: nothing cleared, another run holds the run lock\n";

// The scheduler's second start stays quiet; a run asked for by hand says why it did nothing.
TEST_F(AutoCleanCli, RunWhileAnotherHoldsTheLockClearsNothing) {
    write_settings(true);
    test::mkdirp(app_folder());
    const std::string lock_file = app_folder() + "/auto-clean.lock";
    // flock() locks belong to the open file description, so the program's own open of this file
    // conflicts with the lock held here. O_CLOEXEC keeps the descriptor out of programs started by
    // exec; an inherited copy would keep the lock alive after the close below.
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // The settings are enabled and there is no history, so this run is due and the lock alone
    // stops it.
    expect_nothing_happened(auto_clean());
    const test::ProgramRun forced = auto_clean({"--force"});
    EXPECT_EQ(forced.exit_code, 0);
    EXPECT_EQ(forced.out, "");
    EXPECT_EQ(forced.err, BUSY_LINE);
    EXPECT_TRUE(exists_no_follow(leftover()));
    EXPECT_FALSE(history().has_value());
    ::close(fd);

    // Closing the descriptor released the lock, so the same due run now goes through.
    EXPECT_EQ(auto_clean().out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
}

// Every run that says it ran is in the history, whatever stands where the lock file goes.
TEST_F(AutoCleanCli, OverlappingRunsNeverLoseARecordedRun) {
    const std::string lock_file = app_folder() + "/auto-clean.lock";
    const std::vector<std::pair<const char*, std::function<void()>>> states{
        {"a folder in its place", [&] { test::mkdirp(lock_file + "/inner"); }},
        {"a link to where nothing can be made",
         [&] { test::make_symlink("/proc/self/none/lock", lock_file); }},
    };
    // Removing the app folder clears the history and the odd lock path of the previous state. The
    // limit of 1,000 days selects nothing, so a run that gets through prints the same line
    // whichever of the eight it is.
    for (const auto& [name, make] : states) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(app_folder());
        write_settings(true, true, /*days=*/1000);
        make();
        std::size_t summaries = 0;
        for (int burst = 0; burst < 5; ++burst) {
            // The vector has its full size before a thread starts, so the references stay valid,
            // and each thread writes just its own element. The results are read after the joins.
            std::vector<test::ProgramRun> runs(8);
            std::vector<std::thread> threads;
            for (auto& run : runs) threads.emplace_back([&] { run = auto_clean({"--force"}); });
            for (auto& thread : threads) thread.join();
            for (const auto& run : runs) {
                if (run.out == "auto-clean: 0 items, 0 B cleared, 0 failed\n") {
                    EXPECT_EQ(run.err, "");
                    ++summaries;
                } else {
                    EXPECT_EQ(run.out, "");
                    EXPECT_EQ(run.err, BUSY_LINE);
                }
            }
        }
        // Five bursts of eight must yield at least five summaries, so the odd lock path may not
        // block everyone. The count of records must then equal the count of summaries: a smaller
        // number would mean that one run overwrote another's record.
        EXPECT_GE(summaries, 5u);
        ASSERT_TRUE(history().has_value());
        EXPECT_EQ(history()->size(), summaries);
    }
}

// Without any lock a run could lose another's record, so it clears nothing and says why.
TEST_F(AutoCleanCli, ARunThatCanTakeNoLockClearsNothingAndSaysWhy) {
    write_settings(true);
    // Mode bits do not hold back root, so the expected denial depends on this body running without
    // such rights. Output and errors come back as one string joined by "|", and a result that
    // starts with "|" means nothing was printed to standard output.
    const std::string result = test::unprivileged(sandbox, [&] {
        // Its files can be read by name, but the folder can be neither listed nor written.
        ::chmod(app_folder().c_str(), 0111);
        const test::ProgramRun run = auto_clean({"--force"});
        ::chmod(app_folder().c_str(), 0755);
        return run.out + "|" + run.err;
    });
    EXPECT_EQ(result,
              "|auto-clean: nothing cleared, the run lock could not be taken (Permission denied "
              "(os error 13))\n");
    EXPECT_TRUE(exists_no_follow(leftover()));
    EXPECT_FALSE(history().has_value());
}

// Read after the clear, a history that never ends used to abort the run with no summary and
// no record; one that never opens kept the lock for ever.
TEST_F(AutoCleanCli, AHistoryThatIsNoRegularFileIsReplacedByTheRun) {
    const std::string file = app_folder() + "/history.json";
    const std::vector<std::pair<const char*, std::function<void()>>> states{
        {"a link to /dev/zero", [&] { test::make_symlink("/dev/zero", file); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    };
    for (const auto& [name, make] : states) {
        SCOPED_TRACE(name);
        // remove_all() deletes a symbolic link itself and does not follow it, so /dev/zero is
        // untouched. The settings are written before make() because mkfifo() does not create
        // missing folders.
        std::filesystem::remove_all(app_folder());
        test::write_file(leftover() + "/pkg/index.js", 2 * MIB);
        write_settings(true);
        make();
        const test::ProgramRun run = auto_clean();
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
        EXPECT_EQ(run.err, "");
        // One record shows that the odd file counted as an empty history. It also shows that the
        // path now holds a finite file, since reading /dev/zero would not end.
        ASSERT_TRUE(history().has_value());
        EXPECT_EQ(history()->size(), 1u);
    }
}

// Three sparse files of the largest length in one leftover and a small leftover beside it: the
// scan offers the largest size rather than the wrapped sum, and the run records it.
TEST(HugeLeftovers, AreOfferedAndRecordedAtTheLargestSize) {
    // Three such lengths add up to 3 * 2^63 - 3, which wraps in 64 bits to 2^63 - 3, a believable
    // but wrong size. The expected value is the ceiling, 2^64 - 1.
    constexpr std::uint64_t LONGEST_FILE = 9'223'372'036'854'775'807;  // 2^63 - 1
    const std::unique_ptr<TempDir> sandbox = test::temp_dir_holding_files_of(LONGEST_FILE);
    if (!sandbox) GTEST_SKIP() << "no file system here holds files of 2^63 - 1 bytes";
    const std::string code = *sandbox / "code";
    test::write_file(code + "/big/package.json", 10, days_ago(100));
    for (const char* name : {"a", "b", "c"})
        test::write_file(code + "/big/node_modules/" + name, LONGEST_FILE);
    test::write_file(code + "/small/package.json", 10, days_ago(100));
    test::write_file(code + "/small/node_modules/x", 2 * MIB);
    const std::string home = *sandbox / "home";
    test::mkdirp(home);

    const test::ProgramRun scan = run_vornix(*sandbox, {"--scan", code});
    EXPECT_EQ(scan.err, "");
    // 2^64 bytes divided by 2^40 per TB is 2^24, or 16,777,216. The total line shows the same
    // figure although the small leftover adds 2 MiB, so the total stops at the ceiling too.
    EXPECT_EQ(scan.out, "16777216.00 TB        3 files  DEPS      *   Node.js          " + code +
                            "/big/node_modules  [Project idle 100 days; regenerates on next "
                            "build]\n"
                            "    2.00 MB        1 files  DEPS      *   Node.js          " +
                            code +
                            "/small/node_modules  [Project idle 100 days; regenerates on next "
                            "build]\n"
                            "2 items, 16777216.00 TB total (* = suggested)\n");

    Settings settings;
    settings.permanent = true;
    settings.folders = {code};
    const std::string app_folder = home + "/Library/Application Support/Vornix";
    write_text(app_folder + "/auto.json", *settings_text(settings));
    const test::ProgramRun run = run_vornix(*sandbox, {"--auto-clean", "--force"});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "auto-clean: 2 items, 16777216.00 TB cleared, 0 failed\n");
    // Searching the raw text checks the exact stored number, 2^64 - 1, which the rounded summary
    // cannot show.
    EXPECT_NE(read_text(app_folder + "/history.json").find("\"bytes\": 18446744073709551615,"),
              std::string::npos);
    EXPECT_FALSE(exists_no_follow(code + "/big/node_modules"));
}

// Either run may win. The loser meets the lock, or starts late and finds a fresh scheduled run,
// and is silent both ways, so joining the two outputs must give exactly one summary.
TEST_F(AutoCleanCli, TwoRunsStartedTogetherRunOnce) {
    write_settings(true);
    test::ProgramRun first, second;
    std::thread other([&] { second = auto_clean(); });
    first = auto_clean();
    other.join();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(second.exit_code, 0);
    EXPECT_EQ(first.out + second.out, "auto-clean: 1 items, 2.00 MB cleared, 0 failed\n");
    ASSERT_TRUE(history().has_value());
    EXPECT_EQ(history()->size(), 1u);
}

}  // namespace
}  // namespace vornix
