// The least a C++ program can do that still starts the C++ runtime: the floor that the
// start-up benchmark holds the command line against.
#include <iostream>

int main() {
    std::cout << "hello\n";
}
