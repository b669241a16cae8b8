/*
 * Loads a file with a single fread and turns a failed open or read into a Danish reason picked by
 * errno; the buffer holds the whole file only when no reason comes back.
 */
#include "group/fillaesning.h"

#include <cerrno>
#include <cstdio>

namespace {

std::string Laesefejl(int nummer)
{
    switch (nummer) {
    case ENOENT: return "filen findes ikke";
    case EACCES: return "ingen adgang til filen";
    case EISDIR: return "er en mappe";
    default: return "kan ikke læses (fejl " + std::to_string(nummer) + ")";
    }
}

}  // namespace

std::optional<std::string> Laes_Fil(const std::string& sti, std::vector<std::uint8_t>& indhold, std::size_t stoerst,
                                    std::string_view for_stor)
{
    const std::size_t Hoejst = stoerst + 1;
    errno = 0;
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f) return Laesefejl(errno);
    indhold.resize(Hoejst);
    const std::size_t antal = std::fread(indhold.data(), 1, Hoejst, f);
    const bool fejlet = std::ferror(f) != 0;
    // Taken before fclose, which may change errno. On Linux a directory opens without error and
    // fails first at the read, with EISDIR.
    const int nummer = errno;
    std::fclose(f);
    if (fejlet) return Laesefejl(nummer);
    indhold.resize(antal);
    if (antal == Hoejst) return std::string(for_stor);
    return std::nullopt;
}
