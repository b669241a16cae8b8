#!/usr/bin/env python3
"""Writes a synthetic list in the layout of FIDE's combined TXT list
(players_list_foa.txt): the header and fixed columns of 162 characters, CR
LF, names as "Surname, Given", the unrated as 0 or blank, inactive flags,
a few long title fields that push the line to 163 characters. Names are
built from syllables with a skewed frequency, so a few beginnings are very
common, as in the real list.

    syntetisk_fideliste.py FIL [--antal 1932868] [--froe 1]
    syntetisk_fideliste.py FIL --csv [--antal 50000]   # a federation's CSV list instead"""

import argparse
import itertools
import random

HOVED = ("ID Number      Name                                                         Fed Sex Tit  WTit OTit           "
         "FOA SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag")
STAVELSER = ("an ar be ber da de di el en er ga han in ja jo ka ki ko la le li lo ma mar mi mo na ne ni no ol "
             "pe ra re ri ro sa se si son sen ta te ti to ul va ve vi wa ya za ze chen kum sing ova ska ez").split()
FORBUND = "DEN SWE NOR GER IND RUS USA FRA ESP ITA ENG NED POL IRI CHN BRA ARG TUR UKR KAZ".split()
TITLER = ["", "", "", "", "", "", "", "", "FM", "IM", "GM", "CM"]


def ord_af(r, vaegte, mindst, flest):
    return "".join(r.choices(STAVELSER, cum_weights=vaegte, k=r.randint(mindst, flest))).capitalize()


def summer(vaegte):
    """Cumulative weights, so a choice costs a search and not a sum."""
    return list(itertools.accumulate(vaegte))


def spillere(antal, froe):
    r = random.Random(froe)
    vaegte = summer(1.0 / (i + 1) ** 0.8 for i in range(len(STAVELSER)))
    efternavne = [ord_af(r, vaegte, 2, 4) for _ in range(60000)]
    fornavne = [ord_af(r, vaegte, 1, 3) for _ in range(8000)]
    ev = summer(1.0 / (i + 1) ** 0.7 for i in range(len(efternavne)))
    fv = summer(1.0 / (i + 1) ** 0.7 for i in range(len(fornavne)))
    for i in range(antal):
        efternavn = r.choices(efternavne, cum_weights=ev)[0]
        fornavn = r.choices(fornavne, cum_weights=fv)[0]
        if r.random() > 0.7:
            fornavn += " " + r.choices(fornavne, cum_weights=fv)[0]
        rating = r.choice([0, 0, r.randint(1000, 2850)]) if r.random() < 0.5 else r.randint(1400, 2300)
        yield {
            "id": 100000 + i * 7, "navn": f"{efternavn}, {fornavn}", "fed": r.choice(FORBUND),
            "koen": r.choice("MMMF"), "titel": r.choice(TITLER), "otit": "SI,FI,LSI,SLI,NAAFM" if i % 600000 == 5 else "",
            "rating": rating, "aar": r.choice([0, r.randint(1930, 2020)]), "flag": r.choice(["", "", "", "i", "w", "wi"]),
        }


def fide_linje(s, r):
    rating = "" if s["rating"] == 0 and r.random() < 0.3 else str(s["rating"])
    linje = (f"{s['id']:<15}{s['navn']:<61}{s['fed']:<4}{s['koen']:<4}{s['titel']:<5}{'':<5}{s['otit']:<15}{'':<4}"
             f"{rating:<6}{'0':<4}{'20':<3}{'0':<6}{'0':<4}{'0':<3}{'0':<6}{'0':<4}{'0':<3}{s['aar']:<6}{s['flag']:<4}")
    return linje


def main():
    a = argparse.ArgumentParser()
    a.add_argument("fil")
    a.add_argument("--antal", type=int)
    a.add_argument("--froe", type=int, default=1)
    a.add_argument("--csv", action="store_true")
    v = a.parse_args()
    r = random.Random(v.froe + 1)
    if v.csv:
        with open(v.fil, "w", encoding="utf-8", newline="") as f:
            f.write("Medlemsnummer;Navn;Fødselsdato;Klub;Rating;FIDE-ID\n")
            for s in spillere(v.antal or 50000, v.froe):
                efternavn, fornavn = s["navn"].split(", ")
                dato = f"{r.randint(1, 28):02}.{r.randint(1, 12):02}.{s['aar']}" if s["aar"] else ""
                f.write(f"{s['id']};{fornavn} {efternavn};{dato};Skakklub {s['fed']};{s['rating'] or ''};\n")
        return
    with open(v.fil, "w", encoding="ascii", newline="") as f:
        f.write(HOVED + "\r\n")
        for s in spillere(v.antal or 1932868, v.froe):
            f.write(fide_linje(s, r) + "\r\n")


if __name__ == "__main__":
    main()
