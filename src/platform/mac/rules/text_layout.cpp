/*
 * Builds AppKit's text settings from one layout, choosing the line-break mode and the drawing
 * options in the same branch so that they agree.
 */
#include "platform/mac/rules/text_layout.h"

namespace mac {

AppKitTextLayout appKitTextLayoutOf(platform::TextLayout layout) {
    AppKitTextLayout appKit;
    appKit.alignment = appKitAlignmentOf(layout.alignment);
    if (layout.truncatesTail) {
        appKit.lineBreakMode = appkit::lineBreakByTruncatingTail;
        // The two bits, 1 and 32, combine to 33; wrapped text keeps 1 alone.
        appKit.drawingOptions = appkit::stringDrawingUsesLineFragmentOrigin |
                                appkit::stringDrawingTruncatesLastVisibleLine;
    } else {
        appKit.lineBreakMode = appkit::lineBreakByWordWrapping;
        appKit.drawingOptions = appkit::stringDrawingUsesLineFragmentOrigin;
    }
    return appKit;
}

}  // namespace mac
