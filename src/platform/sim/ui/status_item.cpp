#include "platform/sim/ui/status_item.h"

#include "platform/drawing.h"

namespace sim {

namespace {

// What the state shows for an image: its name (a drawn image's, or a system symbol's); an
// image without a name shows as the empty string, no image as null.
nlohmann::json imageName(const platform::Image* image) {
    if (!image) return nullptr;
    return image->name();
}

class SimStatusItem : public platform::StatusItem {
public:
    // The bar may go before the item (the host ends before the program's last objects).
    explicit SimStatusItem(std::weak_ptr<StatusBar> bar) : bar_(std::move(bar)) { publish(); }
    ~SimStatusItem() override {
        if (auto bar = bar_.lock()) bar->remove();
    }

    bool hasButton() const override { return true; }
    void setImage(std::shared_ptr<const platform::Image> image) override {
        image_ = std::move(image);
        publish();
    }
    // The state shows no image position: the image always leads.
    void setImageLeading() override {}
    void setTitle(const std::string& title) override {
        title_ = title;
        publish();
    }
    std::string title() const override { return title_; }
    void setMenu(std::shared_ptr<platform::Menu> menu) override {
        menu_ = std::move(menu);
        publish();
    }

private:
    void publish() {
        if (auto bar = bar_.lock())
            bar->show({{"title", title_},
                       {"image", imageName(image_.get())},
                       {"menu", menu_ != nullptr}});
    }

    std::weak_ptr<StatusBar> bar_;
    std::string title_;
    std::shared_ptr<const platform::Image> image_;
    std::shared_ptr<platform::Menu> menu_;
};

}  // namespace

std::unique_ptr<platform::StatusItem> StatusBar::makeItem() {
    return std::make_unique<SimStatusItem>(weak_from_this());
}

}  // namespace sim
