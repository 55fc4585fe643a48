#include "programs/app/runprogram.h"
#include "programs/profiles.h"

int main(int argc, char** argv) {
    return numora::RunProgram(numora::PowerballProfile(), argc, argv);
}
