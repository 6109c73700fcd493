/*
 * Hands the program's arguments unchanged to rada::conv_main.
 */
#include "driver/program.hpp"

int main(int argc, char** argv) { rada::conv_main(argc, argv); }
