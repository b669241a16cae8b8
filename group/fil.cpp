#include "group/fil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "group/koerselsfejl.h"
#include "group/spiller.h"
#include "group/tekst.h"

namespace {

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

// The file a save writes: a symbolic link is followed to its target (also
// one not yet there), so that the link stays and the file it names gets the
// new bytes; any other name is itself.
std::string Linkens_Maal(std::string_view navn)
{
    std::string maal(navn);
    for (int led = 0; led < 40; ++led) {  // as many links as the system follows
        std::error_code fejl;
        const std::filesystem::path link(maal);
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(link, fejl))) return maal;
        const std::filesystem::path peger = std::filesystem::read_symlink(link, fejl);
        if (fejl) return maal;
        maal = (peger.is_absolute() ? peger : link.parent_path() / peger).string();
    }
    return maal;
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
        Fejl(Post_Skrevet_Kort);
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
    if (::fsync(fd_) != 0) Fejl(Post_Skrevet_Kort);  // what is not on the disk was not written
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

// A save cut short: the temporary file NAME.TUR.~PID-N (".TUR" in any
// letter case) that was to replace the group file NAME.TUR.
struct Efterladt {
    std::string gruppefil;
    pid_t proces;
};

std::optional<Efterladt> Efterladt_Af(std::string_view navn)
{
    const auto tilde = navn.rfind(".~");
    const auto streg = navn.rfind('-');
    if (tilde == std::string_view::npos || streg == std::string_view::npos || streg < tilde) return std::nullopt;
    const std::string_view gruppefil = navn.substr(0, tilde);
    if (gruppefil.size() <= 4 || Store_Bogstaver(gruppefil.substr(gruppefil.size() - 4)) != ".TUR") return std::nullopt;
    const auto proces = Tal_Af_Cifre(navn.substr(tilde + 2, streg - tilde - 2));
    if (!proces || *proces <= 0 || !Tal_Af_Cifre(navn.substr(streg + 1))) return std::nullopt;
    return Efterladt{std::string(gruppefil), static_cast<pid_t>(*proces)};
}

bool Proces_Koerer(pid_t proces) { return ::kill(proces, 0) == 0 || errno != ESRCH; }

// A save that has just begun may not hold its lock yet.
constexpr std::time_t Efterladt_Efter_Sekunder = 5 * 60;

bool Samme_Filnavn(std::string_view a, std::string_view b)
{
    return Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(a)) == Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(b));
}

bool Findes_I(const std::vector<std::string>& navne, std::string_view navn)
{
    for (const std::string& n : navne)
        if (Samme_Filnavn(n, navn)) return true;
    return false;
}

// Whole records, as a save writes them before it renames the file.
bool Hele_Poster(const struct stat& st)
{
    return st.st_size > 0 && static_cast<std::size_t>(st.st_size) % Spillerstoerrelse == 0;
}

// Only a leftover no live save holds: its lock can be taken, it is old, and
// its process does not run here. A complete one whose group file is missing
// is the only copy of the group and becomes the group file.
void Ryd_Op(const std::string& navn, const Efterladt& efterladt, const std::vector<std::string>& navne)
{
    if (Proces_Koerer(efterladt.proces)) return;
    const int fd = ::open(navn.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    const bool efterladt_fil = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                               std::time(nullptr) - st.st_mtime >= Efterladt_Efter_Sekunder &&
                               ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (efterladt_fil) {
        // one that cannot go or be renamed is left; it harms nothing
        if (!Findes_I(navne, efterladt.gruppefil) && Hele_Poster(st))
            ::rename(navn.c_str(), efterladt.gruppefil.c_str());
        else
            ::unlink(navn.c_str());
    }
    ::close(fd);
}

}  // namespace

void Fjern_Efterladte_Midlertidige_Filer()
{
    const std::vector<std::string> navne = Navne_I_Mappen();
    for (const std::string& navn : navne)
        if (const auto efterladt = Efterladt_Af(navn)) Ryd_Op(navn, *efterladt, navne);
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

Erstatningsfil::Erstatningsfil(std::string_view navn) : navn_(Linkens_Maal(navn))
{
    if (navn_.empty()) Koerselsfejl(Fejlnummer_Fra_Errno(ENOENT));
    Kraev_Skrivbar_Hvis_Den_Findes(navn_);
    // a name of its own that no other run can hold: O_EXCL refuses one that exists
    for (unsigned forsoeg = 0;; ++forsoeg) {
        const std::string kandidat = Midlertidigt_Navn(navn_, ::getpid(), forsoeg);
        const int fd = ::open(kandidat.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, Ny_Fils_Rettigheder);
        if (fd >= 0) {
            // held until the file is renamed: the clean-up at start leaves a locked file alone
            ::flock(fd, LOCK_EX);
            midlertidig_.fd_ = fd;
            midlertidig_.navn_ = kandidat;
            midlertidig_.slet_ved_fejl_ = true;
            break;
        }
        if (errno != EEXIST && errno != EINTR) Stop_Med_Errno();
    }
    // the new file keeps the permissions the old one had, and its owner and
    // group where this process may give them
    struct stat gammel {};
    if (::stat(navn_.c_str(), &gammel) != 0) return;
    [[maybe_unused]] const int ejer = ::fchown(midlertidig_.fd_, gammel.st_uid, gammel.st_gid);
    if (::fchmod(midlertidig_.fd_, gammel.st_mode & 07777) != 0) midlertidig_.Fejl_Fra_Errno();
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
