// The programs' reader, InputReader, compiled once here, as before it was a
// template: the prompt loop calls its general path, not a copy inlined.
#include "input_reader.h"

namespace gcd {

template class BasicInputReader<NoReport>;

}  // namespace gcd
