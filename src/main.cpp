#include "driver/program.hpp"

int main(int argc, char** argv) { return rada::conv_main(argc, argv); }
