// TRF16 files written column by column for the import's tests: players
// with their fields, games and byes round by round.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace trf_fil {

struct Spiller {
    int nummer;
    std::string navn;            // "Surname, Given names", UTF-8
    std::string rating = "1800";
    std::string foedselsdato;
    std::string point;           // empty: the column stays blank
};

class Bygger {
public:
    std::vector<std::string> hoved;  // records before the players, e.g. "092 Swiss"
    std::vector<Spiller> spillere;

    // n players "Spiller<i>, Nr" with start numbers 1..n.
    explicit Bygger(int n = 0)
    {
        for (int i = 1; i <= n; ++i) spillere.push_back(Ny_Spiller(i));
    }

    static Spiller Ny_Spiller(int nummer) { return {nummer, "Spiller" + std::to_string(nummer) + ", Nr", "1800", "", ""}; }

    // One side of a round as its eight columns say it: opponent, colour, code.
    void Side(int spiller, int runde, int modstander, char farve, char kode)
    {
        char felt[16];
        std::snprintf(felt, sizeof felt, "%4.4d %c %c", modstander, farve, kode);
        runder_[spiller][runde] = felt;
    }
    void Parti(int runde, int hvid, int sort, char hvid_kode, char sort_kode)
    {
        Side(hvid, runde, sort, 'w', hvid_kode);
        Side(sort, runde, hvid, 'b', sort_kode);
    }
    void Fri(int runde, int spiller, char kode) { Side(spiller, runde, 0, '-', kode); }

    std::string Tekst() const
    {
        std::string ud;
        for (const auto& h : hoved) ud += h + "\n";
        for (const auto& s : spillere) ud += Linje(s) + "\n";
        return ud;
    }

private:
    std::map<int, std::map<int, std::string>> runder_;

    static std::string Fyld(const std::string& t, std::size_t bredde, bool hoejre)
    {
        if (t.size() >= bredde) return t;
        const std::string blanke(bredde - t.size(), ' ');
        return hoejre ? blanke + t : t + blanke;
    }
    // Column positions count characters: a UTF-8 letter takes its bytes.
    static std::string Fyld_Navn(const std::string& t, std::size_t bredde)
    {
        std::size_t tegn = 0;
        for (unsigned char c : t) tegn += (c & 0xC0) != 0x80;
        return t + std::string(tegn < bredde ? bredde - tegn : 0, ' ');
    }
    std::string Linje(const Spiller& s) const
    {
        std::string l = "001 " + Fyld(std::to_string(s.nummer), 4, true) + " m    " + Fyld_Navn(s.navn, 33) + " " +
                        Fyld(s.rating, 4, true) + " DEN " + std::string(11, ' ') + " " + Fyld(s.foedselsdato, 10, false) +
                        " " + Fyld(s.point, 4, true) + "    1";
        const auto runder = runder_.find(s.nummer);
        if (runder == runder_.end()) return l;
        const int sidste = runder->second.rbegin()->first;
        for (int r = 1; r <= sidste; ++r) {
            const auto side = runder->second.find(r);
            l += "  " + (side == runder->second.end() ? std::string(8, ' ') : side->second);
        }
        return l;
    }
};

}  // namespace trf_fil
