// Writes FOLDER/files.list, the list of the game's own files that every start checks (see GameFileList).
//   mirefold-filelist FOLDER
#include "app/GameFileList.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "mirefold-filelist: expected the folder of the game's own files\n";
        return 2;
    }
    try {
        com::Ostavel::Mirefold::GameFileList::Write(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "mirefold-filelist: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
