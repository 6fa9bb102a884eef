// generate-icon FOLDER (src/icon/generate_icon.h), drawn with AppKit, for the bundle's icon.
#include "icon/generate_icon.h"
#include "platform/mac/mac_drawing.h"

int main(int argc, char* argv[]) {
    @autoreleasepool {
        return icon::generateIcon(argc, argv, mac::makeDrawing);
    }
}
