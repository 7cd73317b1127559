/*
 * Checks the user's settings, from their JSON text to auto.json in the app folder. Reading is
 * strict about the syntax and the types of known keys but lenient about absent and unknown ones,
 * and any defect discards the whole text instead of part of it. Loading turns such a refusal, or a
 * file that can't be read, into the defaults. Saving writes the full record, and if that can't be
 * done the previous file has to survive unchanged.
 */
#include "store/settings.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <dirent.h>
#include <csignal>

#include "hostile_files.hpp"
#include "store/strict_json.hpp"
#include "support/home_sandbox.hpp"

namespace vornix {
namespace {

using test::HomeSandbox;
using test::read_text;
using test::write_text;

// The expected result wherever a file is missing or refused, so the next test pins its values one
// by one.
const Settings DEFAULTS{};

TEST(SettingsDefaults, AreTheDocumentedRecord) {
    EXPECT_FALSE(DEFAULTS.enabled);
    EXPECT_EQ(DEFAULTS.days, 30u);
    EXPECT_TRUE(DEFAULTS.deps && DEFAULTS.builds && DEFAULTS.caches);
    EXPECT_FALSE(DEFAULTS.installers || DEFAULTS.permanent);
    EXPECT_TRUE(DEFAULTS.folders.empty() && DEFAULTS.keep.empty());
    EXPECT_EQ(DEFAULTS.mode, "system");
    EXPECT_TRUE(DEFAULTS.check_updates);
}

TEST(ParseSettings, RefusesEveryDefectWhole) {
    using namespace std::string_literals;
    const std::string texts[] = {
        "",
        " \t\r\n",
        "[]",
        "null",
        "7",
        "{\"days\": 7,",
        "{\"days\": 7, \"days\": 7}",
        "{\"enabled\": true, \"enabled\": false}",
        "{\"other\": 1, \"other\": 1}",
        "{\"days\": \"7\"}",
        "{\"days\": -1}",
        "{\"days\": 1.0}",
        "{\"days\": 1e2}",
        "{\"days\": 18446744073709551616}",
        "{\"days\": null}",
        "{\"enabled\": 1}",
        "{\"enabled\": null}",
        "{\"folders\": null}",
        "{\"folders\": [\"/a\", 1]}",
        "{\"folders\": \"/a\"}",
        "{\"keep\": [null]}",
        "{\"mode\": null}",
        "{\"mode\": 3}",
        "{\"check_updates\": \"yes\"}",
        "{} x",
        "{}{}",
        "{} // note",
        "{\"days\": 7}\f",
        "\xEF\xBB\xBF{}",
        "{\"mode\": \"\xFF\"}",
        "{\"x\": \"\xC3\"}",
        "{\"mode\": \"\\ud800\"}",
        "{\"mode\": \"a\tb\"}",
        "{'days': 7}",
        // A NUL byte is never JSON, not even after the value.
        "{\"days\": 7}\0"s,
        "{} \0{\"days\": 8"s,
        // The system would read these paths only up to the NUL.
        R"({"folders": ["/home/u/code/proj\u0000"]})",
        R"({"folders": ["/a", "/b\u0000/c"]})",
        R"({"keep": ["\u0000"]})",
        "{\"x\": " + std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']') + "}",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(parse_settings(text).has_value()) << text;
    }
}

TEST(ParseSettings, TakesWhatIsThereAndDefaultsTheRest) {
    struct Case {
        std::string text;
        Settings expected;
    };
    Settings seven;
    seven.days = 7;
    Settings zero;
    zero.days = 0;
    Settings largest;
    largest.days = 18446744073709551615u;
    Settings sepia;
    sepia.mode = "Sepia";
    const Case cases[] = {
        {"{}", DEFAULTS},
        {" \r\n\t{ } \n", DEFAULTS},
        {"{\"days\": 7}", seven},
        {"{\"days\": 0}", zero},
        {"{\"days\": 18446744073709551615}", largest},
        {"{\"mode\": \"Sepia\"}", sepia},
        {"{\"Days\": \"x\"}", DEFAULTS},
        // Unknown keys are skipped with whatever valid value they hold, repeats inside included.
        {"{\"other\": {\"a\": 1, \"a\": [null, 1.5, {}]}, \"days\": 7}", seven},
        {"{\"d\\u0061ys\": 7}", seven},
    };
    for (const Case& c : cases) {
        const std::optional<Settings> parsed = parse_settings(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(ParseSettings, ReadsEveryField) {
    // The keys stand in the reverse of the written order and each value differs from its default,
    // so a field that was skipped would show up.
    const auto parsed = parse_settings(R"({
  "check_updates": false, "mode": "dark", "keep": ["/k/\u00e9"], "folders": ["/a", "rel/b"],
  "permanent": true, "installers": true, "caches": false, "builds": false, "deps": false,
  "days": 12, "enabled": true})");
    ASSERT_TRUE(parsed.has_value());
    // The values are matched by position, so they must follow the order in which Settings declares
    // its fields; swapping two neighbouring flags would still compile.
    Settings expected{
        true, 12, false, false, false, true, true, {"/a", "rel/b"}, {"/k/\xC3\xA9"}, "dark", false};
    EXPECT_EQ(*parsed, expected);
}

TEST(SettingsText, DefaultsLayout) {
    EXPECT_EQ(settings_text(DEFAULTS),
              "{\n"
              "  \"enabled\": false,\n"
              "  \"days\": 30,\n"
              "  \"deps\": true,\n"
              "  \"builds\": true,\n"
              "  \"caches\": true,\n"
              "  \"installers\": false,\n"
              "  \"permanent\": false,\n"
              "  \"folders\": [],\n"
              "  \"keep\": [],\n"
              "  \"mode\": \"system\",\n"
              "  \"check_updates\": true\n"
              "}");
}

TEST(SettingsText, ListsAndEscapes) {
    Settings settings;
    settings.days = 18446744073709551615u;
    settings.folders = {"/a/b", "q\"b\\s\x01\b\t\n\f\r\x1F\x7F/\xC3\xA9"};
    settings.keep = {"/k"};
    EXPECT_EQ(settings_text(settings),
              "{\n"
              "  \"enabled\": false,\n"
              "  \"days\": 18446744073709551615,\n"
              "  \"deps\": true,\n"
              "  \"builds\": true,\n"
              "  \"caches\": true,\n"
              "  \"installers\": false,\n"
              "  \"permanent\": false,\n"
              "  \"folders\": [\n"
              "    \"/a/b\",\n"
              "    \"q\\\"b\\\\s\\u0001\\b\\t\\n\\f\\r\\u001f\x7F/\xC3\xA9\"\n"
              "  ],\n"
              "  \"keep\": [\n"
              "    \"/k\"\n"
              "  ],\n"
              "  \"mode\": \"system\",\n"
              "  \"check_updates\": true\n"
              "}");
    // The parser refuses a NUL in a path but must accept the other control characters when they
    // are escaped.
    EXPECT_EQ(parse_settings(*settings_text(settings)), settings);
}

TEST(SettingsText, PathThatIsNotUtf8OrHoldsNulCannotBeWritten) {
    using namespace std::string_literals;
    for (const std::string& bad : {"/bad\xFF"s, "/bad\0"s}) {
        Settings settings;
        // One bad path among good ones refuses the whole text; leaving it out silently would drop
        // a folder the user wanted kept.
        settings.keep = {"/ok", bad};
        EXPECT_FALSE(settings_text(settings).has_value());
        // Emptied so that the next refusal can come only from folders.
        settings.keep.clear();
        settings.folders = {bad};
        EXPECT_FALSE(settings_text(settings).has_value());
    }
}

TEST(ParseSettings, NestingUpToTheLimitIsStillRead) {
    // The enclosing object counts as one level, so MAX_JSON_DEPTH - 1 arrays inside it reach the
    // limit exactly. One more array is refused, as the list of defects above shows.
    const std::string deep =
        std::string(MAX_JSON_DEPTH - 1, '[') + std::string(MAX_JSON_DEPTH - 1, ']');
    const auto settings = parse_settings("{\"days\": 4, \"x\": " + deep + "}");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->days, 4u);
}

TEST(SettingsFile, MissingFileGivesDefaultsAndCreatesNothing) {
    HomeSandbox sandbox;
    EXPECT_EQ(load_settings(), DEFAULTS);
    // Merely reading must not leave a folder behind in the user's home.
    EXPECT_FALSE(test::exists_no_follow(sandbox.home() + "/Library"));
}

TEST(SettingsFile, SaveCreatesFolderAndRoundTrips) {
    HomeSandbox sandbox;
    Settings settings;
    settings.enabled = true;
    settings.folders = {sandbox.dir / "code"};
    // The mode isn't checked against a list on saving or loading, so an unfamiliar one survives
    // the round trip.
    settings.mode = "whatever";
    save_settings(settings);
    const std::string file = sandbox.app_folder() + "/auto.json";
    EXPECT_EQ(read_text(file), *settings_text(settings));
    EXPECT_EQ(load_settings(), settings);
}

TEST(SettingsFile, DefectiveFileGivesDefaultsAndStaysUntilNextSave) {
    HomeSandbox sandbox;
    const std::string file = sandbox.app_folder() + "/auto.json";
    write_text(file, "{\"enabled\": true, \"days\": 1, \"days\": 2}");
    EXPECT_EQ(load_settings(), DEFAULTS);
    // Loading does not repair or delete the file, so a user who made a slip while editing by hand
    // can still correct it.
    EXPECT_EQ(read_text(file), "{\"enabled\": true, \"days\": 1, \"days\": 2}");
}

TEST(SettingsFile, UnknownKeysAreGoneAfterTheNextSave) {
    HomeSandbox sandbox;
    const std::string file = sandbox.app_folder() + "/auto.json";
    write_text(file, "{\"days\": 9, \"extra\": [1, 2]}");
    // Settings has no place for unknown keys, so "extra" is already lost here and the save writes
    // only the known fields.
    Settings loaded = load_settings();
    EXPECT_EQ(loaded.days, 9u);
    save_settings(loaded);
    EXPECT_EQ(read_text(file).find("extra"), std::string::npos);
}

TEST(SettingsFile, PathThatIsNotUtf8KeepsThePreviousFile) {
    HomeSandbox sandbox;
    Settings first;
    first.days = 3;
    save_settings(first);
    Settings second;
    second.folders = {"/x\xC0"};
    // The byte C0 can't occur in UTF-8, so there is no text to write. The save reports nothing to
    // its caller and leaves the first file in place.
    save_settings(second);
    EXPECT_EQ(load_settings(), first);
}

TEST(SettingsFile, AnythingButASmallRegularFileGivesDefaults) {
    for (const test::HostileFile& hostile : test::hostile_files()) {
        SCOPED_TRACE(hostile.name);
        HomeSandbox sandbox;
        test::mkdirp(sandbox.app_folder());
        hostile.make(sandbox.app_folder() + "/auto.json");
        // The pipe has no writer, so a plain blocking open would wait here until the alarm ends
        // the program.
        const test::HangGuard guard;
        EXPECT_EQ(load_settings(), DEFAULTS);
    }
}

// What the link leads to decides, not the link itself: the one to /dev/zero above gives the
// defaults, while this one to a regular file, as people use for shared dotfiles, is read.
TEST(SettingsFile, ALinkToARegularFileIsRead) {
    HomeSandbox sandbox;
    Settings settings;
    settings.days = 5;
    write_text(sandbox.dir / "dotfiles/auto.json", *settings_text(settings));
    test::mkdirp(sandbox.app_folder());
    test::make_symlink(sandbox.dir / "dotfiles/auto.json", sandbox.app_folder() + "/auto.json");
    EXPECT_EQ(load_settings(), settings);
}

// Names come in whatever order the system lists them, so compare the result directly only when at
// most one entry is expected. A folder that can't be opened gives an empty list, just like an
// empty one.
std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

// A write that stops part way (here a file size limit; a full disk alike) must not damage the
// saved settings.
TEST(SettingsFile, FailedWriteKeepsThePreviousContent) {
    HomeSandbox sandbox;
    Settings first;
    first.keep = {"/kept"};
    save_settings(first);
    const std::string before = read_text(sandbox.app_folder() + "/auto.json");

    Settings second;
    for (int i = 0; i < 100; ++i)
        second.folders.push_back("/some/long/folder/name/" + std::to_string(i));
    // Makes sure that the new text can't fit under the limit set below, which allows only 100
    // bytes more than the old file. Without this the save might succeed and the test would prove
    // nothing.
    ASSERT_GT(settings_text(second)->size(), before.size() + 1000);

    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Ignored so that the oversized write returns an error instead of ending the test program.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // Above the size of the old file, so the write gets well under way before it fails; writing
    // straight into auto.json would already have destroyed the old content by then.
    small.rlim_cur = before.size() + 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    save_settings(second);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(read_text(sandbox.app_folder() + "/auto.json"), before);
    EXPECT_EQ(load_settings(), first);
    // Nothing half-written may stay next to the settings, such as a temporary file from the failed
    // save.
    EXPECT_EQ(folder_entries(sandbox.app_folder()), std::vector<std::string>{"auto.json"});
}

}  // namespace
}  // namespace vornix
