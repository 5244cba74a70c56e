#include "app/program.h"

namespace app {

int runProgram() {
    return 0;
}

}  // namespace app
