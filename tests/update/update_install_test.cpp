/*
 * Exercises the self-update at two levels: path helpers and run_command are called directly, while
 * the install itself runs as a separate helper process inside a temporary app bundle. A typical
 * fixture test zips some files, offers them on a loopback server, runs the helper with shell
 * scripts in place of the system tools, then checks the printed message, the tool log and the
 * folders on disk. Scripts, routes and folder modes have to be set before install() is called,
 * because the helper meets them during that one run.
 */
#include "update/update_install.hpp"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "loopback_server.hpp"
#include "support/run_program.hpp"
#include "support/temp_tree.hpp"
#include "update/build_options.hpp"

namespace vornix {
namespace {

using test::exists_no_follow;
using test::LoopbackServer;
using test::mkdirp;
using test::read_text;
using test::Reply;
using test::run_program;
using test::TempDir;
using test::write_text;

TEST(AppBundleOfExecutable, NeedsAnAppFolderWithContentsMacOS) {
    struct Case {
        const char* executable;
        std::optional<Path> bundle;
    };
    const Case cases[] = {
        {"/Applications/Vornix.app/Contents/MacOS/vornix", "/Applications/Vornix.app"},
        {"/X.app/Contents/MacOS/anything", "/X.app"},
        {"/Users/me/Other Name.app/Contents/MacOS/vornix", "/Users/me/Other Name.app"},
        {"/Applications/Vornix.APP/Contents/MacOS/vornix", std::nullopt},
        {"/Applications/Vornix.app/Contents/Bin/vornix", std::nullopt},
        {"/Applications/Vornix.app/contents/MacOS/vornix", std::nullopt},
        {"/Applications/.app/Contents/MacOS/vornix", std::nullopt},
        {"/Applications/Vornix/Contents/MacOS/vornix", std::nullopt},
        {"/Contents/MacOS/vornix", std::nullopt},
        {"/usr/bin/vornix", std::nullopt},
        {"vornix", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app_bundle_of_executable(c.executable), c.bundle) << c.executable;
}

// Both working paths are hidden siblings of the bundle. Sharing its parent folder lets a bundle be
// moved between them with a plain rename, which can't cross file systems.
TEST(UpdatePaths, LieBesideTheBundle) {
    EXPECT_EQ(old_bundle_path("/Applications/Vornix.app"), "/Applications/.Vornix-old.app");
    EXPECT_EQ(staging_folder_path("/Users/me/Apps/Vornix.app"), "/Users/me/Apps/.Vornix-update");
    EXPECT_EQ(old_bundle_path("/Vornix.app"), "/.Vornix-old.app");
    // A bare name has no parent folder, so /Applications is used instead of a path relative to the
    // working folder.
    EXPECT_EQ(old_bundle_path("Vornix.app"), "/Applications/.Vornix-old.app");
    EXPECT_EQ(bundle_parent_folder("Vornix.app"), "/Applications");
}

// Success depends on how the command ends, not on what it prints: noise on standard error with
// exit code 0 is still ok.
TEST(RunCommand, ReportsTheTrimmedStandardErrorOnly) {
    EXPECT_TRUE(run_command({"/bin/sh", {"-c", "echo fine; echo noise >&2"}}).ok());

    // Whitespace goes from both ends but stays inside, so " \n  bad thing \t\n" becomes "bad
    // thing". Neither the standard output nor exit code 3 shows up in the error.
    const Status failed =
        run_command({"/bin/sh", {"-c", "echo out; printf ' \\n  bad thing \\t\\n' >&2; exit 3"}});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "bad thing");

    // A command can fail without an explanation, so callers have to test ok() and not whether the
    // error text is empty.
    const Status silent = run_command({"/bin/sh", {"-c", "echo only output; exit 1"}});
    ASSERT_FALSE(silent.ok());
    EXPECT_EQ(silent.error(), "");

    // Octal 377 is the byte 0xFF, which is never valid UTF-8. It is replaced by U+FFFD, and what
    // was written before the signal ended the shell is still reported.
    const Status invalid = run_command({"/bin/sh", {"-c", "printf 'a\\377b' >&2; kill -9 $$"}});
    ASSERT_FALSE(invalid.ok());
    // The literal is split because a hex escape takes every hex digit after it, and "b" would be
    // read as part of \xBD.
    EXPECT_EQ(invalid.error(),
              "a\xEF\xBF\xBD"
              "b");

    // A program that can't be started fails through the same Status, with the system's error text
    // in place of standard error.
    const Status missing = run_command({"/nonexistent/tool", {}});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory (os error 2)");
}

std::string sha256_hex(const std::string& bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two digits for each of the 32 digest bytes plus the terminating zero that sodium_bin2hex
    // writes: 65 characters.
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

void write_script(const std::string& path, const std::string& body) {
    write_text(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
}

// A copy of the helper inside <root>/Apps/Vornix.app, stand-in tools that log their arguments,
// and a loopback server offering an archive.
class UpdateInstall : public ::testing::Test {
  protected:
    UpdateInstall() {
        mkdirp(apps);
        mkdirp(bundle + "/Contents/MacOS");
        // The helper works out its bundle from where its own executable lies, so it has to run
        // from inside the bundle folder.
        std::filesystem::copy_file(UPDATE_INSTALL_HELPER, executable);
        // This marker tells the bundles apart after a swap: whichever folder holds "old" is the
        // one that was running.
        write_text(bundle + "/Contents/running-version", "old");
        mkdirp(root / "tools");
        // The call is "-x -k <archive> <folder>", so $3 is the zip and $4 the target. Logging
        // comes first because exec replaces the shell and nothing after it would run.
        write_script(ditto, "echo \"$@\" >> '" + log + "'\nexec unzip -q \"$3\" -d \"$4\"");
        write_script(codesign, "echo \"$@\" >> '" + log + "'");
        write_script(xattr, "echo \"$@\" >> '" + log + "'\necho 'xattr talks'");
    }

    // Zips the given files (paths relative to the archive's top) and offers the archive.
    std::string offer_archive(const std::vector<std::pair<std::string, std::string>>& files) {
        // Call this once per test. The source folder and the zip are reused, so a second call
        // would also pack the files of the first.
        const std::string source = root / "archive-source";
        for (const auto& [path, text] : files) write_text(source + "/" + path, text);
        // Zipping "." from within the source folder keeps the entry names relative, so Vornix.app
        // ends up at the top of the archive.
        const auto zipped = run_program("/usr/bin/zip", {"-qr", root / "update.zip", "."}, source);
        if (zipped.exit_code != 0) throw std::runtime_error("zip failed: " + zipped.err);
        // The served bytes and the returned checksum come from the same string, so they match
        // unless a test alters one of them.
        const std::string archive = read_text(root / "update.zip");
        server.route("/Vornix.zip", Reply{.body = archive});
        return sha256_hex(archive);
    }

    // An empty program means the copy inside the bundle. Tool paths are read at the time of the
    // call, so a test may change them up to then. The proxy exceptions keep the loopback request
    // from being sent through a proxy set in the environment.
    test::ProgramRun install(const std::string& sha256,
                             const std::string& program = std::string()) {
        return run_program(program.empty() ? executable : program,
                           {"install", server.url("/Vornix.zip"), sha256, ditto, codesign, xattr},
                           root.path(), {{"no_proxy", "*"}, {"NO_PROXY", "*"}});
    }

    // Builds the whole expected output around one failure detail, including the newline the helper
    // prints after it.
    std::string message(const std::string& wrapped) const {
        return "Couldn't install the update in " + apps + " (" + wrapped + "). Download it from " +
               std::string(PRODUCT_SITE_URL) + " instead.\n";
    }

    std::string tool_log() const { return exists_no_follow(log) ? read_text(log) : ""; }

    // A failed install must leave the running version in place and clear up both its staging
    // folder and any parked copy.
    void expect_untouched() const {
        EXPECT_EQ(read_text(bundle + "/Contents/running-version"), "old");
        EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-update"));
        EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-old.app"));
    }

    // Members are initialised in the order they are declared, and each path is built from earlier
    // ones: root, then apps, bundle and executable. Reordering them would read strings that don't
    // exist yet.
    TempDir root;
    LoopbackServer server;
    const std::string apps = root / "Apps";
    const std::string bundle = apps + "/Vornix.app";
    const std::string executable = bundle + "/Contents/MacOS/vornix";
    std::string ditto = root / "tools/ditto";
    const std::string codesign = root / "tools/codesign";
    const std::string xattr = root / "tools/xattr";
    const std::string log = root / "tools.log";
    const std::vector<std::pair<std::string, std::string>> good_archive = {
        {"Vornix.app/Contents/MacOS/vornix", "new program"},
        {"Vornix.app/Contents/running-version", "new"},
    };
};

// Covers the full path: download, checksum, unpack, signature check, quarantine removal, then one
// rename that parks the running bundle and another that moves the new one in.
TEST_F(UpdateInstall, SwapsTheVerifiedBundleInAndParksTheRunningOne) {
    const std::string sha256 = offer_archive(good_archive);
    // Leftovers of an earlier attempt and an earlier update.
    write_text(apps + "/.Vornix-update/update.zip", "stale");
    // A folder can't be renamed onto one that isn't empty, so the older parked copy has to go
    // first. Afterwards the parked marker reads "old", not "older".
    write_text(apps + "/.Vornix-old.app/Contents/running-version", "older");

    const auto run = install(sha256);
    // The quarantine tool's output is not captured; it goes to the program's own.
    // The bundle is still found where the new version now stands, not at the parked copy.
    ASSERT_EQ(run.out, "xattr talks\ninstalled\n" + bundle + "\n") << run.err;
    EXPECT_EQ(run.exit_code, 0);

    EXPECT_EQ(read_text(bundle + "/Contents/running-version"), "new");
    EXPECT_EQ(read_text(bundle + "/Contents/MacOS/vornix"), "new program");
    EXPECT_EQ(read_text(apps + "/.Vornix-old.app/Contents/running-version"), "old");
    EXPECT_FALSE(exists_no_follow(apps + "/.Vornix-update"));

    const std::string staging = apps + "/.Vornix-update";
    // The log fixes the order of the tools and shows that all three work on the staging folder,
    // before the bundle in use is touched.
    EXPECT_EQ(tool_log(), "-x -k " + staging + "/update.zip " + staging + "\n" +
                              "--verify --deep --strict " + staging + "/Vornix.app\n" +
                              "-dr com.apple.quarantine " + staging + "/Vornix.app\n");
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/Vornix.zip"});
}

// A link's own path has no app folder in it, so the helper must resolve links before it looks for
// the bundle.
TEST_F(UpdateInstall, FindsItsBundleThroughLinksAndOnlyInAnAppFolder) {
    test::make_symlink(executable, root / "linked-vornix");
    EXPECT_EQ(run_program(root / "linked-vornix", {"locate"}, root.path()).out, bundle + "\n");

    for (const char* layout :
         {"Other.APP/Contents/MacOS/vornix", "Other.app/Contents/Bin/vornix"}) {
        const std::string copy = root / layout;
        mkdirp(copy.substr(0, copy.rfind('/')));
        std::filesystem::copy_file(UPDATE_INSTALL_HELPER, copy);
        EXPECT_EQ(run_program(copy, {"locate"}, root.path()).out, "none\n") << layout;
    }
}

TEST_F(UpdateInstall, OutsideABundleNothingIsDownloaded) {
    const std::string sha256 = offer_archive(good_archive);
    // The build's own helper doesn't lie in an app folder. The archive is on offer all the same,
    // so an attempted download would show up in the server's requests.
    const auto run = install(sha256, UPDATE_INSTALL_HELPER);
    EXPECT_EQ(run.out, "This copy of Vornix can't update itself. Download the new version from " +
                           std::string(PRODUCT_SITE_URL) + ".\n");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(UpdateInstall, RefusesAnArchiveThatDoesNotMatchItsChecksum) {
    const std::string sha256 = offer_archive(good_archive);
    std::string wrong = sha256;
    // Changing one digit keeps the checksum well-formed: a leading '0' becomes '1' and anything
    // else becomes '0'. The refusal then comes from the comparison, not from a malformed value.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    EXPECT_EQ(install(wrong).out,
              "The downloaded update didn't match its checksum, so it wasn't installed.\n");
    // An empty log shows that the checksum is compared before the unpack tool sees the archive.
    EXPECT_EQ(tool_log(), "");
    expect_untouched();
}

TEST_F(UpdateInstall, ReportsAFailedDownload) {
    server.route("/Vornix.zip", Reply{.status = 500});
    // The checksum only needs the right length here, since the download fails before there is
    // anything to compare.
    const auto run = install(std::string(64, '0'));
    EXPECT_TRUE(run.out.starts_with("Couldn't check for updates (")) << run.out;
    expect_untouched();
}

TEST_F(UpdateInstall, AnArchiveWithoutVornixAppIsNotVerifiedOrSwapped) {
    const std::string sha256 = offer_archive({{"Other.app/Contents/MacOS/vornix", "x"}});
    EXPECT_EQ(install(sha256).out, message("the download didn't contain Vornix.app"));
    // The unpack tool has run and logged by now, so the log isn't empty; "--verify" appears only
    // in the signature tool's arguments.
    EXPECT_EQ(tool_log().find("--verify"), std::string::npos);
    expect_untouched();
}

TEST_F(UpdateInstall, ABundleLeftInTheStagingFolderIsNeverInstalled) {
    // An earlier attempt's unpacked bundle; only what this download holds may be swapped in.
    write_text(apps + "/.Vornix-update/Vornix.app/Contents/MacOS/vornix", "stale program");
    write_text(apps + "/.Vornix-update/Vornix.app/Contents/running-version", "stale");
    const std::string sha256 = offer_archive({{"Other.app/Contents/MacOS/vornix", "x"}});
    EXPECT_EQ(install(sha256).out, message("the download didn't contain Vornix.app"));
    expect_untouched();
}

TEST_F(UpdateInstall, ARefusedCodeSignatureStopsTheInstall) {
    // "checking" goes to standard output and must not reach the message. The indent and the extra
    // line break around the error are trimmed away.
    write_script(codesign,
                 "echo 'checking' \necho '  Vornix.app: invalid signature (code or signature have "
                 "been modified)\n' >&2\nexit 1");
    const std::string sha256 = offer_archive(good_archive);
    EXPECT_EQ(install(sha256).out,
              message("Vornix.app: invalid signature (code or signature have been modified)"));
    // The signature check comes before quarantine removal, so a refused bundle keeps its
    // quarantine mark.
    EXPECT_EQ(tool_log().find("quarantine"), std::string::npos);
    expect_untouched();
}

TEST_F(UpdateInstall, AMissingUnpackToolIsReportedWithTheSystemError) {
    const std::string sha256 = offer_archive(good_archive);
    ditto = root / "tools/no-such-ditto";
    EXPECT_EQ(install(sha256).out, message("No such file or directory (os error 2)"));
    expect_untouched();
}

// Mode 0555 lets the bundle be read and run but allows no new entries beside it, so the staging
// folder can't be created. The root folder is opened up so that another user can reach the copy.
TEST_F(UpdateInstall, AFolderThatCannotBeWrittenIsReported) {
    const std::string sha256 = offer_archive(good_archive);
    ::chmod(root.path().c_str(), 0755);
    ::chmod(apps.c_str(), 0555);
    test::ProgramRun run;
    // Permission bits don't stop root, so the failure would not occur. The argument list repeats
    // the one in install() and has to stay in step with it.
    if (::geteuid() == 0) {
        // Root writes anywhere; run the copy as an unprivileged user instead.
        run = run_program("/usr/bin/setpriv",
                          {"--reuid=65534", "--regid=65534", "--clear-groups", executable,
                           "install", server.url("/Vornix.zip"), sha256, ditto, codesign, xattr},
                          root.path(), {{"no_proxy", "*"}, {"NO_PROXY", "*"}});
    } else {
        run = install(sha256);
    }
    ::chmod(apps.c_str(), 0755);
    EXPECT_EQ(run.out, message("Permission denied (os error 13)")) << run.err;
    expect_untouched();
}

// By the time the second rename fails, the running bundle is already parked. It has to be renamed
// back, or no app would be left at its usual path.
TEST_F(UpdateInstall, AFailedSecondRenamePutsTheRunningBundleBack) {
    // The stand-in removes the unpacked bundle after it was verified, so the move in fails.
    write_script(xattr, "rm -rf \"$3\"");
    // In "-dr com.apple.quarantine <bundle>" the third argument is the staged bundle, which is
    // what the script deletes.
    const std::string sha256 = offer_archive(good_archive);
    EXPECT_EQ(install(sha256).out, message("No such file or directory (os error 2)"));
    expect_untouched();
}

}  // namespace
}  // namespace vornix
