#pragma once

#include <optional>
#include <vector>

#include "labels/pill.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/ui.h"

namespace labels {

// The content of an overlay window: the pills and the band behind them. The watch loop sets
// both up to 60 times a second, so the view asks to be drawn again only when one really changed.
class OverlayView : public platform::View, public platform::DescribedContent {
public:
    // Texts are measured with the text system that draws them.
    explicit OverlayView(platform::Drawing& drawing) : drawing_(drawing) {}

    const std::vector<Pill>& pills() const { return pills_; }
    void setPills(std::vector<Pill> pills);

    const std::optional<platform::Rect>& band() const { return band_; }
    void setBand(std::optional<platform::Rect> band);

    // "pills", and "band" when there is one, for a host that reports what windows show.
    platform::Value contentDescription() const override;

    // Origin top-left, y down, so strip coordinates apply unchanged.
    bool isFlipped() const override { return true; }
    void draw(platform::GraphicsContext& context) override;

private:
    platform::Drawing& drawing_;
    std::vector<Pill> pills_;
    std::optional<platform::Rect> band_;
};

}  // namespace labels
