// A fresh temporary working directory for one test; the old working
// directory comes back and the folder is removed at the end.
#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

class Midlertidig_Mappe {
public:
    Midlertidig_Mappe() : tidligere_(std::filesystem::current_path())
    {
        std::string skabelon = (std::filesystem::temp_directory_path() / "ratingtest-XXXXXX").string();
        sti_ = mkdtemp(skabelon.data());
        std::filesystem::current_path(sti_);
    }
    ~Midlertidig_Mappe()
    {
        std::filesystem::current_path(tidligere_);
        std::error_code ignoreret;
        std::filesystem::remove_all(sti_, ignoreret);
    }
    Midlertidig_Mappe(const Midlertidig_Mappe&) = delete;
    Midlertidig_Mappe& operator=(const Midlertidig_Mappe&) = delete;

    const std::filesystem::path& sti() const { return sti_; }

private:
    std::filesystem::path tidligere_;
    std::filesystem::path sti_;
};
