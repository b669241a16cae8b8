// The keyed-file service behind the help files: a data file of fixed-size
// records and a B-tree index of fixed-length keys, both read only.
//
// Both files are sequences of fixed-size records, record n at byte
// n x record size, numbers little-endian. Record 0 is the header:
//   bytes 0-3   first free record   (the writer's bookkeeping)
//   bytes 4-7   count of free records (bookkeeping)
//   bytes 8-11  data file: a value of the writer's; index: the root page, 0 = empty
//   bytes 12-13 the record size
// An index page (record 1 onward):
//   byte 0      number of items, 1 to 76
//   bytes 1-4   the page holding the keys below the first item, 0 = none
//   bytes 5-    76 item slots: data record (4 bytes), the page holding the
//               keys between this item's key and the next one's (4 bytes,
//               0 = none), the key as a short string (length byte + key length)
//
// Every operation returns whether it succeeded (found). A file that cannot be
// read, or whose header gives another record size than the caller's, is a
// fatal fault: the service reports it to the fault hook (which in the program
// shows it and ends the run) and, should the hook return, fails the operation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "group/heltal.h"

inline constexpr int Poster_Pr_Side = 76;

// Where things lie in an index page, for keys of a given length.
struct Indekslayout {
    int Noeglelaengde;

    constexpr int Postlaengde() const { return Noeglelaengde + 9; }
    constexpr int Sidelaengde() const { return 5 + Poster_Pr_Side * Postlaengde(); }
    // item i, counted from 1
    constexpr int Post(int i) const { return 5 + (i - 1) * Postlaengde(); }
    static constexpr int Datapost = 0;     // within an item
    static constexpr int Henvisning = 4;
    static constexpr int Noegle = 8;
};

// The header fields of record 0.
inline constexpr int Hoved_Foerste_Fri = 0;
inline constexpr int Hoved_Antal_Fri = 4;
inline constexpr int Hoved_Vaerdi = 8;  // the root page of an index
inline constexpr int Hoved_Postlaengde = 12;
inline constexpr int Hoved_Laengde = 14;

inline std::int32_t Laes_Langtal(const std::uint8_t* p)
{
    Langtal v;
    for (int i = 0; i < 4; ++i) v.byte[i] = p[i];
    return v;
}

inline void Skriv_Langtal(std::uint8_t* p, std::int32_t vaerdi)
{
    Langtal v;
    v = vaerdi;
    for (int i = 0; i < 4; ++i) p[i] = v.byte[i];
}

// Lays out a header, and item i (counted from 1) of an index page, as the
// help-file writer writes them.
inline void Skriv_Filhoved(std::uint8_t* hoved, int postlaengde, std::int32_t vaerdi)
{
    Skriv_Langtal(hoved + Hoved_Foerste_Fri, -1);  // no free record: record 0 is the header
    Skriv_Langtal(hoved + Hoved_Antal_Fri, 0);
    Skriv_Langtal(hoved + Hoved_Vaerdi, vaerdi);
    Heltal laengde;
    laengde = static_cast<std::int16_t>(postlaengde);
    std::memcpy(hoved + Hoved_Postlaengde, &laengde, sizeof laengde);
}

inline void Skriv_Indekspost(std::uint8_t* side, const Indekslayout& layout, int i, std::int32_t datapost,
                             std::int32_t henvisning, std::string_view noegle)
{
    std::uint8_t* p = side + layout.Post(i);
    Skriv_Langtal(p + Indekslayout::Datapost, datapost);
    Skriv_Langtal(p + Indekslayout::Henvisning, henvisning);
    p[Indekslayout::Noegle] = static_cast<std::uint8_t>(noegle.size());
    std::memcpy(p + Indekslayout::Noegle + 1, noegle.data(), noegle.size());
}

// The fatal faults, numbered as the box and the error report show them.
inline constexpr int Fejl_Laesning = 100;    // a record that cannot be read
inline constexpr int Fejl_Postlaengde = 110; // the header gives another record size

struct Noeglefilfejl {
    int Nummer;
    std::string Filnavn;
    std::int32_t Post;
    int Ventet_Postlaengde;
};

using Noeglefil_Fejlkrog = void (*)(const Noeglefilfejl& fejl);
void Saet_Noeglefil_Fejlkrog(Noeglefil_Fejlkrog krog);

// Writes the error report (code page 865, lines ending in CR LF) naming the
// file, the record and the fault; false when the report cannot be written.
bool Skriv_Fejlrapport(const Noeglefilfejl& fejl, const std::string& rapportfil);

struct Datafil {
    std::FILE* Fil = nullptr;
    std::string Navn;
    int Postlaengde = 0;
    std::int64_t Antal_Poster = 0;  // whole records in the file, the header included
};

struct Indeks {
    Datafil Sider;
    int Noeglelaengde = 0;
    std::int32_t Rod = 0;
};

// True when the file exists and opens with the given record size.
bool Aabn_Datafil(Datafil& fil, const std::string& navn, int postlaengde);
// True when the index exists and opens with pages for the given key length.
// The help index holds every key once, so only indexes without duplicates are read.
bool Aabn_Indeks(Indeks& indeks, const std::string& navn, int noeglelaengde);

// True, with the data record number, when the key is present exactly. A
// damaged index (a page outside the file, an impossible item count, key
// length or key order, a path deeper than the file's pages can form) gives
// not found; nothing is followed that could loop.
bool Find_Noegle(Indeks& indeks, std::int32_t& postnummer, std::string_view noegle);

// True when record `nummer` lies in the file; the buffer (of the file's
// record size) then holds it, otherwise it is left as it was.
bool Laes_Post(Datafil& fil, std::int32_t nummer, void* buffer);

void Luk_Indeks(Indeks& indeks);
void Luk_Datafil(Datafil& fil);
