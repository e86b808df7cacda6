// The one translation unit that compiles stb_image's implementation for the whole engine.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
