// The program's entry: the screens without arguments, else the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/kommandolinje.h"
#include "app/opstart.h"

int main(int argc, char** argv)
{
    const std::vector<std::string_view> argumenter(argv + 1, argv + argc);
    if (argumenter.empty()) return Koer_Programmet();
    return Koer_Kommandolinje(argumenter, std::cout, std::cerr);
}
