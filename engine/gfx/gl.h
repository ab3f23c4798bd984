#pragma once
// GL ES 3.0 entry points, straight from the system library.
#include <GLES3/gl3.h>
