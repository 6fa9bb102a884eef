#include "app/preview_option.h"

#include <optional>
#include <vector>

#include "labels/draw_tags.h"
#include "labels/slim_layout.h"
#include "model/read_displays.h"

namespace app {

namespace {

// The height of the spaces bar the labels are laid over, in points.
constexpr double barHeight = 130;
constexpr double pixelsPerPoint = 2;
constexpr unsigned pictureMode = 0644;
constexpr char cannotRead[] = "cannot read\n";

// Every "|" separates two labels, so empty labels count and an empty text is one empty label.
std::vector<std::string> splitLabels(const std::string& joined) {
    std::vector<std::string> labels;
    std::string::size_type start = 0;
    for (;;) {
        auto bar = joined.find('|', start);
        labels.push_back(joined.substr(start, bar - start));
        if (bar == std::string::npos) return labels;
        start = bar + 1;
    }
}

// The picture at its own size from the top-left corner, then the labels over it, laid out as
// they would be over a bar as wide as the picture at the top of the screen.
void drawPreview(platform::GraphicsContext& context, platform::Drawing& drawing,
                 const platform::Image& picture, const labels::SlimLayout& layout) {
    auto size = picture.size();
    picture.draw(context, {0, barHeight - size.height, size.width, size.height});
    context.translate(0, barHeight);
    context.scale(1, -1);
    context.setFlipped(true);
    context.translate(layout.strip.minX(), layout.strip.minY());
    labels::drawTags(context, drawing, layout.band, layout.pills);
}

// The preview as PNG bytes, as wide as the picture and as high as the bar; absent when the
// bitmap cannot be made or encoded.
std::optional<std::string> previewPNG(platform::Drawing& drawing, const platform::Image& picture,
                                      const labels::SlimLayout& layout) {
    double width = picture.size().width;
    auto bitmap =
        drawing.makeBitmap(static_cast<int>(pixelsPerPoint * width),
                           static_cast<int>(pixelsPerPoint * barHeight), {width, barHeight});
    if (!bitmap) return std::nullopt;
    bitmap->render([&](platform::GraphicsContext& context) {
        drawPreview(context, drawing, picture, layout);
    });
    return bitmap->pngData();
}

}  // namespace

int renderPreview(platform::Host& host, const store::Store& store, const std::string& imagePath,
                  const std::string& outPath, const std::string& joinedLabels, std::ostream& out) {
    auto& drawing = host.drawing();
    auto picture = drawing.loadImage(imagePath);
    if (!picture) {
        out << cannotRead;
        return 1;
    }
    auto displays = model::readDisplays(host);
    if (displays.empty()) {
        out << cannotRead;
        return 1;
    }

    double width = picture->size().width;
    auto layout = labels::slimLayout({0, 0, width, barHeight}, splitLabels(joinedLabels),
                                     displays.front(), store.load(store.url()),
                                     store.load(store.colourURL()), host.defaults(), drawing);
    if (!layout) {
        out << "layout failed: label count must match desktops\n";
        return 1;
    }

    auto png = previewPNG(drawing, *picture, *layout);
    if (!png) {
        out << "could not write: the picture could not be encoded as PNG\n";
        return 1;
    }
    // Written whole or not at all, so a failure never leaves half a picture behind.
    if (auto failure = host.files().writeFileAtomically(outPath, *png, pictureMode)) {
        out << "could not write: " << failure->reason << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app
