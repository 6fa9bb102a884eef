#include "platform/mac/mac_status_item.h"

#include <utility>

#include "platform/mac/appkit_images.h"
#include "platform/mac/appkit_menus.h"
#include "platform/mac/appkit_values.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

// The bar does not keep its items: this object's reference is what keeps the item in it.
class AppKitStatusItem : public platform::StatusItem {
public:
    AppKitStatusItem()
        : item_([NSStatusBar.systemStatusBar statusItemWithLength:NSVariableStatusItemLength]) {}
    ~AppKitStatusItem() override { [NSStatusBar.systemStatusBar removeStatusItem:item_]; }
    AppKitStatusItem(const AppKitStatusItem&) = delete;
    AppKitStatusItem& operator=(const AppKitStatusItem&) = delete;

    bool hasButton() const override { return item_.button != nil; }

    void setImage(std::shared_ptr<const platform::Image> image) override {
        item_.button.image = image ? nsImage(std::move(image)) : nil;
    }

    void setImageLeading() override { item_.button.imagePosition = NSImageLeading; }

    void setTitle(const std::string& title) override {
        title_ = title;
        item_.button.title = nsString(title);
    }

    std::string title() const override { return title_; }

    void setMenu(std::shared_ptr<platform::Menu> menu) override {
        item_.menu = menu ? nsMenu(std::move(menu)) : nil;
    }

private:
    NSStatusItem* item_;
    std::string title_;
};

}  // namespace

std::unique_ptr<platform::StatusItem> makeStatusItem() {
    return std::make_unique<AppKitStatusItem>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
