/*
 * Hands the process arguments to run_main and returns its status.
 */
#include "main/run_main.hpp"

int main(int argc, char** argv) {
    return vornix::run_main(argc, argv);
}
