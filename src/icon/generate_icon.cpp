/*
 * Renders the icon set's pictures one after another and writes each as a PNG file, stopping at the
 * first failure. The drawing is made once and lent to writePicture for every picture.
 */
#include "icon/generate_icon.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "menubar/app_icon.h"

namespace icon {

namespace {

bool writePicture(platform::Drawing& drawing, const menubar::IconSetPicture& picture,
                  const std::filesystem::path& path) {
    // A failed rendering or encoding returns before the file is opened, so an existing picture is
    // not truncated.
    auto bitmap = menubar::renderAppIcon(drawing, picture);
    auto png = bitmap ? bitmap->pngData() : std::nullopt;
    if (!png) return false;
    std::ofstream out(path, std::ios::binary);
    out << *png;
    // Closing flushes what is still buffered, so a late write error shows in the state tested
    // next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int generateIcon(int argc, char** argv,
                 const std::function<std::unique_ptr<platform::Drawing>()>& makeDrawing) {
    if (argc != 2) {
        std::cerr << "Usage: generate-icon FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    auto drawing = makeDrawing();
    if (error || !drawing) {
        std::cerr << "generate-icon: cannot write into " << folder.string() << '\n';
        return 1;
    }
    for (auto& picture : menubar::appIconSetPictures()) {
        auto path = folder / picture.fileName;
        if (!writePicture(*drawing, picture, path)) {
            std::cerr << "generate-icon: could not write " << path.string() << '\n';
            // Removes the partial file; pictures finished earlier stay.
            std::filesystem::remove(path, error);
            return 1;
        }
    }
    return 0;
}

}  // namespace icon
