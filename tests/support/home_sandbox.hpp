#pragma once
// Points HOME into a temporary folder for one test, so that the application folder is a
// throwaway one, and puts the old value back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_tree.hpp"

namespace vornix::test {

class HomeSandbox {
  public:
    HomeSandbox() {
        if (const char* old = std::getenv("HOME")) old_home_ = old;
        mkdirp(home());
        ::setenv("HOME", home().c_str(), 1);
    }
    ~HomeSandbox() {
        if (old_home_) {
            ::setenv("HOME", old_home_->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    HomeSandbox(const HomeSandbox&) = delete;
    HomeSandbox& operator=(const HomeSandbox&) = delete;

    std::string home() const { return dir / "home"; }
    std::string app_folder() const { return home() + "/Library/Application Support/Vornix"; }

    TempDir dir;

  private:
    std::optional<std::string> old_home_;
};

}  // namespace vornix::test
