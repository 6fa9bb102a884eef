// The overlay windows the labels are shown in, one per display.
#include <regex>

#include "labels/overlay_view.h"
#include "menubar/palette.h"
#include "platform/sim/window_server.h"
#include "unit/app/delegate_rig.h"
#include "unit/sim/drawing_fixture.h"

namespace {

using namespace delegate_rig;

// Makes overlays through the delegate's watch loop and checks them from two sides: the window
// entries in the host's recorded state and the lines in the diagnostic report.
class OverlayWindows : public DelegateTest {
protected:
    // Two displays, diagnostics on, the private space functions there or not.
    static json world(bool privateSpaces) {
        json world = threeDesktops();
        // Starts at x 1512, where the first display ends, so the two lie side by side with their
        // top edges level.
        world["displays"].push_back({{"id", 2}, {"bounds", {1512, 0, 1920, 1080}}});
        world["privateSpaces"] = privateSpaces;
        world["bundle"] = {{"path", "/Applications/Quorvane Lisket.app"},
                           {"identifier", "com.quorvanelisket.korvel"},
                           {"info", {{"KorvelDiagnose", true}}}};
        return world;
    }
    // The state is read in memory; without an output folder no window pictures are drawn.
    std::unique_ptr<Rig> rigFor(bool privateSpaces) const {
        auto o = options(world(privateSpaces));
        o.outDir.reset();
        return std::make_unique<Rig>(o);
    }
    void SetUp() override {
        DelegateTest::SetUp();
        // logLines() reads the report from this folder, so it is made before a test builds its
        // rig.
        fs::create_directories(home() / "Desktop");
    }

    // The overlay windows' lines of the diagnostic log, without their time stamps.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream report(readText(home() / "Desktop/korvel-report-2.txt"));
        // Group 1 leaves out the stamp: "3.07  overlay window 5 ..." gives "overlay window 5 ...".
        // The pattern must match the whole line, so other lines of the report are skipped.
        static const std::regex stamped(R"(^\d+\.\d\d  (overlay window .*)$)");
        std::smatch match;
        for (std::string line; std::getline(report, line);)
            if (std::regex_match(line, match, stamped)) lines.push_back(match[1]);
        return lines;
    }

    // Both screens' overlays; their windows' entries in the state, in the order made.
    json madeForBothScreens(Rig& r) {
        auto screens = r.host->screens().screens();
        EXPECT_EQ(screens.size(), 2u);
        // Ids 1 and 2 are given in screen order, so the first window made is the first screen's
        // and callers can index the result by screen.
        r.delegate.watchLoop().overlays().overlayFor(screens[0], 1);
        r.delegate.watchLoop().overlays().overlayFor(screens[1], 2);
        return r.host->recorder().state()["windows"];
    }
};

// The level is written out as digits, so the log's text is checked on its own and not against the
// constant the state is compared with.
std::string line(std::int64_t number, bool isPrivate) {
    return "overlay window " + std::to_string(number) +
           " private-layer=" + (isPrivate ? "true" : "false") + " level=2147483628";
}

TEST_F(OverlayWindows, GoIntoThePrivateSpaceWhenThereIsOne) {
    auto r = rigFor(true);
    auto windows = madeForBothScreens(*r);
    ASSERT_EQ(windows.size(), 2u);
    for (auto& window : windows) {
        EXPECT_EQ(window["private"], true);
        EXPECT_EQ(window["collectionBehavior"], 336);
        EXPECT_EQ(window["level"], sim::simShieldingWindowLevel);
        EXPECT_EQ(window["visible"], false);  // the watch loop orders it in
        // Every other setting made explicit, none left to the platform's defaults; not
        // deferred, so its number is there before it is first shown.
        for (auto [key, value] : {std::pair{"borderless", json(true)},
                                  {"backing", json("buffered")},
                                  {"deferred", json(false)},
                                  {"backgroundColor", json("clear")},
                                  {"opaque", json(false)},
                                  {"hasShadow", json(false)},
                                  {"animationBehavior", json("none")},
                                  {"releasedWhenClosed", json(false)},
                                  {"ignoresMouseEvents", json(true)},
                                  {"hidesOnDeactivate", json(false)}})
            EXPECT_EQ(window[key], value) << key;
        EXPECT_GT(window["number"].get<std::int64_t>(), 0);
    }
    EXPECT_EQ(windows[0]["frame"], json({0, 0, 1512, 982}));
    // World bounds count y down from the top of the first display, frames count up from its
    // bottom: 982 - (0 + 1080) = -98.
    EXPECT_EQ(windows[1]["frame"], json({1512, -98, 1920, 1080}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{line(windows[0]["number"], true),
                                                    line(windows[1]["number"], true)}));
}

TEST_F(OverlayWindows, JoinAllSpacesWithoutThePrivateSpace) {
    struct Case {
        const char* name;
        bool privateSpaces;
        bool plainWindow;
    };
    // Either reason is enough: in the second case the private functions are there, but the default
    // turns them down.
    const Case cases[] = {
        {"the framework missing", false, false},
        {"plainWindow set", true, true},
    };
    for (auto& c : cases) {
        // Without this the second case could read the lines the first one left.
        fs::remove(home() / "Desktop/korvel-report-2.txt");
        auto r = rigFor(c.privateSpaces);
        // Set after the rig is built but before the first overlay is asked for, which is early
        // enough to count.
        if (c.plainWindow) r->host->defaults().set("plainWindow", true);
        auto windows = madeForBothScreens(*r);
        ASSERT_EQ(windows.size(), 2u) << c.name;
        for (auto& window : windows) {
            EXPECT_EQ(window["private"], false) << c.name;
            // Differs from the 336 expected for a private window by its lowest bit alone.
            EXPECT_EQ(window["collectionBehavior"], 337) << c.name;
        }
        EXPECT_EQ(logLines(), (std::vector<std::string>{line(windows[0]["number"], false),
                                                        line(windows[1]["number"], false)}))
            << c.name;
    }
}

TEST_F(OverlayWindows, AreMadeOncePerDisplayWithAScreenSizedFlippedView) {
    auto r = rigFor(true);
    auto screens = r->host->screens().screens();
    auto& first = r->delegate.watchLoop().overlays().overlayFor(screens[1], 2);
    auto& again = r->delegate.watchLoop().overlays().overlayFor(
        screens[0], 2);  // the id decides, not the screen
    // Compares addresses: the second call must hand back the same pair, and pairs() must not have
    // grown.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(r->delegate.watchLoop().overlays().pairs().size(), 1u);
    ASSERT_TRUE(first.window && first.view);
    EXPECT_EQ(first.window->contentView(), first.view);
    // The origin is 0, 0 although the window sits at 1512, -98: the view's frame is relative to
    // its window.
    EXPECT_EQ(first.view->frame, (platform::Rect{0, 0, 1920, 1080}));
    EXPECT_TRUE(first.view->isFlipped());
    EXPECT_TRUE(first.view->pills().empty());
    EXPECT_FALSE(first.view->band());

    // The view keeps the window's size wherever the window goes.
    first.window->setFrame({1512, 1000, 1920, 48}, true);
    EXPECT_EQ(first.view->frame, (platform::Rect{0, 0, 1920, 48}));

    auto& other = r->delegate.watchLoop().overlays().overlayFor(screens[0], 1);
    EXPECT_NE(other.window->windowNumber(), first.window->windowNumber());
    EXPECT_EQ(r->host->recorder().state()["windows"].size(), 2u);
    // Three calls for overlays, two windows: the call that found an existing pair logs nothing.
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(OverlayWindows, TheHostsPictureShowsWhatTheViewDraws) {
    // rig() and not rigFor(), which drops the output folder: the picture is read back from there.
    auto r = rig(world(false));
    auto screens = r->host->screens().screens();
    auto& pair = r->delegate.watchLoop().overlays().overlayFor(screens[0], 1);
    // Moved to a strip along the top of the screen, as the watch loop does.
    pair.window->setFrame({0, 940, 1512, 42}, true);
    pair.view->setBand(platform::Rect{100, 1, 400, 40});
    pair.view->setPills({{{200, 21}, 200, 0, "Mail", "blue", true, false},
                         {{400, 21}, 200, 0, "Desktop 2", "grey", false, true}});
    pair.window->orderFrontRegardless();

    auto file = outDir() / ("window-" + std::to_string(pair.window->windowNumber()) + ".png");
    auto& drawing = r->host->drawing();
    auto image = drawing.loadImage(file.string());
    ASSERT_TRUE(image);
    // Rasterised at 1, one bitmap pixel for one of the image, so the points below are doubled by
    // hand.
    auto picture = drawing.rasterise(*image, 1);
    // The strip is 1512 by 42 points, drawn at two pixels to the point: 3024 by 84.
    EXPECT_EQ(picture->pixelsWide(), 3024);
    EXPECT_EQ(picture->pixelsHigh(), 84);
    // Two pixels to the point, from the strip's top-left corner.
    EXPECT_EQ(test::pixelAt(*picture, 2 * 110, 2 * 21), (test::Rgba{28, 28, 28, 255}));
    // 50 is left of the band, which starts at 100, so the window's clear background shows.
    EXPECT_EQ(test::pixelAt(*picture, 2 * 50, 2 * 21), (test::Rgba{0, 0, 0, 0}));
    // 18 points left of the pill's centre at 200: inside the fill, but clear of the text.
    EXPECT_EQ(test::pixelAt(*picture, 2 * 182, 2 * 21), test::bytes(menubar::tagColour("blue")));
    fs::create_directories(KORVEL_TEST_OUTPUT_DIR);
    fs::copy_file(file, fs::path(KORVEL_TEST_OUTPUT_DIR) / "overlay-window.png",
                  fs::copy_options::overwrite_existing);
}

}  // namespace
