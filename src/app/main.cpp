#include "app/Startup.h"

int main(int argc, char** argv)
{
    return korvel::runProgram(argc, argv);
}
