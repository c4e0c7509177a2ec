#include "RunCli.h"

#include <iostream>

int main(int argc, char** argv)
{
    return quorvex::cli::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
