#include "definitions.h"
#include "programmain.h"

int main(int argc, char** argv) {
    return numora::RunProgram(numora::FiveballDefinition(), argc, argv);
}
