// generate-icon FOLDER (src/icon/generate_icon.h), drawn with the simulated host's drawing.
#include "icon/generate_icon.h"
#include "platform/sim/drawing_loader.h"

int main(int argc, char** argv) {
    return icon::generateIcon(argc, argv, sim::loadDrawing);
}
