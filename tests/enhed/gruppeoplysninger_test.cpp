// The checks of the settings forms, called as the form service calls them
// on leaving a field with a valid answer.
#include "entry/gruppeoplysninger.h"

#include <gtest/gtest.h>

#include "group/gruppe.h"
#include "tui/formular.h"

namespace {

// Leaving the result type: the correction answer that follows from it.
TEST(Kontrol_Gruppe, TheResultTypeKeepsACorrectionAnswerTheGroupHolds)
{
    struct Tilfaelde {
        bool ny_gruppe;  // the new-group form (result type field 3), else the loaded group's (field 2)
        const char* type;
        const char* resultattype;
        const char* korrektion_foer;
        const char* korrektion_efter;
        int felt_efter;  // the field number handed back: unchanged follows the key's link
        int visning;
    };
    const Tilfaelde tilfaelde[] = {
        {false, "M", "T", "N", "N", 2, Visning_Alle},
        {false, "M", "E", "J", "J", 2, Visning_Alle},
        {false, "M", "T", "", "J", 2, Visning_Alle},
        {false, "A", "E", "N", "N", 4, Visning_Alle},
        {false, "D", "E", "", "J", 4, Visning_Alle},
        {false, "A", "T", "J", "N", 2, Visning_Afslut},  // totals: no correction, and nothing more to ask
        {true, "M", "T", "N", "N", 3, Visning_Alle},
        {true, "M", "T", "", "J", 3, Visning_Alle},
        {true, "A", "E", "N", "N", 5, Visning_Alle},
        {true, "A", "E", "x", "J", 5, Visning_Alle},
        {true, "D", "T", "J", "N", 3, Visning_Afslut},
    };
    for (const auto& t : tilfaelde) {
        Gruppe = Gruppe_Type{};
        Gruppe.Turneringstype = t.type;
        Gruppe.Resultattype = t.resultattype;
        Gruppe.Korrektion = t.korrektion_foer;
        int felt = t.ny_gruppe ? 3 : 2;
        int visning = Visning_Ingen;
        if (t.ny_gruppe) Kontrol_Ny_Gruppe(felt, visning);
        else Kontrol_Gruppe(felt, visning);
        const std::string hvad = std::string(t.ny_gruppe ? "new " : "loaded ") + t.type + t.resultattype + " '" +
                                 t.korrektion_foer + "'";
        EXPECT_EQ(t.korrektion_efter, Gruppe.Korrektion.tekst()) << hvad;
        EXPECT_EQ(t.felt_efter, felt) << hvad;
        EXPECT_EQ(t.visning, visning) << hvad;
    }
}

}  // namespace
