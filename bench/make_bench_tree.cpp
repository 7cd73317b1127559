// Writes a deterministic developer's home in miniature for the scan benchmarks: Node, Rust and
// Python projects with their leftovers, plain sources, hidden folders and links.
//
//   make_bench_tree DIR [SCALE]     (SCALE 1 gives about 250,000 files)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::uint64_t files_written = 0;
// The generator's whole state, seeded with a constant so that runs draw the same numbers. It must
// not be zero, because the shifts and xors below would then return zero forever.
std::uint64_t state = 0x9E3779B97F4A7C15ull;

std::uint64_t next_random() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// Both ends are included, so high must not be below low. pick(0, 2) == 0 therefore holds about one
// time in three, which is how optional folders are chosen.
int pick(int low, int high) {
    return low + static_cast<int>(next_random() % static_cast<std::uint64_t>(high - low + 1));
}

// Creates the parents first, then the folder itself. Starting at 1 skips a leading slash: /a/b
// makes /a, then /a/b. A path that already exists is accepted, so calls may overlap; another
// failure ends the program.
void mkdirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
                std::perror(part.c_str());
                std::exit(1);
            }
        }
    }
}

// Sparse files: the scan counts recorded lengths, so the tree stays small on disk.
void file(const std::string& path, int size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, size) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    ::close(fd);
    ++files_written;
}

void files(const std::string& dir, int count, const char* stem, const char* ext) {
    mkdirs(dir);
    for (int i = 0; i < count; ++i)
        file(dir + "/" + stem + std::to_string(i) + ext, pick(80, 24000));
}

// Callers start at depth 0 and a package at depth 4 holds no others, so nesting stops after five
// levels. Above that, about one package in three gets one to four dependencies of its own.
void npm_package(const std::string& dir, int depth) {
    files(dir, pick(4, 10), "f", ".js");
    file(dir + "/package.json", 600);
    files(dir + "/lib", pick(3, 12), "m", ".js");
    if (depth < 4 && pick(0, 2) == 0) {
        const int nested = pick(1, 4);
        for (int i = 0; i < nested; ++i)
            npm_package(dir + "/node_modules/dep" + std::to_string(i), depth + 1);
    }
}

void node_project(const std::string& p) {
    // The comma operator makes the folder before file opens a path in it, since file creates no
    // parents.
    file((mkdirs(p), p + "/package.json"), 900);
    files(p + "/src/components", pick(10, 30), "c", ".tsx");
    files(p + "/.git/objects/ab", pick(20, 60), "o", "");
    const int packages = pick(25, 45);
    for (int i = 0; i < packages; ++i) npm_package(p + "/node_modules/pkg" + std::to_string(i), 0);
    // The link's target is relative to .bin, so it names node_modules/pkg0/f0.js. That file
    // exists, because pkg0 was written above with at least four f files.
    mkdirs(p + "/node_modules/.bin");
    ::symlink("../pkg0/f0.js", (p + "/node_modules/.bin/tool").c_str());
    if (pick(0, 2) == 0) files(p + "/.next/cache", pick(50, 150), "n", ".pack");
    if (pick(0, 3) == 0) files(p + "/dist", pick(5, 20), "b", ".js");
}

void rust_project(const std::string& p) {
    file((mkdirs(p), p + "/Cargo.toml"), 400);
    files(p + "/src", pick(5, 25), "r", ".rs");
    // Both profiles get the same layout with counts of their own, at least 200 + 30 + 100 = 330
    // files each.
    for (const char* profile : {"debug", "release"}) {
        const std::string t = p + "/target/" + profile;
        files(t + "/deps", pick(200, 500), "lib", ".rlib");
        for (int i = 0; i < pick(10, 30); ++i)
            files(t + "/build/crate" + std::to_string(i), pick(3, 8), "out", "");
        files(t + "/incremental/s-1", pick(100, 300), "q", ".bin");
    }
}

void python_project(const std::string& p) {
    file((mkdirs(p), p + "/setup.py"), 300);
    for (int i = 0; i < pick(3, 8); ++i) {
        const std::string pkg = p + "/pkg/sub" + std::to_string(i);
        files(pkg, pick(5, 15), "mod", ".py");
        files(pkg + "/__pycache__", pick(5, 15), "mod", ".pyc");
    }
    file((mkdirs(p + "/.venv"), p + "/.venv/pyvenv.cfg"), 100);
    for (int i = 0; i < pick(20, 40); ++i) {
        files(p + "/.venv/lib/python3.11/site-packages/dist" + std::to_string(i), pick(10, 40), "s",
              ".py");
    }
    // The link made in this folder points outside the tree, so a scan that followed it would leave
    // the tree.
    mkdirs(p + "/.venv/bin");
    ::symlink("/usr/bin/python3", (p + "/.venv/bin/python").c_str());
}

// Holds no build leftovers: notes, hidden settings and a link that leads back to its own folder,
// so a walk that followed links would meet the same files again.
void plain_folder(const std::string& p) {
    for (int i = 0; i < pick(5, 15); ++i)
        files(p + "/notes/year" + std::to_string(i), pick(10, 40), "n", ".md");
    files(p + "/.config/app", pick(20, 50), "c", ".json");
    ::symlink(".", (p + "/self-loop").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_bench_tree DIR [SCALE]\n");
        return 2;
    }
    const std::string root = argv[1];
    // Text that is not a number gives 0, which, like a negative scale, writes no home and reports
    // 0 files.
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    // The homes draw from one sequence in turn, so user0 comes out the same at scale 1 and at
    // scale 3, while user1 gets different counts.
    for (int s = 0; s < scale; ++s) {
        const std::string home = root + "/user" + std::to_string(s);
        for (int i = 0; i < 80; ++i) node_project(home + "/code/web/app" + std::to_string(i));
        for (int i = 0; i < 30; ++i) rust_project(home + "/code/rust/crate" + std::to_string(i));
        for (int i = 0; i < 30; ++i) python_project(home + "/code/py/tool" + std::to_string(i));
        for (int i = 0; i < 20; ++i) plain_folder(home + "/Documents/d" + std::to_string(i));
        files(home + "/Downloads", 30, "setup", ".dmg");
    }
    std::printf("%llu files\n", static_cast<unsigned long long>(files_written));
    return 0;
}
