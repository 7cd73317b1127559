#pragma once
// Switches the C library to a locale whose decimal separator is a comma, as the window's
// toolkit does from the environment, and back to "C" at the end of the scope. Only for test
// programs that run no other thread meanwhile: the locale is process-wide.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace vornix::test {

inline constexpr const char* COMMA_LOCALE = "de_DE.UTF-8";

class CommaDecimalLocale {
  public:
    CommaDecimalLocale() {
        active_ = std::setlocale(LC_ALL, COMMA_LOCALE) != nullptr;
        if (!active_) {
            ADD_FAILURE() << COMMA_LOCALE << " is not available; scripts/setup generates it";
            return;
        }
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        EXPECT_EQ(std::string(probe), "1,5") << "the locale should write a decimal comma";
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, "C"); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool active() const { return active_; }

  private:
    bool active_ = false;
};

}  // namespace vornix::test
