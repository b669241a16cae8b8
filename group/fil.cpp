#include "group/fil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "group/koerselsfejl.h"
#include "group/tekst.h"

namespace {

constexpr int Skrivefejl = 101;  // a record written short: disk full

constexpr mode_t Ny_Fils_Rettigheder = 0666;  // narrowed by the umask, as for any new file

[[noreturn]] void Stop_Med_Errno() { Koerselsfejl(Fejlnummer_Fra_Errno(errno)); }

// The directory part of a name, with its slash; empty for a bare name.
std::string_view Mappedel(std::string_view navn)
{
    const auto skraastreg = navn.rfind('/');
    return skraastreg == std::string_view::npos ? std::string_view{} : navn.substr(0, skraastreg + 1);
}

// After a rename the directory entry must reach the disk too; a file
// system that cannot sync a directory has nothing more to do.
void Synkroniser_Mappe(std::string_view navn)
{
    std::string mappe(Mappedel(navn));
    if (mappe.empty()) mappe = ".";
    const int fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// An existing file that the director may not write is not replaced: the
// save fails as writing into that file would.
void Kraev_Skrivbar_Hvis_Den_Findes(const std::string& navn)
{
    if (::faccessat(AT_FDCWD, navn.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return;
    Stop_Med_Errno();
}

// Moves all the bytes through read or write, which may move fewer at a
// time; false when one stops short at the end, on a full disk, or fails.
template <typename Byte, typename Kald>
bool Overfoer_Alt(Byte* p, std::size_t antal, Kald kald)
{
    while (antal > 0) {
        const ssize_t n = kald(p, antal);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        antal -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Fil::~Fil()
{
    if (Aaben()) ::close(fd_);
}

Fil::Fil(Fil&& anden) noexcept
    : fd_(std::exchange(anden.fd_, -1)), navn_(std::move(anden.navn_)),
      slet_ved_fejl_(std::exchange(anden.slet_ved_fejl_, false))
{
}

Fil& Fil::operator=(Fil&& anden) noexcept
{
    if (this != &anden) {
        if (Aaben()) ::close(fd_);
        fd_ = std::exchange(anden.fd_, -1);
        navn_ = std::move(anden.navn_);
        slet_ved_fejl_ = std::exchange(anden.slet_ved_fejl_, false);
    }
    return *this;
}

void Fil::Kasser()
{
    if (Aaben()) ::close(std::exchange(fd_, -1));
    ::unlink(navn_.c_str());
    slet_ved_fejl_ = false;
}

void Fil::Fejl(int nummer)
{
    if (slet_ved_fejl_) Kasser();
    Koerselsfejl(nummer);
}

void Fil::Fejl_Fra_Errno() { Fejl(Fejlnummer_Fra_Errno(errno)); }

void Fil::Aabn_Med(std::string_view navn, int flag)
{
    if (Aaben()) Luk();
    navn_ = navn;
    do fd_ = ::open(navn_.c_str(), flag | O_CLOEXEC, Ny_Fils_Rettigheder);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Fejl_Fra_Errno();
}

void Fil::Opret(std::string_view navn) { Aabn_Med(navn, O_RDWR | O_CREAT | O_TRUNC); }
void Fil::Aabn(std::string_view navn) { Aabn_Med(navn, O_RDWR); }
void Fil::Aabn_Til_Laesning(std::string_view navn) { Aabn_Med(navn, O_RDONLY); }

void Fil::Laes(void* data, std::size_t antal)
{
    if (!Overfoer_Alt(static_cast<char*>(data), antal, [this](char* p, std::size_t n) { return ::read(fd_, p, n); }))
        Fejl(Post_Laest_Kort);
}

void Fil::Skriv(const void* data, std::size_t antal)
{
    if (!Overfoer_Alt(static_cast<const char*>(data), antal,
                      [this](const char* p, std::size_t n) { return ::write(fd_, p, n); }))
        Fejl(Skrivefejl);
}

long long Fil::Laengde()
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fejl_Fra_Errno();
    return st.st_size;
}

bool Fil::Ved_Slut()
{
    const off_t position = ::lseek(fd_, 0, SEEK_CUR);
    if (position < 0) Fejl_Fra_Errno();
    return position >= Laengde();
}

void Fil::Synkroniser()
{
    if (::fsync(fd_) != 0) Fejl(Skrivefejl);  // what is not on the disk was not written
}

void Fil::Luk()
{
    if (!Aaben()) return;
    const int fd = std::exchange(fd_, -1);
    // the descriptor is gone after close, whatever it reports
    if (::close(fd) != 0 && errno != EINTR) Fejl_Fra_Errno();
}

namespace {

// What a replacement's temporary name adds to the name it replaces.
std::string Midlertidigt_Navn(std::string_view navn, pid_t proces, unsigned forsoeg)
{
    return std::string(navn) + ".~" + std::to_string(proces) + "-" + std::to_string(forsoeg);
}

// The process that wrote a group file's temporary file NAME.TUR.~PID-N.
std::optional<pid_t> Midlertidig_Gruppefils_Proces(std::string_view navn)
{
    const auto tilde = navn.rfind(".~");
    const auto streg = navn.rfind('-');
    if (tilde == std::string_view::npos || streg == std::string_view::npos || streg < tilde) return std::nullopt;
    const std::string_view gruppefil = navn.substr(0, tilde);
    if (gruppefil.size() <= 4 || gruppefil.substr(gruppefil.size() - 4) != ".TUR") return std::nullopt;
    const auto proces = Tal_Af_Cifre(navn.substr(tilde + 2, streg - tilde - 2));
    if (!proces || *proces <= 0 || !Tal_Af_Cifre(navn.substr(streg + 1))) return std::nullopt;
    return static_cast<pid_t>(*proces);
}

bool Proces_Koerer(pid_t proces) { return ::kill(proces, 0) == 0 || errno != ESRCH; }

}  // namespace

void Fjern_Efterladte_Midlertidige_Filer()
{
    for (const std::string& navn : Navne_I_Mappen()) {
        const auto proces = Midlertidig_Gruppefils_Proces(navn);
        struct stat st {};
        if (!proces || Proces_Koerer(*proces) || ::lstat(navn.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlink(navn.c_str());  // one that cannot go is left; it harms nothing
    }
}

std::vector<std::string> Navne_I_Mappen(const std::string& mappe)
{
    std::vector<std::string> navne;
    std::error_code fejl;
    std::filesystem::directory_iterator post(mappe, fejl);
    for (; !fejl && post != std::filesystem::directory_iterator(); post.increment(fejl))
        navne.push_back(post->path().filename().string());
    return navne;
}

Erstatningsfil::Erstatningsfil(std::string_view navn) : navn_(navn)
{
    if (navn_.empty()) Koerselsfejl(Fejlnummer_Fra_Errno(ENOENT));
    Kraev_Skrivbar_Hvis_Den_Findes(navn_);
    // a name of its own that no other run can hold: O_EXCL refuses one that exists
    for (unsigned forsoeg = 0;; ++forsoeg) {
        const std::string kandidat = Midlertidigt_Navn(navn_, ::getpid(), forsoeg);
        const int fd = ::open(kandidat.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, Ny_Fils_Rettigheder);
        if (fd >= 0) {
            midlertidig_.fd_ = fd;
            midlertidig_.navn_ = kandidat;
            midlertidig_.slet_ved_fejl_ = true;
            break;
        }
        if (errno != EEXIST && errno != EINTR) Stop_Med_Errno();
    }
    // the new file keeps the permissions the old one had
    struct stat gammel {};
    if (::stat(navn_.c_str(), &gammel) == 0 && ::fchmod(midlertidig_.fd_, gammel.st_mode & 07777) != 0)
        midlertidig_.Fejl_Fra_Errno();
}

Erstatningsfil::~Erstatningsfil()
{
    if (midlertidig_.slet_ved_fejl_) midlertidig_.Kasser();
}

void Erstatningsfil::Fuldfoer()
{
    midlertidig_.Synkroniser();
    midlertidig_.Luk();
    if (::rename(midlertidig_.navn_.c_str(), navn_.c_str()) != 0) midlertidig_.Fejl_Fra_Errno();
    midlertidig_.slet_ved_fejl_ = false;
    Synkroniser_Mappe(navn_);
}

bool Findes(std::string_view navn)
{
    const std::string s(navn);
    const int fd = ::open(s.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::close(fd) != 0 && errno != EINTR) Stop_Med_Errno();
    return true;
}

void Slet_Fil(std::string_view navn)
{
    const std::string s(navn);
    if (::unlink(s.c_str()) != 0) Stop_Med_Errno();
}

void Slet_Fil_Hvis_Den_Findes(std::string_view navn)
{
    const std::string s(navn);
    if (::unlink(s.c_str()) != 0 && errno != ENOENT) Stop_Med_Errno();
}
