/*
 * Drives the simulated windowing through the fixture: each test starts a host on a small JSON
 * world, makes windows through ui(), and reads the results back as the state's JSON, as the window
 * server's lists, or from the window itself. The two sides use different coordinates, since frames
 * count from the bottom left and the server's bounds from the top left of the first display.
 * Windows take part in the server's list while they are ordered front, sorted by level together
 * with the world's own. The host must be started before a window is made.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;

// The program's bundle, one 1512 × 982 display, so the first screen's frame is (0, 0, 1512, 982);
// the world lists a Dock window above normal windows and a normal window.
json world(bool privateSpaces = false) {
    // The bundle has a path but no name entry, so the owner name expected in the window list has
    // to come from the path's last part without ".app".
    return {{"bundle", {{"path", "/Applications/Quorvane Lisket.app"}}},
            {"displays", json::array({{{"id", 1}, {"bounds", {0, 0, 1512, 982}}}})},
            {"privateSpaces", privateSpaces},
            {"windows", json::array({{{"kCGWindowNumber", 40}, {"kCGWindowLayer", 20}},
                                     {{"kCGWindowNumber", 41}, {"kCGWindowLayer", 0}}})}};
}

// Level 1000 puts such a window ahead of the world's layer 20 window, which the order checks rely
// on.
platform::WindowSettings overlaySettings() {
    return {.level = 1000, .collectionBehavior = 336};
}

// What an overlay view reports: its band and pills.
class DescribedView : public platform::View, public platform::DescribedContent {
public:
    // Null until a test fills it, and a null description adds nothing to the window's entry.
    platform::Value description;
    platform::Value contentDescription() const override { return description; }
};

class UIWindowTest : public test::UITest {};

TEST_F(UIWindowTest, StateListsEveryWindowWithItsSettings) {
    host(world());
    auto first = ui().makeWindow({0, 900, 1512, 48}, overlaySettings());
    auto second = ui().makeWindow({10, 20, 30, 40}, {});
    // Both windows have numbers before being shown, because neither is deferred.
    EXPECT_NE(first->windowNumber(), second->windowNumber());
    // Clear of the numbers the world's windows carry.
    EXPECT_GT(first->windowNumber(), 41);

    // Differs from the 336 given at creation, so the state has to report the current value and not
    // the original settings.
    first->setCollectionBehavior(337);
    first->orderFrontRegardless();
    // The state is read straight after the animation starts and must already give its end value,
    // 1.0, not the 0 set here.
    first->setAlpha(0);
    first->animateAlpha(1, 0.12);

    auto windows = state()["windows"];
    ASSERT_EQ(windows.size(), 2u);
    // The whole entry is compared, so a key added to or dropped from the state fails here and this
    // list must change with it. Entries stand in the order the windows were made.
    EXPECT_EQ(windows[0], json({{"number", first->windowNumber()},
                                {"frame", {0, 900, 1512, 48}},
                                {"visible", true},
                                {"alpha", 1.0},
                                {"level", 1000},
                                {"collectionBehavior", 337},
                                {"private", false},
                                {"borderless", true},
                                {"backing", "buffered"},
                                {"deferred", false},
                                {"backgroundColor", "window"},
                                {"opaque", false},
                                {"hasShadow", false},
                                {"animationBehavior", "default"},
                                {"releasedWhenClosed", false},
                                {"ignoresMouseEvents", true},
                                {"hidesOnDeactivate", false},
                                {"initialFirstResponder", nullptr}}));
    // Never ordered front, yet listed: the state covers hidden windows too, unlike the server's
    // on-screen list.
    EXPECT_EQ(windows[1]["visible"], false);

    // Releasing the last reference takes the window out of the state, so a caller must hold the
    // pointer for as long as the window should exist.
    second.reset();
    EXPECT_EQ(state()["windows"].size(), 1u);
}

// Only a view under the window's content view can have its keyboard focus, whichever was set
// first.
TEST_F(UIWindowTest, TheInitialFirstResponderIsNamedWhileItIsOneOfTheWindowsViews) {
    host(world());
    auto window = ui().makeWindow({0, 0, 300, 100}, {.borderless = false});
    auto field = ui().makeTextField();
    auto button = std::make_shared<platform::Button>();
    auto content = std::make_shared<platform::View>();
    content->subviews = {field, button};
    // Reads the state anew on each call, so every check sees the effect of the setter just before
    // it.
    auto focus = [&] { return state()["windows"][0]["initialFirstResponder"]; };

    window->setInitialFirstResponder(field);
    // There is no content view yet, so the field is not under one and no name is given.
    EXPECT_EQ(focus(), nullptr);
    // The field is not set a second time: the window has to remember it and find it once the
    // content view holds it.
    window->setContentView(content);
    EXPECT_EQ(focus(), "textField");
    window->setInitialFirstResponder(button);
    EXPECT_EQ(focus(), "button");
    // The label is not among the content's subviews, so the answer goes back to null and does not
    // fall back to the button.
    window->setInitialFirstResponder(std::make_shared<platform::Label>());
    EXPECT_EQ(focus(), nullptr);
    window->setInitialFirstResponder(nullptr);
    EXPECT_EQ(focus(), nullptr);
}

TEST_F(UIWindowTest, ADeferredWindowHasANumberOnlyOnceShown) {
    host(world());
    // Each setting here differs from what the first test sees or its default, so the state cannot
    // pass by reporting fixed values.
    auto window = ui().makeWindow({0, 0, 10, 10}, {.deferred = true,
                                                   .clearBackground = true,
                                                   .animation = platform::WindowAnimation::none,
                                                   .releasedWhenClosed = true,
                                                   .hidesOnDeactivate = true});
    // Zero or a negative number stands for "none yet"; code that passes window numbers on has to
    // wait until a deferred window is shown.
    EXPECT_LE(window->windowNumber(), 0);
    auto entry = state()["windows"][0];
    EXPECT_EQ(entry["deferred"], true);
    EXPECT_EQ(entry["backgroundColor"], "clear");
    EXPECT_EQ(entry["animationBehavior"], "none");
    EXPECT_EQ(entry["releasedWhenClosed"], true);
    EXPECT_EQ(entry["hidesOnDeactivate"], true);
    window->orderFrontRegardless();
    EXPECT_EQ(window->windowNumber(), state()["windows"][0]["number"]);
    // Hiding does not take the number away again.
    window->orderOut();
    EXPECT_GT(window->windowNumber(), 0);
}

TEST_F(UIWindowTest, VisibleWindowsJoinTheWindowListAtTheirLevel) {
    auto& simHost = host(world());
    auto overlay = ui().makeWindow({0, 900, 1512, 48}, overlaySettings());
    auto panel = ui().makeWindow({100, 100, 300, 200}, {});
    auto& server = simHost.windowServer();
    // Both windows exist but are not shown, so the list holds the world's two alone, the higher
    // layer first.
    EXPECT_EQ(server.onScreenWindowNumbers(), (std::vector<std::int64_t>{40, 41}));

    overlay->orderFrontRegardless();
    panel->orderFrontRegardless();
    // Front to back by level: the overlay at 1000, window 40 at 20, then the panel, which goes
    // ahead of window 41 on the level they share.
    EXPECT_EQ(server.onScreenWindowNumbers(),
              (std::vector<std::int64_t>{overlay->windowNumber(), 40, panel->windowNumber(), 41}));

    auto list = server.copyOnScreenWindowInfo();
    ASSERT_TRUE(list && list->array());
    auto& entry = (*list->array())[0];
    EXPECT_EQ(entry["kCGWindowOwnerName"], platform::Value("Quorvane Lisket"));
    EXPECT_EQ(entry["kCGWindowLayer"].integer(), 1000);
    // Top-left coordinates: 982 - (900 + 48) = 34.
    EXPECT_EQ(platform::rectFromDictionary(entry["kCGWindowBounds"]),
              (platform::Rect{0, 34, 1512, 48}));

    // The bounds follow a new frame without another ordering: 982 - (0 + 48) = 934.
    overlay->setFrame({0, 0, 1512, 48}, true);
    EXPECT_EQ(platform::rectFromDictionary(
                  (*server.copyOnScreenWindowInfo()->array())[0]["kCGWindowBounds"]),
              (platform::Rect{0, 934, 1512, 48}));

    overlay->orderOut();
    EXPECT_EQ(server.onScreenWindowNumbers(),
              (std::vector<std::int64_t>{40, panel->windowNumber(), 41}));
}

TEST_F(UIWindowTest, TheLatestOrderedFrontLeadsItsLevel) {
    auto& simHost = host(world());
    // An empty frame does not keep a window out of the list; being ordered front is what counts.
    auto a = ui().makeWindow({}, {});
    auto b = ui().makeWindow({}, {});
    a->orderFrontRegardless();
    b->orderFrontRegardless();
    EXPECT_EQ(simHost.windowServer().onScreenWindowNumbers(),
              (std::vector<std::int64_t>{40, b->windowNumber(), a->windowNumber(), 41}));
    // Ordering a window that is already visible moves it ahead of its level and does not list it
    // twice. Window 40 stays first, as ordering never crosses levels.
    a->orderFrontRegardless();
    EXPECT_EQ(simHost.windowServer().onScreenWindowNumbers(),
              (std::vector<std::int64_t>{40, a->windowNumber(), b->windowNumber(), 41}));
}

TEST_F(UIWindowTest, AWindowAdoptedByThePrivateSpaceIsPrivate) {
    // Without the world's privateSpaces flag there would be no function table to call below.
    auto& simHost = host(world(true));
    auto window = ui().makeWindow({0, 0, 100, 100}, overlaySettings());
    auto& server = simHost.windowServer();
    auto* functions = server.privateSpaceFunctions();
    ASSERT_TRUE(functions);
    auto connection = server.mainConnectionID();
    auto space = functions->spaceCreate(connection, 1, 0);
    // Creating a space adopts nothing by itself; the window turns private through the call that
    // names its number.
    EXPECT_EQ(state()["windows"][0]["private"], false);

    // The number is valid here because the window is not deferred; a deferred one would have none
    // to pass before being shown.
    functions->spaceAddWindowsAndRemoveFromSpaces(
        connection, space, platform::Value::Array{platform::Value(window->windowNumber())}, 7);
    EXPECT_EQ(state()["windows"][0]["private"], true);
}

TEST_F(UIWindowTest, ViewsAddWhatTheyShowWhenTheyNeedDisplay) {
    host(world());
    auto window = ui().makeWindow({0, 0, 100, 100}, overlaySettings());
    auto view = std::make_shared<DescribedView>();
    window->setContentView(view);
    EXPECT_FALSE(state()["windows"][0].contains("pills"));

    view->description = platform::Value::Dictionary{
        {"band", platform::Value::Array{100, 4, 300, 40}},
        {"pills", platform::Value::Array{platform::Value::Dictionary{{"text", "Mail"}}}},
        // A view cannot replace what the window itself says.
        {"visible", true}};
    // Assigning the description is a plain member write that the window cannot notice, so this
    // call comes after it to announce the new content.
    view->setNeedsDisplay();

    auto entry = state()["windows"][0];
    EXPECT_EQ(entry["band"], json({100, 4, 300, 40}));
    EXPECT_EQ(entry["pills"], json::array({{{"text", "Mail"}}}));
    // The window was never ordered front, so its own false wins over the view's true.
    EXPECT_EQ(entry["visible"], false);
}

TEST_F(UIWindowTest, CentringUsesTheFirstScreen) {
    host(world());
    auto window = ui().makeWindow({0, 0, 300, 200}, {.borderless = false});
    window->center();
    // The exact middle on both axes: (1512 - 300) / 2 = 606 and (982 - 200) / 2 = 391.
    EXPECT_EQ(window->frame(), (platform::Rect{606, 391, 300, 200}));
}

}  // namespace
