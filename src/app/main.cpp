/*
 * Starts a new game through runMain with the arguments after the program name and the standard
 * streams.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Main.hpp"
#include "game/TillhavenGame.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    game::TillhavenGame game;
    return app::runMain(args, game, STDIN_FILENO, std::cout, std::cerr);
}
