// The program's files: group files and report files, opened by name in the
// current directory.
//
// A failing create, open, read, write, close or erase ends the program at
// once with the run-time error (group/koerselsfejl.h); a caller never sees a
// failure, so it needs no error handling of its own. Short transfers are
// failures too: a record read short is error 100, one written short (a full
// disk) error 101.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Fil {
public:
    Fil() = default;
    // Closes a file still open without any error test; a close whose
    // failure matters is Luk().
    ~Fil();
    Fil(const Fil&) = delete;
    Fil& operator=(const Fil&) = delete;
    Fil(Fil&& anden) noexcept;
    Fil& operator=(Fil&& anden) noexcept;

    // Creates the file, or truncates an existing one, for reading and writing.
    void Opret(std::string_view navn);
    // Opens an existing file for reading and writing.
    void Aabn(std::string_view navn);
    // Opens an existing file for reading only.
    void Aabn_Til_Laesning(std::string_view navn);

    bool Aaben() const { return fd_ >= 0; }
    const std::string& Navn() const { return navn_; }

    void Laes(void* data, std::size_t antal);
    void Skriv(const void* data, std::size_t antal);
    void Skriv(std::string_view tekst) { Skriv(tekst.data(), tekst.size()); }

    // A fixed-size record, its bytes as they lie in memory.
    template <typename Post>
    void Laes_Post(Post& post)
    {
        static_assert(std::is_trivially_copyable_v<Post>);
        Laes(&post, sizeof post);
    }
    template <typename Post>
    void Skriv_Post(const Post& post)
    {
        static_assert(std::is_trivially_copyable_v<Post>);
        Skriv(&post, sizeof post);
    }

    // The end-of-file test: the position is at or behind the end.
    bool Ved_Slut();
    // The length of the file in bytes.
    long long Laengde();
    // Forces what was written onto the disk.
    void Synkroniser();
    void Luk();

private:
    friend class Erstatningsfil;

    void Aabn_Med(std::string_view navn, int flag);
    // Closes and removes the file without any error test.
    void Kasser();
    [[noreturn]] void Fejl(int nummer);
    [[noreturn]] void Fejl_Fra_Errno();

    int fd_ = -1;
    std::string navn_;
    bool slet_ved_fejl_ = false;  // a temporary file goes before the run-time error
};

// Writes a file anew without ever destroying the old one. The bytes go to a
// temporary file beside it, in the same directory; Fuldfoer forces them onto
// the disk and renames the temporary file over the old name in one step.
// A run-time error on the way, or an Erstatningsfil left without Fuldfoer,
// removes the temporary file, and the old file stays as it was.
class Erstatningsfil {
public:
    explicit Erstatningsfil(std::string_view navn);
    ~Erstatningsfil();
    Erstatningsfil(const Erstatningsfil&) = delete;
    Erstatningsfil& operator=(const Erstatningsfil&) = delete;

    Fil& fil() { return midlertidig_; }
    void Fuldfoer();

private:
    std::string navn_;
    Fil midlertidig_;
};

// The names of a directory's entries, in the directory's own order. An
// entry that cannot be read counts as absent, an unreadable directory as
// empty: the walk never fails.
std::vector<std::string> Navne_I_Mappen(const std::string& mappe = ".");

// Removes from the current directory what saves of group files cut short
// (the process killed) left behind: the temporary files NAME.TUR.~PID-N
// whose process no longer runs. A file of a process still running, and every
// other file, stays.
void Fjern_Efterladte_Midlertidige_Filer();

// The name check: whether a file of that name can be opened for reading.
// Any failure to open counts as no file; a failure to close the file found
// is a run-time error.
bool Findes(std::string_view navn);

// Erases the file of that name.
void Slet_Fil(std::string_view navn);
// Erases the file of that name when there is one; a missing file is skipped
// without a word, any other failure is a run-time error.
void Slet_Fil_Hvis_Den_Findes(std::string_view navn);
