// A fresh directory of its own for a test that works with files; the test
// runs in it as the program runs in its current directory, and the
// directory goes away afterwards.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class Midlertidig_Mappe : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string skabelon = (std::filesystem::temp_directory_path() / "ratingtest-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(skabelon.data()));
        mappe_ = skabelon;
        tidligere_ = std::filesystem::current_path();
        std::filesystem::current_path(mappe_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(tidligere_);
        std::error_code ignoreret;
        std::filesystem::permissions(mappe_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignoreret);
        for (const auto& e : std::filesystem::recursive_directory_iterator(mappe_, ignoreret))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignoreret);
        std::filesystem::remove_all(mappe_, ignoreret);
    }

    static std::string Indhold(const std::string& navn)
    {
        std::ifstream f(navn, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void Skriv_Indhold(const std::string& navn, const std::string& bytes)
    {
        std::ofstream(navn, std::ios::binary) << bytes;
    }
    // The names in the directory (or in one of its subdirectories).
    std::set<std::string> Filnavne(const std::string& under = ".") const
    {
        std::set<std::string> navne;
        for (const auto& e : std::filesystem::directory_iterator(mappe_ / under))
            navne.insert(e.path().filename().string());
        return navne;
    }
    // Permissions do not bind root; a test that needs them skips there.
    static bool Rettigheder_Binder() { return ::geteuid() != 0; }

    // In a death test's child: no file may grow beyond this many bytes, and
    // a write past it fails instead of killing the process. The child's
    // captured standard error is such a file too, so leave room for the
    // message.
    static void Begraens_Filstoerrelse(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit graense{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &graense);
    }

    std::filesystem::path mappe_;

private:
    std::filesystem::path tidligere_;
};
