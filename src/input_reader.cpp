// The programs' reader, InputReader, compiled once here as it was before it
// became a template. The prompt loop then calls its general path instead of an
// inlined copy.
#include "input_reader.h"

namespace gcd {

template class BasicInputReader<NoReport>;

}  // namespace gcd
