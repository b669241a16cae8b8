// A folder of the test's own under the system's temporary folder, removed
// with everything in it when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

class Midlertidig_Mappe {
public:
    explicit Midlertidig_Mappe(std::string_view navn)
    {
        std::string skabelon = (std::filesystem::temp_directory_path() / (std::string(navn) + "_XXXXXX")).string();
        if (!mkdtemp(skabelon.data())) std::abort();
        sti_ = skabelon;
    }
    ~Midlertidig_Mappe()
    {
        std::error_code ingen;
        std::filesystem::remove_all(sti_, ingen);
    }
    Midlertidig_Mappe(const Midlertidig_Mappe&) = delete;
    Midlertidig_Mappe& operator=(const Midlertidig_Mappe&) = delete;

    const std::filesystem::path& sti() const { return sti_; }

private:
    std::filesystem::path sti_;
};
