/*
 * Maps the seam's alignment to AppKit's by name, one case each.
 */
#include "platform/mac/rules/text_alignment.h"

namespace mac {

AppKitAlignment appKitAlignmentOf(platform::TextAlignment alignment) {
    switch (alignment) {
        case platform::TextAlignment::left:
            return AppKitAlignment::left;
        case platform::TextAlignment::centre:
            return AppKitAlignment::center;
        case platform::TextAlignment::right:
            return AppKitAlignment::right;
    }
    // Reached only by a value outside the enumeration, which would otherwise leave the function
    // without a result.
    return AppKitAlignment::left;
}

}  // namespace mac
