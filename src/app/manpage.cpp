// Writes the manual page at build time: manpage TEMPLATE OUTPUT (see ManPage).
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ManPage.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: manpage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    // Catches a template that did not open; an empty one sets the fail bit on page, not on in, and
    // passes.
    if (!in) {
        std::cerr << "manpage: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << app::ManPage::render(page.str());
    // Closing flushes the buffer, so a late write failure, such as a full disk, shows in the check
    // below.
    out.close();
    if (!out) {
        std::cerr << "manpage: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
