// generate-icon FOLDER (src/icon/generate_icon.h), drawn with the Linux hosts' drawing.
#include "icon/generate_icon.h"
#include "platform/linux/drawing_loader.h"

int main(int argc, char** argv) {
    return icon::generateIcon(argc, argv, linuxhost::loadDrawing);
}
