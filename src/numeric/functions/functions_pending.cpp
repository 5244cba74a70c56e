// Temporary: the run-time functions are being written; each stand-in ends the program.
#include <cstdlib>

#include "numeric/functions/functions.h"

namespace numeric {

Extended pow(Arithmetic&, Extended, Extended) { std::abort(); }
Extended atan(Arithmetic&, Extended) { std::abort(); }
Extended log(Arithmetic&, Extended) { std::abort(); }

}  // namespace numeric
