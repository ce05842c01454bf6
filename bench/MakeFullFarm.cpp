// Writes a full farm (every pool child shown, every plot sown, started now) into a data folder, so the
// window game can be measured on it:
//
//   make_full_farm DIR        then   tillhaven --data-dir DIR
#include <ctime>
#include <filesystem>
#include <iostream>

#include "FullFarm.hpp"
#include "app/DataFolder.hpp"
#include "game/persistence/Save.hpp"

namespace {

std::string localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_full_farm DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::path saved;
    {
        const std::string now = localNow();
        bench_support::FullFarm farm("full-farm", now.c_str());
        if (!game::Save::Instance()->SaveGame()) {
            std::cerr << "make_full_farm: the farm could not be saved\n";
            return 1;
        }
        saved = app::DataFolder::storeFile(farm.game().dir());
        farm.game().quit();
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        std::filesystem::copy_file(saved, app::DataFolder::storeFile(dir),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::cerr << "make_full_farm: cannot write into " << dir << ": " << error.message() << '\n';
            return 1;
        }
    }
    std::cout << "a full farm is in " << app::DataFolder::storeFile(dir) << '\n';
    return 0;
}
