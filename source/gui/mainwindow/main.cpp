/*
 * Entry point: hands the arguments to runProgram and returns its exit code.
 */
#include "mainwindow/ProgramStart.h"

int main(int argc, char *argv[])
{
    return velmora::runProgram(argc, argv);
}
