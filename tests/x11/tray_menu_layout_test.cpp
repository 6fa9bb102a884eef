// The program's menu as panels read it: each item's dbusmenu properties, the tree's ids, and
// the tree sent to a depth with the properties asked for.
#include <glib.h>
#include <gtest/gtest.h>

#include <string_view>

#include "platform/x11/tray/dot_icons.h"
#include "platform/x11/tray/icon_pixmap.h"
#include "platform/x11/tray/menu_layout.h"
#include "platform/x11/tray/menu_variants.h"
#include "tray_drawing.h"

namespace {

using platform::Menu;
using platform::MenuItem;
using x11::MenuProperties;
using Bytes = std::vector<std::uint8_t>;

// Copies the characters one for one, with no terminator, so that a literal such as "png #1f6feb"
// can stand for the image bytes the test's rasteriser returns.
Bytes bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

MenuItem item(std::string title) {
    MenuItem made;
    made.title = std::move(title);
    return made;
}

// As the program marks a colour: a dot glyph in the colour, then the text after two spaces.
MenuItem dotted(std::string text, platform::Colour colour) {
    // The plain title holds the text without the dot or the two spaces, so a test can tell from
    // the label which parts of the attributed string were dropped.
    auto made = item(text);
    made.attributedTitle = platform::AttributedString{
        {{"\u25CF", platform::Font{17}, colour, -1.0}, {"  " + text, platform::menuFont}}};
    return made;
}

TEST(TrayMenuLayout, EachItemSendsWhatDiffersFromTheDefaults) {
    auto on = item("Open at login");
    on.stateOn = true;
    auto heading = item("Color");
    heading.enabled = false;
    auto quit = item("Quit");
    quit.keyEquivalent = "q";
    // A capital key stands for Shift with the small letter: "R" is expected as Control, Shift,
    // "r", while "q" above gets Control alone. Return, below, is expected to send no shortcut at
    // all.
    auto shifted = item("Rename");
    shifted.keyEquivalent = "R";
    auto defaultButton = item("OK");
    defaultButton.keyEquivalent = "\r";
    // The fractions are bytes over 255: 31, 111 and 235 are 1f, 6f and eb, which gives the "png
    // #1f6feb" expected as this item's icon-data.
    auto desktop = dotted("Desktop 2:  Mail", {31 / 255.0, 111 / 255.0, 235 / 255.0, 1});
    desktop.stateOn = true;
    // An empty menu is enough: children-display follows from having a submenu, not from what is in
    // it.
    desktop.submenu = std::make_shared<Menu>();
    // The plain title must not come through. The label is expected to be the attributed pieces
    // joined, "Bold " and "and plain".
    auto boldOnly = item("ignored");
    boldOnly.attributedTitle = platform::AttributedString{
        {{"Bold ", platform::Font{14, platform::FontWeight::bold}}, {"and plain"}}};
    auto colouredWord = item("ignored");
    colouredWord.attributedTitle =
        platform::AttributedString{{{"Mail", std::nullopt, platform::Colour{1, 0, 0, 1}}}};

    // Each row gives the item's complete property map. The maps are compared whole, so a property
    // sent without need fails the test just as a missing one does.
    const struct {
        const char* what;
        MenuItem item;
        MenuProperties properties;
    } cases[] = {
        {"separator", MenuItem::separatorItem(), {{"type", std::string("separator")}}},
        {"plain", item("Open at login"), {{"label", std::string("Open at login")}}},
        {"no title", item(""), {}},
        {"on",
         on,
         {{"label", std::string("Open at login")},
          {"toggle-type", std::string("checkmark")},
          {"toggle-state", 1}}},
        {"disabled", heading, {{"label", std::string("Color")}, {"enabled", false}}},
        {"underscores", item("my_desk__1"), {{"label", std::string("my__desk____1")}}},
        {"key",
         quit,
         {{"label", std::string("Quit")},
          {"shortcut", std::vector<std::vector<std::string>>{{"Control", "q"}}}}},
        {"capital key",
         shifted,
         {{"label", std::string("Rename")},
          {"shortcut", std::vector<std::vector<std::string>>{{"Control", "Shift", "r"}}}}},
        {"Return", defaultButton, {{"label", std::string("OK")}}},
        {"coloured dot, checked, with a submenu",
         desktop,
         {{"label", std::string("Desktop 2:  Mail")},
          {"icon-data", bytes("png #1f6feb")},
          {"toggle-type", std::string("checkmark")},
          {"toggle-state", 1},
          {"children-display", std::string("submenu")}}},
        {"attributed without a dot", boldOnly, {{"label", std::string("Bold and plain")}}},
        {"coloured text that is no dot", colouredWord, {{"label", std::string("Mail")}}},
    };
    // One object serves all the rows, and std::ref makes itemProperties call this one and not a
    // copy of it.
    x11::DotIcons dots(x11test::rasteriseLastFill);
    for (const auto& c : cases)
        EXPECT_EQ(x11::itemProperties(c.item, std::ref(dots)), c.properties) << c.what;
}

TEST(TrayMenuLayout, ADotThatCannotBeDrawnLeavesTheLabelAlone) {
    // Empty bytes are how drawing reports failure here. The dot and its spaces still leave the
    // label, and no icon-data with nothing in it is sent.
    auto properties = x11::itemProperties(dotted("Red", {1, 0, 0, 1}),
                                          [](const platform::Colour&) { return Bytes{}; });
    EXPECT_EQ(properties, (MenuProperties{{"label", std::string("Red")}}));
}

TEST(TrayMenuLayout, EachDotIsDrawnOnce) {
    // Counts the calls to the rasteriser, not the requests: red, blue and red again are three
    // requests but two drawings, since the second red comes from what was kept.
    int drawn = 0;
    x11::DotIcons dots([&](const platform::Image& image, int pixels) {
        ++drawn;
        EXPECT_EQ(pixels, x11::DotIcons::pixelSize);
        return x11test::rasteriseLastFill(image, pixels);
    });
    platform::Colour red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(dots(red), bytes("png #ff0000"));
    EXPECT_EQ(dots(blue), bytes("png #0000ff"));
    EXPECT_EQ(dots(red), bytes("png #ff0000"));
    EXPECT_EQ(drawn, 2);
}

// Open, a separator, Desktops ▸ (Mail, Web), Quit.
Menu sampleMenu() {
    // Builds a new menu with a new submenu at each call, so two layouts that compare equal do so
    // by their contents and not by sharing a pointer.
    Menu menu;
    menu.items.push_back(item("Open"));
    menu.items.push_back(MenuItem::separatorItem());
    auto desktops = item("Desktops");
    desktops.submenu = std::make_shared<Menu>();
    desktops.submenu->items = {item("Mail"), item("Web")};
    menu.items.push_back(desktops);
    menu.items.push_back(item("Quit"));
    return menu;
}

TEST(TrayMenuLayout, IdsCountTheItemsDepthFirstFromTheRoot) {
    auto menu = sampleMenu();
    auto root = x11::layoutMenu(menu, {});
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties, x11::rootProperties());
    // Ids run on through all levels while a path holds a zero-based index for each level. Web is
    // the second child of the third item, so its path is {2, 1}, and its id is 5 because Open, the
    // separator, Desktops and Mail come before it. Quit follows the whole submenu and gets 6.
    const struct {
        std::int32_t id;
        const char* title;
        x11::ItemPath path;
    } items[] = {
        {1, "Open", {0}},    {2, "", {1}},       {3, "Desktops", {2}},
        {4, "Mail", {2, 0}}, {5, "Web", {2, 1}}, {6, "Quit", {3}},
    };
    for (const auto& expected : items) {
        const auto* node = root.find(expected.id);
        // Asserted, not just expected, because the next lines go through the pointer.
        ASSERT_TRUE(node) << expected.id;
        EXPECT_EQ(node->path, expected.path) << expected.id;
        const auto* found = x11::itemAt(menu, node->path);
        ASSERT_TRUE(found) << expected.id;
        EXPECT_EQ(found->title, expected.title);
    }
    // The sample has six items below the root, so 7 is the first id not in use.
    EXPECT_FALSE(root.find(7));
    EXPECT_EQ(x11::layoutMenu(sampleMenu(), {}), root) << "the same menu, the same layout";

    // Paths into a menu that has changed since: gone, or below an item with no submenu.
    EXPECT_FALSE(x11::itemAt(menu, {4}));
    // Desktops has two children, at 0 and 1, so index 2 is one past the end, as 4 is at the top
    // level.
    EXPECT_FALSE(x11::itemAt(menu, {2, 2}));
    EXPECT_FALSE(x11::itemAt(menu, {0, 0}));
}

std::string printed(GVariant* value) {
    // Takes over a floating reference, as a newly built variant has, so the unref below frees the
    // value. The caller must not use it afterwards.
    g_variant_ref_sink(value);
    // FALSE leaves out type annotations where the type can be told without them, which keeps the
    // expected strings short.
    gchar* text = g_variant_print(value, FALSE);
    std::string result = text;
    g_free(text);
    g_variant_unref(value);
    return result;
}

TEST(TrayMenuLayout, SendsTheLevelsAndPropertiesAsked) {
    Menu menu;
    auto desktops = item("Desktops");
    desktops.submenu = std::make_shared<Menu>();
    desktops.submenu->items = {item("Mail")};
    menu.items = {desktops};
    auto root = x11::layoutMenu(menu, {});
    // Left open after the properties, so that each row can close it with the children its depth
    // should give.
    const std::string desktopsNode = "(1, {'children-display': <'submenu'>, 'label': <'Desktops'>}";
    // An empty list inside a variant prints with its type.
    const std::string mailNode = "(2, {'label': <'Mail'>}, @av [])";
    // Depth 0 sends the root with no children, 1 adds the top level with empty child lists, and -1
    // goes all the way down. An empty list of names asks for every property. With only "label"
    // asked, children-display goes and the root, which has no label, is left with an empty
    // dictionary.
    const struct {
        int depth;
        std::vector<std::string> names;
        std::string layout;
    } cases[] = {
        {0, {}, "(0, {'children-display': <'submenu'>}, [])"},
        {1, {}, "(0, {'children-display': <'submenu'>}, [<" + desktopsNode + ", @av [])>])"},
        {-1,
         {},
         "(0, {'children-display': <'submenu'>}, [<" + desktopsNode + ", [<" + mailNode + ">])>])"},
        {2, {"label"}, "(0, {}, [<(1, {'label': <'Desktops'>}, [<" + mailNode + ">])>])"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed(x11::layoutVariant(root, c.depth, c.names)), c.layout) << c.depth;
}

TEST(TrayIconPixmap, PixelsAreARGBInNetworkOrder) {
    // Two by two pixels make 16 bytes, the same four repeated: alpha ff first, then red 33, green
    // 66 and blue cc.
    x11test::SolidBitmap blue(2, {0x33 / 255.0, 0x66 / 255.0, 0xcc / 255.0, 1});
    auto pixmap = x11::iconPixmap(blue);
    EXPECT_EQ(pixmap.width, 2);
    EXPECT_EQ(pixmap.height, 2);
    EXPECT_EQ(pixmap.argb, (Bytes{0xff, 0x33, 0x66, 0xcc, 0xff, 0x33, 0x66, 0xcc, 0xff, 0x33, 0x66,
                                  0xcc, 0xff, 0x33, 0x66, 0xcc}));
    // Half of 255 is 127.5, sent as 0x80. Red stays at ff and is not scaled down to 80, so the
    // colour goes out without being multiplied by its alpha.
    x11test::SolidBitmap halfRed(1, {1, 0, 0, 0.5});
    EXPECT_EQ(x11::iconPixmap(halfRed).argb, (Bytes{0x80, 0xff, 0x00, 0x00}));
}

}  // namespace
