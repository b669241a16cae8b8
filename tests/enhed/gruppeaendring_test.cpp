/*
 * Checks what happens to a group's player table when its settings are made or changed. A group is
 * prepared, data is entered straight into the records, the settings are altered, and the
 * adjustment is then told the old number of players, games and result type while the group already
 * holds the new ones. Its answer says which players must be asked for and whether entered points
 * or round results were lost. A separate question, put before the adjustment, is whether a
 * player's points would exceed the new number of rounds. The last tests correct one opponent in
 * one round and look at the records on both sides.
 */
#include "group/gruppeaendring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "group/rundetabel.h"

namespace {

// The preparation comes last because it works from the settings above it. The games can be left at
// 0 for types A and D, whose rounds follow from the number of players.
Gruppe_Type Ny_Gruppe(const char* type, int n, const char* resultattype, int partier = 0)
{
    Gruppe_Type g;
    g.Turneringstype = type;
    g.Resultattype = resultattype;
    g.Antal_Spillere = static_cast<std::int16_t>(n);
    g.Antal_Partier = static_cast<std::uint8_t>(partier);
    Forbered_Ny_Gruppe(g);
    return g;
}

TEST(Forbered_Ny_Gruppe, SinglePlayerMeetsTheRecordsAfterIt)
{
    Gruppe_Type g;
    g.Spillertabel[20].Rating = 1700;  // left over from an earlier group
    g.Turneringstype = "E";
    g.Antal_Spillere = 1;
    g.Antal_Partier = 5;
    Forbered_Ny_Gruppe(g);
    EXPECT_EQ(5, g.Antal_Runder);
    // Game k is against record k + 1, so five games use records 2 to 6. Record 20 lies outside
    // them and is emptied.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(k + 1, g.Spillertabel[1].Modstander[k]);
    EXPECT_EQ(0, g.Spillertabel[20].Rating);
}

TEST(Tilpas_Spillertabel, MoreAllVsAllPlayersRebuildTheScheduleAndAskForTheNewOnes)
{
    Gruppe_Type g = Ny_Gruppe("A", 6, "E");
    // A result from the schedule for six players. It cannot stand, since the schedule for eight
    // pairs the rounds anew.
    g.Spillertabel[1].Resultat[1] = "1";
    g.Spillertabel[7].Rating = 2100;  // stale record beyond the group
    g.Antal_Spillere = 8;
    // The three old values are passed in because the group has already been given the new ones.
    const Spillerinterval nye = Tilpas_Spillertabel(6, 5, "E", g).nye_spillere;
    EXPECT_EQ(7, nye.fra);
    EXPECT_EQ(8, nye.til);
    EXPECT_EQ(0, g.Spillertabel[7].Rating);
    // Eight players meeting once need 8 - 1 = 7 rounds, against 5 for six.
    EXPECT_EQ(7, g.Antal_Runder);
    EXPECT_EQ(" ", g.Spillertabel[1].Resultat[1].tekst());
}

TEST(Tilpas_Spillertabel, NewResultTypeClearsPointsAndResults)
{
    Gruppe_Type g = Ny_Gruppe("A", 4, "E");
    g.Spillertabel[2].Turn_Resultat = 2.5;
    g.Spillertabel[2].Resultat[3] = "1";
    g.Resultattype = "T";
    EXPECT_TRUE(Tilpas_Spillertabel(4, 3, "E", g).nye_spillere.tomt());
    EXPECT_EQ(0.0, g.Spillertabel[2].Turn_Resultat.Vaerdi());
    EXPECT_EQ(" ", g.Spillertabel[2].Resultat[3].tekst());
}

TEST(Tilpas_Spillertabel, FewerMonradPlayersLoseTheirPairingsByesAndWithdrawals)
{
    Gruppe_Type g = Ny_Gruppe("M", 12, "T", 5);
    // A reference into the group, so the checks below see what the adjustment did to the record.
    Spiller& s = g.Spillertabel[3];
    s.Modstander[1] = 11;
    s.Modstander[2] = 99;
    s.Resultat[2] = "+";
    s.Modstander[3] = 98;
    s.Modstander[4] = 10;
    s.Resultat[4] = "1";
    g.Antal_Spillere = 10;
    EXPECT_TRUE(Tilpas_Spillertabel(12, 5, "T", g).nye_spillere.tomt());
    // Opponent 11 is outside the ten who remain. The bye and the withdrawal go too, although
    // player 3 himself stays. Opponent 10 is the highest number still valid, and that game keeps
    // its result.
    EXPECT_EQ(0, s.Modstander[1]);
    EXPECT_EQ(0, s.Modstander[2]);
    EXPECT_EQ(" ", s.Resultat[2].tekst());
    EXPECT_EQ(0, s.Modstander[3]);
    EXPECT_EQ(10, s.Modstander[4]);
    EXPECT_EQ("1", s.Resultat[4].tekst());
}

TEST(Tilpas_Spillertabel, NewMonradResultTypeKeepsTheOpponents)
{
    Gruppe_Type g = Ny_Gruppe("M", 6, "E", 5);
    Spiller& s = g.Spillertabel[1];
    s.Modstander[2] = 4;
    s.Resultat[2] = "0";
    s.Farve[2] = "S";
    s.Turn_Resultat = 1.0;
    g.Resultattype = "T";
    Tilpas_Spillertabel(6, 5, "E", g);
    // Unlike an all-vs-all schedule, Monrad pairings are entered by hand and could not be worked
    // out again, so the opponent stays while result, colour and points go.
    EXPECT_EQ(4, s.Modstander[2]);
    EXPECT_EQ(" ", s.Resultat[2].tekst());
    EXPECT_EQ(" ", s.Farve[2].tekst());
    EXPECT_EQ(0.0, s.Turn_Resultat.Vaerdi());
}

TEST(Tilpas_Spillertabel, MoreSinglePlayerRoundsMeetNewRecordsAndAskForTheirRatings)
{
    Gruppe_Type g = Ny_Gruppe("E", 1, "T", 5);
    g.Antal_Partier = 7;
    const Spillerinterval nye = Tilpas_Spillertabel(1, 5, "T", g).nye_spillere;
    // The interval names player 1 himself, the group's one player, and not the records 7 and 8
    // that have become his opponents. Going down from 7 games to 6 asks for nobody.
    EXPECT_EQ(1, nye.fra);
    EXPECT_EQ(1, nye.til);
    EXPECT_EQ(7, g.Antal_Runder);
    EXPECT_EQ(7, g.Spillertabel[1].Modstander[6]);
    EXPECT_EQ(8, g.Spillertabel[1].Modstander[7]);
    g.Antal_Partier = 6;
    EXPECT_TRUE(Tilpas_Spillertabel(1, 7, "T", g).nye_spillere.tomt());
}

// The totals of an all-vs-all group were counted against the old players.
TEST(Tilpas_Spillertabel, AnAllVsAllGroupWithTotalsLosesThemWhenItsPlayersChange)
{
    // The totals before the change are 3.5 for each old player; the flag says whether their loss
    // must be reported.
    struct Tilfaelde {
        const char* type;
        int foer, efter;
        const char* foer_resultattype;
        bool ryddet;
    };
    const Tilfaelde tilfaelde[] = {
        {"A", 6, 4, "T", true},   // shrunk
        {"D", 4, 6, "T", true},   // grown
        {"A", 5, 5, "T", false},  // same players: the totals stand
        {"A", 6, 4, "E", false},  // a new result type clears them without a word, as before
    };
    for (const auto& t : tilfaelde) {
        Gruppe_Type g = Ny_Gruppe(t.type, t.foer, t.foer_resultattype);
        g.Resultattype = "T";
        // Player 1 belongs to the group before and after in each row, so his total shows whether
        // the totals were cleared.
        for (int i = 1; i <= t.foer; ++i) g.Spillertabel[i].Turn_Resultat = 3.5;
        g.Antal_Spillere = static_cast<std::int16_t>(t.efter);
        const Tilpasning tilpasning = Tilpas_Spillertabel(t.foer, 0, t.foer_resultattype, g);
        EXPECT_EQ(t.ryddet, tilpasning.point_ryddet) << t.type << t.foer << t.efter;
        // The string is needed: comparing two character pointers with != would compare addresses,
        // not letters. In the last row the expected total is 0.0 although nothing is reported,
        // because the old result type had no totals of its own to lose.
        const double ventet = t.ryddet || t.foer_resultattype != std::string("T") ? 0.0 : 3.5;
        EXPECT_EQ(ventet, g.Spillertabel[1].Turn_Resultat.Vaerdi()) << t.type << t.foer << t.efter;
    }
}

TEST(Tilpas_Spillertabel, TotalsThatAreAllZeroAreNotReportedAsCleared)
{
    Gruppe_Type g = Ny_Gruppe("A", 6, "T");
    // The change itself would clear the totals, as in the first row of the table above, but there
    // is nothing in them to report.
    g.Antal_Spillere = 4;
    EXPECT_FALSE(Tilpas_Spillertabel(6, 0, "T", g).point_ryddet);
}

// A change of a group's players and result type, as a row of a table gives it.
struct Aendring {
    // The old values serve to build the group and are later passed to the function under test; the
    // new ones go into the group.
    const char* type;
    int foer, efter;
    const char* resultattype_foer;
    const char* resultattype_efter;

    // the settings form's answers
    void Udfoer(Gruppe_Type& g) const
    {
        g.Antal_Spillere = static_cast<std::int16_t>(efter);
        g.Resultattype = resultattype_efter;
    }
};

// What a change took away of the entered data, for the notice that says so:
// each row a group as entered, the change, and what went.
TEST(Tilpas_Spillertabel, TellsWhetherEnteredPointsOrRoundResultsWent)
{
    // The two flags are separate, since a change can take points, round results, both or neither.
    struct Tilfaelde {
        const char* hvad;
        Aendring aendring;
        int partier_foer, partier_efter;
        std::function<void(Gruppe_Type&)> indtast;
        bool point_ryddet, runder_ryddet;
    };
    // The opponent is looked up in the schedule, so this suits the all-vs-all types, where the
    // preparation fills it in. In a new Monrad group the number would be 0 and not a player.
    const auto resultat = [](Gruppe_Type& g) {
        const int o = g.Spillertabel[1].Modstander[1];
        g.Spillertabel[1].Resultat[1] = "1";
        g.Spillertabel[o].Resultat[1] = "0";
    };
    const auto ikke_ratet = [](Gruppe_Type& g) {
        const int o = g.Spillertabel[1].Modstander[1];
        g.Spillertabel[1].Resultat[1] = "+";
        g.Spillertabel[o].Resultat[1] = "-";
    };
    const auto point = [](Gruppe_Type& g) { g.Spillertabel[2].Turn_Resultat = 1.5; };
    // A bye is set directly, as Monrad has no schedule. Its plus is an entered result even though
    // no game was played.
    const auto oversidder = [](Gruppe_Type& g) {
        g.Spillertabel[3].Modstander[2] = 99;
        g.Spillertabel[3].Resultat[2] = "+";
    };
    // Player 6 leaves, so the pairing goes, but it has no result and its loss is not reported.
    const auto parret_med_6 = [](Gruppe_Type& g) {
        g.Spillertabel[2].Modstander[1] = 6;
        g.Spillertabel[2].Resultat[1] = " ";
    };
    const auto intet = [](Gruppe_Type&) {};
    // Fewer rounds alone take away no totals, for Monrad as for the single player. The row with
    // both totals and a mark expects both flags at once.
    const Tilfaelde tilfaelde[] = {
        {"all-vs-all results, more players", {"A", 4, 6, "E", "E"}, 0, 0, resultat, false, true},
        {"all-vs-all results, new result type", {"D", 4, 4, "E", "T"}, 0, 0, resultat, false, true},
        {"all-vs-all nothing entered, more players", {"A", 4, 6, "E", "E"}, 0, 0, intet, false, false},
        {"all-vs-all totals and a mark, fewer players", {"A", 4, 3, "T", "T"}, 0, 0,
         [&](Gruppe_Type& g) { point(g), ikke_ratet(g); }, true, true},
        {"all-vs-all totals, new result type", {"A", 4, 4, "T", "E"}, 0, 0, point, true, false},
        {"all-vs-all totals, nothing changed", {"A", 4, 4, "T", "T"}, 0, 0, point, false, false},
        {"Monrad bye of a player who stays, fewer players", {"M", 6, 5, "T", "T"}, 3, 3, oversidder, false, true},
        {"Monrad blank pairing with the player who left", {"M", 6, 5, "T", "T"}, 3, 3, parret_med_6, false, false},
        {"Monrad totals, fewer rounds", {"M", 6, 6, "T", "T"}, 3, 2, point, false, false},
        {"Monrad results, new result type", {"M", 6, 6, "E", "T"}, 3, 3, oversidder, false, true},
        {"single player, fewer rounds", {"E", 1, 1, "T", "T"}, 5, 3,
         [](Gruppe_Type& g) { g.Spillertabel[1].Turn_Resultat = 2.0; }, false, false},
    };
    for (const auto& t : tilfaelde) {
        const Aendring& a = t.aendring;
        Gruppe_Type g = Ny_Gruppe(a.type, a.foer, a.resultattype_foer, t.partier_foer);
        // The data must go in after the preparation, which clears records, and before the settings
        // change, so that it belongs to the old group.
        t.indtast(g);
        a.Udfoer(g);
        // A 0 in the row stands for no change in the number of games.
        g.Antal_Partier = static_cast<std::uint8_t>(t.partier_efter ? t.partier_efter : g.Antal_Partier);
        const Tilpasning tilpasning = Tilpas_Spillertabel(a.foer, t.partier_foer, a.resultattype_foer, g);
        EXPECT_EQ(t.point_ryddet, tilpasning.point_ryddet) << t.hvad;
        EXPECT_EQ(t.runder_ryddet, tilpasning.runder_ryddet) << t.hvad;
    }
}

// A cut in rounds is refused while a player keeps more entered points.
TEST(Point_Over_Rundeantal, ComparesThePointsTheChangeKeepsWithTheRounds)
{
    // The row's player is the one who gets the points; the others have none.
    struct Tilfaelde {
        const char* hvad;
        Aendring aendring;
        int spiller;
        double point;
        int partier;
        bool over;
    };
    // The points must be above the number of rounds to count: 3.5 is over 3 but not over 4, and 2
    // points in 2 rounds is a full score. Points are passed over when their player leaves or has
    // not come yet, or when the change clears them.
    const Tilfaelde tilfaelde[] = {
        {"single player 3.5 points, 3 rounds", {"E", 1, 1, "T", "T"}, 1, 3.5, 3, true},
        {"single player 3.5 points, 4 rounds", {"E", 1, 1, "T", "T"}, 1, 3.5, 4, false},
        {"Monrad 2.5 points, 2 rounds", {"M", 6, 6, "T", "T"}, 2, 2.5, 2, true},
        {"Monrad 2.5 points, 3 rounds", {"M", 6, 6, "T", "T"}, 2, 2.5, 3, false},
        {"Monrad 2 points, 2 rounds", {"M", 6, 6, "T", "T"}, 6, 2.0, 2, false},
        {"Monrad points of a player who leaves", {"M", 6, 5, "T", "T"}, 6, 3.0, 2, false},
        {"Monrad record of a player still to come", {"M", 4, 6, "T", "T"}, 5, 9.0, 2, false},
        {"Monrad to individual results: the totals go", {"M", 6, 6, "T", "E"}, 2, 3.0, 2, false},
        {"Monrad from individual results: nothing was entered", {"M", 6, 6, "E", "T"}, 2, 3.0, 2, false},
        {"all-vs-all with other players: the totals go", {"A", 4, 5, "T", "T"}, 1, 3.0, 2, false},
    };
    for (const auto& t : tilfaelde) {
        const Aendring& a = t.aendring;
        // records of players still to come may hold anything
        Gruppe_Type g = Ny_Gruppe(a.type, std::max(a.foer, a.efter), a.resultattype_foer, 5);
        // The group was made for the larger of the two player counts, so the record is prepared
        // also when its player comes only with the change.
        g.Spillertabel[t.spiller].Turn_Resultat = t.point;
        a.Udfoer(g);
        g.Antal_Partier = static_cast<std::uint8_t>(t.partier);
        // Asked with the new settings in place but without the adjustment, which might already
        // have cleared the points.
        EXPECT_EQ(t.over, Point_Over_Rundeantal(a.foer, a.resultattype_foer, g)) << t.hvad;
    }
}

// The lists print each record's copy of the games after the points.
TEST(Tilpas_Spillertabel, EveryRecordOfTheGroupCarriesTheNumberOfGamesAtOnce)
{
    Gruppe_Type g = Ny_Gruppe("M", 6, "T", 5);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(5, g.Spillertabel[i].Antal_Partier) << i;
    g.Antal_Partier = 7;
    g.Antal_Spillere = 8;
    Tilpas_Spillertabel(6, 5, "T", g);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(7, g.Spillertabel[i].Antal_Partier) << i;
    // Record 9 is just past the eight players and gets no number.
    EXPECT_EQ(0, g.Spillertabel[9].Antal_Partier);

    // A single player's opponents are records too, so the number goes into the records beyond his
    // own, here checked up to 22 although only four games are played.
    Gruppe_Type e = Ny_Gruppe("E", 1, "T", 4);
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(4, e.Spillertabel[i].Antal_Partier) << i;
}

// Player 1 of a Monrad group with total points, round 1, as the player form
// stores it: each row the number stored before, the one typed now, and what
// the round then holds in the player's own record and in the others'.
TEST(Ret_Modstander, ACorrectedNumberTakesBackTheOldReverseEntryAndTheForfeitMark)
{
    // The numbers before and after may be a player, 0 for none, 98 for a withdrawal or 99 for a
    // bye.
    struct Tilfaelde {
        const char* hvad;
        int gammel, ny;
        const char* resultat_foer;
        const char* resultat_efter;
        int modstander_hos_gammel;  // round 1 of the old opponent's record, when one
        int modstander_hos_ny;
    };
    // In the row 4 corrected to 2, record 4 stops naming player 1 and record 2 starts to. The
    // marks go by the new number: 99 gives a plus, 98 a minus, and a new player or 0 a blank. An
    // unchanged number keeps what was there.
    const Tilfaelde tilfaelde[] = {
        {"a first opponent", 0, 4, " ", " ", 0, 1},
        {"4 corrected to 2", 4, 2, " ", " ", 0, 1},
        {"the same number again", 4, 4, " ", " ", 1, 1},
        {"a bye becomes a game", 99, 3, "+", " ", 0, 1},
        {"a withdrawal becomes a game", 98, 3, "-", " ", 0, 1},
        {"a game becomes a bye", 4, 99, " ", "+", 0, 0},
        {"a game becomes no game", 4, 0, "1", " ", 0, 0},
        // a game marked unrated against 4 is no such game against 2
        {"4 marked won without play, corrected to 2", 4, 2, "+", " ", 0, 1},
        {"4 marked lost without play, corrected to 2", 4, 2, "-", " ", 0, 1},
        {"the same number keeps its mark", 4, 4, "+", "+", 1, 1},
        {"a bye becomes a withdrawal", 99, 98, "+", "-", 0, 0},
    };
    for (const auto& t : tilfaelde) {
        Gruppe_Type g = Ny_Gruppe("M", 6, "T", 3);
        // 0, 98 and 99 are not places in the table, so the old opponent's side is set up just for
        // a real player. The same test guards the reads below.
        if (t.gammel >= 1 && t.gammel <= 6) {
            g.Spillertabel[t.gammel].Modstander[1] = 1;
            g.Spillertabel[t.gammel].Resultat[1] = "0";
            g.Spillertabel[t.gammel].Farve[1] = "S";
        }
        g.Spillertabel[5].Modstander[1] = 6;  // a pairing of others stays
        // A copy, as in the form: it already has the new number while the group still has the old
        // state. The correction changes both, the mark in the copy and the opponents' records in
        // the group.
        Spiller s = g.Spillertabel[1];
        s.Modstander[1] = static_cast<std::int16_t>(t.ny);
        s.Resultat[1] = t.resultat_foer;
        Ret_Modstander(s, 1, 1, t.gammel, t.ny, g);
        EXPECT_EQ(t.resultat_efter, s.Resultat[1].tekst()) << t.hvad;
        if (t.gammel >= 1 && t.gammel <= 6) {
            EXPECT_EQ(t.modstander_hos_gammel, g.Spillertabel[t.gammel].Modstander[1]) << t.hvad;
            // An opponent who is released loses result and colour along with the number. One who
            // is kept is not checked for blanks.
            if (t.modstander_hos_gammel == 0) {
                EXPECT_EQ(" ", g.Spillertabel[t.gammel].Resultat[1].tekst()) << t.hvad;
                EXPECT_EQ(" ", g.Spillertabel[t.gammel].Farve[1].tekst()) << t.hvad;
            }
        }
        if (t.ny >= 1 && t.ny <= 6) {
            EXPECT_EQ(t.modstander_hos_ny, g.Spillertabel[t.ny].Modstander[1]) << t.hvad;
        }
        // A correction may not reach into a pairing that has neither the old nor the new opponent
        // in it.
        EXPECT_EQ(6, g.Spillertabel[5].Modstander[1]) << t.hvad;
    }
}

// The new opponent's round now names this player: a mark he held against
// the opponent he had goes; one against this player stays.
TEST(Ret_Modstander, TheNewOpponentKeepsOnlyAMarkAgainstThisPlayer)
{
    struct Tilfaelde {
        const char* hvad;
        int modstander_foer;  // round 1 of player 2 before
        const char* resultat_efter;
    };
    const Tilfaelde tilfaelde[] = {
        {"2 had met 3", 3, " "},
        {"2 had withdrawn", 98, " "},
        {"2 already named player 1", 1, "-"},
    };
    // Player 2 holds a minus in each row; what differs is whom it was against. It survives when
    // his round named player 1 before the correction.
    for (const auto& t : tilfaelde) {
        Gruppe_Type g = Ny_Gruppe("M", 6, "T", 3);
        g.Spillertabel[2].Modstander[1] = static_cast<std::int16_t>(t.modstander_foer);
        g.Spillertabel[2].Resultat[1] = "-";
        Spiller s = g.Spillertabel[1];
        s.Modstander[1] = 2;
        Ret_Modstander(s, 1, 1, 0, 2, g);
        EXPECT_EQ(1, g.Spillertabel[2].Modstander[1]) << t.hvad;
        EXPECT_EQ(t.resultat_efter, g.Spillertabel[2].Resultat[1].tekst()) << t.hvad;
    }
}

// An old opponent whose round names somebody else keeps it.
TEST(Ret_Modstander, AnOldOpponentPairedElsewhereKeepsHisRound)
{
    Gruppe_Type g = Ny_Gruppe("M", 6, "T", 3);
    // The old number is 4, but record 4 names 3 and not player 1, so there is no reverse entry to
    // take back.
    g.Spillertabel[4].Modstander[1] = 3;
    Spiller s = g.Spillertabel[1];
    s.Modstander[1] = 2;
    Ret_Modstander(s, 1, 1, 4, 2, g);
    EXPECT_EQ(3, g.Spillertabel[4].Modstander[1]);
}

// Player 1's opponent 2 corrected to 3 while 3 was paired elsewhere: the
// player 3 leaves no longer names him, and a player paired with somebody
// else keeps his round; both sides of every pairing agree afterwards.
TEST(Ret_Modstander, TheNewOpponentsFormerPartnerLosesTheRound)
{
    // The case is decided by what player 3 had before he was taken over: his partner is released
    // if he had one, while 0, 98 and 99 point to nobody.
    struct Tilfaelde {
        const char* hvad;
        int modstander_hos_3;  // round 1 of player 3 before; 4 and 5 meet unless 3 names 4
        bool fire_ryddet;
    };
    const Tilfaelde tilfaelde[] = {
        {"3 was paired with 4", 4, true},
        {"3 had a bye", 99, false},
        {"3 had withdrawn", 98, false},
        {"3 was paired with nobody", 0, false},
    };
    for (const auto& t : tilfaelde) {
        Gruppe_Type g = Ny_Gruppe("M", 6, "T", 3);
        g.Spillertabel[2].Modstander[1] = 1;
        g.Spillertabel[3].Modstander[1] = static_cast<std::int16_t>(t.modstander_hos_3);
        const bool fire_mod_tre = t.modstander_hos_3 == 4;
        // Player 4 meets 3 in the first row and 5 in the others, always with a minus and Black, so
        // that a wrongly cleared round shows in three fields.
        g.Spillertabel[4].Modstander[1] = fire_mod_tre ? 3 : 5;
        g.Spillertabel[4].Resultat[1] = "-";
        g.Spillertabel[4].Farve[1] = "S";
        if (!fire_mod_tre) g.Spillertabel[5].Modstander[1] = 4;
        Spiller s = g.Spillertabel[1];
        s.Modstander[1] = 3;
        Ret_Modstander(s, 1, 1, 2, 3, g);
        // The correction leaves player 1's own record to the caller. Without this line, record 3
        // would name 1 while record 1 still named nobody, and the check of the pairs would fail.
        g.Spillertabel[1] = s;
        const Spiller& fire = g.Spillertabel[4];
        EXPECT_EQ(t.fire_ryddet ? 0 : 5, fire.Modstander[1]) << t.hvad;
        EXPECT_EQ(t.fire_ryddet ? " " : "-", fire.Resultat[1].tekst()) << t.hvad;
        EXPECT_EQ(t.fire_ryddet ? " " : "S", fire.Farve[1].tekst()) << t.hvad;
        // Goes through the group and asks that whoever is named as an opponent names the player
        // back. In the first row that leaves 1 and 3 paired, and 2 and 4 free.
        for (int i = 1; i <= 6; ++i) {
            const int m = g.Spillertabel[i].Modstander[1];
            if (m >= 1 && m <= 6) {
                EXPECT_EQ(i, g.Spillertabel[m].Modstander[1]) << t.hvad << ", player " << i;
            }
        }
    }
}

}  // namespace
