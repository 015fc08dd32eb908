// A German locale (comma as the decimal point) for the length of one test, for the checks that
// numbers are written and read with a point whatever locale the process runs in.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quillo::testing_support {

// Builds a German locale (comma as the decimal point) into a temporary folder, so the check
// does not depend on which locales the machine has installed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = folder.path().string();
        const std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(dir + "/de_DE.UTF-8"))
            GTEST_SKIP() << "localedef cannot build de_DE here";
        setenv("LOCPATH", dir.c_str(), 1);
        {
#if defined(__SANITIZE_ADDRESS__)
            // glibc keeps what it read of LOCPATH for the rest of the process.
            __lsan::ScopedDisabler glibc_keeps_the_path;
#endif
            if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "the built locale does not load";
            std::locale::global(std::locale("de_DE.UTF-8"));
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        unsetenv("LOCPATH");
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    TempFolder folder;
};

}  // namespace quillo::testing_support
