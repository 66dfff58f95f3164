#include "app/app.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace knickets {

int RunApp(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(fmt::format("no display: {}", SDL_GetError()));
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Knickets", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        engine::Log::Error(fmt::format("no OpenGL ES 3: {}", SDL_GetError()));
        return 1;
    }
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        engine::Engine::RunFrame(true);
        glClearColor(0.34f, 0.76f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace knickets
