#include "mainwindow/programmain.h"
#include "programs/definitions.h"

int main(int argc, char** argv) {
    return numora::RunProgram(numora::FourdigitDefinition(), argc, argv);
}
