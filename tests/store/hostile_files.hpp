#pragma once
// Things that can stand where the program expects one of its small JSON files, each of which
// must read as an unusable file: never a wait, an abort or unbounded memory.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "store/app_folder.hpp"
#include "support/temp_tree.hpp"

namespace vornix::test {

struct HostileFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

inline std::vector<HostileFile> hostile_files() {
    return {
        {"named pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }},
        {"link to /dev/zero", [](const std::string& path) { make_symlink("/dev/zero", path); }},
        {"folder", [](const std::string& path) { mkdirp(path + "/inner"); }},
        {"longer than the limit",
         [](const std::string& path) { write_file(path, STORE_FILE_LIMIT + 1); }},
        {"nested far too deep",
         [](const std::string& path) { write_text(path, std::string(4'000'000, '[')); }},
    };
}

// Ends the test program instead of letting a read that waits for ever hang the suite.
class HangGuard {
  public:
    HangGuard() { ::alarm(60); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace vornix::test
