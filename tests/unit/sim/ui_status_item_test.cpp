/*
 * Checks that the host's state follows its status item, and that system symbols can be looked up
 * by name. The tests change the item through the platform interface and read the state back after
 * a change, with no event loop run in between.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;

class UIStatusItemTest : public test::UITest {};

TEST_F(UIStatusItemTest, StateFollowsEveryChangeAndTheItemsRelease) {
    host();
    auto item = ui().makeStatusItem();
    EXPECT_TRUE(item->hasButton());
    EXPECT_EQ(state()["statusItem"], json({{"title", ""}, {"image", nullptr}, {"menu", false}}));

    auto logo = std::make_shared<platform::DrawnImage>(platform::Size{19.35, 15.2},
                                                       [](platform::GraphicsContext&) {});
    // The state identifies an image by its name, so the drawn logo needs one to be recognised
    // below.
    logo->setName("menuBarLogo");
    item->setImage(logo);
    item->setImageLeading();
    item->setTitle(" Desktop 1");
    item->setMenu(std::make_shared<platform::Menu>());
    EXPECT_EQ(item->title(), " Desktop 1");
    EXPECT_EQ(state()["statusItem"],
              json({{"title", " Desktop 1"}, {"image", "menuBarLogo"}, {"menu", true}}));

    item->setImage(nullptr);
    EXPECT_TRUE(state()["statusItem"]["image"].is_null());

    // Dropping the test's pointer removes the whole entry from the state, rather than leaving it
    // with empty values.
    item.reset();
    EXPECT_FALSE(state().contains("statusItem"));
}

TEST_F(UIStatusItemTest, SystemSymbolsLoadByNameOnly) {
    host();
    auto warning = ui().systemSymbolImage("exclamationmark.triangle.fill",
                                          "Quorvane Lisket needs a permission");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->name(), "exclamationmark.triangle.fill");
    EXPECT_EQ(warning->accessibilityDescription(), "Quorvane Lisket needs a permission");
    EXPECT_GT(warning->size().width, 0);

    // An unknown name gives a null image, not an empty one.
    EXPECT_EQ(ui().systemSymbolImage("no.such.symbol", ""), nullptr);

    auto item = ui().makeStatusItem();
    // A symbol carries its own name, so it shows in the state without a call to setName.
    item->setImage(warning);
    EXPECT_EQ(state()["statusItem"]["image"], "exclamationmark.triangle.fill");
}

}  // namespace
