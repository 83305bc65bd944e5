#include "qxform.h"

int main(int argc, char *argv[])
{
    return velmora::runProgram(argc, argv);
}
