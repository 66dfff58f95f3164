#pragma once
// The one place the renderer pulls in OpenGL ES. Private to engine/render and engine/text.
#include <GLES3/gl3.h>
