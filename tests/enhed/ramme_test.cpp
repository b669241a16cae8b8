#include "app/ramme.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Nuller_Til_Blanke, BlanksBecomeZerosOnlyWithinTheText)
{
    Kort_Streng<8> dato{};
    std::memset(dato.Tegn, ' ', sizeof dato.Tegn);
    dato = " 1 393";
    Nuller_Til_Blanke(dato);
    EXPECT_EQ(dato.tekst(), "010393");
    EXPECT_EQ(dato.Tegn[6], ' ');  // the bytes behind the end are not the text's
    EXPECT_EQ(dato.Tegn[7], ' ');
}

}  // namespace
