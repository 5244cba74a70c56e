// The process entry: runs the program once.
#include "app/program.h"

int main() {
    return app::runProgram();
}
