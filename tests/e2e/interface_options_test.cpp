// The options that show the interface: the menu as text, label previews, and the pieces put on
// screen for three seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "korvel_run.h"
#include "unit/sim/drawing_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// One display on the slim-bar path, permission granted, with desktops U1 to U`count`, U1 shown.
json desktops(int count) {
    json spaces = json::array();
    for (int i = 1; i <= count; ++i)
        spaces.push_back({{"uuid", "U" + std::to_string(i)}, {"type", 0}});
    return {{"os", {{"major", 27}, {"minor", 0}, {"patch", 0}}},
            {"accessibilityTrusted", true},
            {"managedDisplaySpaces",
             {{{"Display Identifier", "Main"},
               {"Current Space", {{"uuid", "U1"}}},
               {"Spaces", spaces}}}}};
}

// A space's submenu, each line after `indent`, the colour `checked` marked.
Lines submenu(const std::string& checked, const std::string& indent = "") {
    // A line starts with a check mark and a space or with two spaces, so the titles line up. The
    // comparison is by content, since `checked` is a std::string.
    Lines lines{indent + "  Rename\u2026", indent + "---", indent + "  Color"};
    for (auto* colour :
         {"Gray", "Red", "Orange", "Gold", "Green", "Teal", "Blue", "Purple", "Pink"})
        lines.push_back(indent + (colour == checked ? "\u2713 " : "  ") + colour);
    return lines;
}

// Every line ends in a newline, the last one included, because the result is compared with the
// whole output.
std::string text(std::initializer_list<Lines> parts) {
    std::string all;
    for (auto& part : parts)
        for (auto& line : part) all += line + "\n";
    return all;
}

// Each desktop has only one of the two settings. U1 has a name but no colour, so Gray is checked;
// U2 has a colour but no name, so its line ends after the number, without a colon.
TEST(InterfaceOptions, MenuPrintsEveryItemWithItsSubmenuIndentedBelowIt) {
    e2e::KorvelRun korvel;
    korvel.setWorld(desktops(2));
    e2e::writeFile(korvel.namesFile(), R"({"U1": "Work"})");
    e2e::writeFile(korvel.coloursFile(), R"({"U2": "blue"})");

    auto result = korvel.run({"--menu"});

    const std::string indent(8, ' ');
    EXPECT_EQ(result.output,
              text({{"  Rename this desktop\u2026", "---", "  Choose a desktop to rename or color",
                     "\u2713 Desktop 1:  Work"},
                    submenu("Gray", indent),
                    {"  Desktop 2"},
                    submenu("Blue", indent),
                    {"---", "\u2713 Show name in menu bar", "  Open at login", "---",
                     "  Quit Quorvane Lisket"}}));
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
}

// A name cannot forge a line of the menu: control characters are written as --list writes them.
TEST(InterfaceOptions, MenuWritesControlCharactersInNamesAsEscapes) {
    e2e::KorvelRun korvel;
    korvel.setWorld(desktops(2));
    // dump() escapes the control characters, so the file is valid JSON and the program reads back
    // a name with a real newline or tab in it.
    e2e::writeFile(korvel.namesFile(),
                   json{{"U1", "Work\n\u2713 Desktop 9:  Fake"}, {"U2", "Deep\tWork"}}.dump());

    auto result = korvel.run({"--menu"});

    const std::string indent(8, ' ');
    // The doubled backslash stands for two printed characters, a backslash and a letter. The
    // forged entry therefore stays on Desktop 1's line, while its check mark, no control
    // character, is printed as it is.
    EXPECT_EQ(result.output,
              text({{"  Rename this desktop\u2026", "---", "  Choose a desktop to rename or color",
                     "\u2713 Desktop 1:  Work\\n\u2713 Desktop 9:  Fake"},
                    submenu("Gray", indent),
                    {"  Desktop 2:  Deep\\tWork"},
                    submenu("Gray", indent),
                    {"---", "\u2713 Show name in menu bar", "  Open at login", "---",
                     "  Quit Quorvane Lisket"}}));
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
}

// Previews drawn by the program and pictures made for it, through the host's own drawing.
class Preview : public test::DrawingTest {
protected:
    // The folder has to exist before a preview is written: the program does not create a missing
    // one, as the failed write below checks.
    Preview() { fs::create_directories(folder()); }

    fs::path folder() const { return korvel.home() / "pictures"; }
    fs::path out() const { return folder() / "preview.png"; }

    // A picture of one colour, `size` points and as many pixels.
    fs::path picture(platform::Size size, platform::Colour colour) {
        // With one pixel to the point, a size of 400 by 100 gives a file of 400 by 100 pixels,
        // which the preview then shows at 800 by 200.
        auto bitmap =
            drawing().makeBitmap(static_cast<int>(size.width), static_cast<int>(size.height), size);
        bitmap->render([&](platform::GraphicsContext& context) {
            context.fill(
                platform::Path::polygon(
                    {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}),
                colour);
        });
        // Every call writes the same file, so a test has one picture at a time and a later call
        // replaces the earlier one.
        auto path = folder() / "picture.png";
        e2e::writeFile(path, *bitmap->pngData());
        return path;
    }

    // The pixels of the preview, one to each pixel of the file.
    std::unique_ptr<platform::Bitmap> preview() {
        auto image = drawing().loadImage(out().string());
        // Null when the file is missing or cannot be loaded, so tests assert the result before
        // they read pixels.
        if (!image) return nullptr;
        return drawing().rasterise(*image, 1);
    }
    // The pixel under a point of the preview, two pixels to the point.
    static test::Rgba at(const platform::Bitmap& preview, double x, double y) {
        // Point (200, 36) is read from pixel (400, 72).
        return test::bytes(preview.pixel(static_cast<int>(2 * x), static_cast<int>(2 * y)));
    }

    // A member is constructed before the constructor's body runs, so folder() can already use the
    // home there.
    e2e::KorvelRun korvel;
};

// Whole bytes, so the colour comes back exactly.
constexpr platform::Colour green{0.2, 0.6, 0.4, 1};
// 0.2, 0.6 and 0.4 of 255 are exactly 51, 153 and 102.
const test::Rgba greenBytes = test::bytes(green);
const test::Rgba bandBytes{28, 28, 28, 255};
const test::Rgba redBytes{201, 48, 44, 255};
const test::Rgba transparent{0, 0, 0, 0};

// Samples one pixel in each layer: the picture above and beside the band, the empty part below the
// picture, the band itself and the middle pill. Only U2 has a colour, so red can come from the
// middle pill alone.
TEST_F(Preview, DrawsTheLabelsOverThePictureAtTwoPixelsToThePoint) {
    korvel.setWorld(desktops(3));
    e2e::writeFile(korvel.namesFile(), R"({"U2": "Mail"})");
    e2e::writeFile(korvel.coloursFile(), R"({"U2": "red"})");
    // Shorter than the bar, so the picture leaves the bottom transparent.
    auto background = picture({400, 100}, green);

    // Equal texts, so the middle space's pill sits in the middle of the picture.
    auto result = korvel.run({"--preview", background.string(), out().string(), "A|A|A"});
    ASSERT_EQ(result.exitStatus, 0) << result.output << result.errors;
    EXPECT_EQ(result.output, "");

    auto pixels = preview();
    ASSERT_TRUE(pixels);
    keep(*pixels, "preview-three-desktops");
    // 400 points make 800 pixels across. The 260 rows are 130 points, 30 more than the picture
    // covers.
    EXPECT_EQ(pixels->pixelsWide(), 800);
    EXPECT_EQ(pixels->pixelsHigh(), 260);
    // Points: the capsule band is 40 high around the line 53 below the top, the pills 20 high.
    EXPECT_EQ(at(*pixels, 5, 5), greenBytes);
    // At the height of the band but left of it, which shows that the band does not reach the edge
    // of the picture.
    EXPECT_EQ(at(*pixels, 5, 53), greenBytes);
    EXPECT_EQ(at(*pixels, 5, 120), transparent);
    // The band spans 33 to 73 and the pills 43 to 63. So 36 lies in the band above the pill, and
    // 45 just inside the pill.
    EXPECT_TRUE(test::nearly(at(*pixels, 200, 36), bandBytes)) << at(*pixels, 200, 36);
    EXPECT_TRUE(test::nearly(at(*pixels, 200, 45), redBytes)) << at(*pixels, 200, 45);
}

// Scaling a picture up can blend its outermost pixels with the transparency around it, so each
// border pixel is compared exactly, without a tolerance.
TEST_F(Preview, ThePictureIsOpaqueUpToItsEdges) {
    korvel.setWorld(desktops(1));
    auto background = picture({200, 20}, green);

    auto result = korvel.run({"--preview", background.string(), out().string(), "A"});
    ASSERT_EQ(result.exitStatus, 0) << result.output << result.errors;

    auto pixels = preview();
    ASSERT_TRUE(pixels);
    // In pixels the picture covers the top 40 rows of all 400 columns, well above the labels.
    const int right = 399, bottom = 39;
    auto expectGreen = [&](int x, int y) {
        EXPECT_EQ(test::bytes(pixels->pixel(x, y)), greenBytes) << x << "," << y;
    };
    // Walks the top and bottom rows here and the left and right columns below.
    for (int x = 0; x <= right; ++x) {
        expectGreen(x, 0);
        expectGreen(x, bottom);
    }
    for (int y = 0; y <= bottom; ++y) {
        expectGreen(0, y);
        expectGreen(right, y);
    }
    // Point 20 is pixel row 40, the first one under the picture, so the picture does not spill
    // over its edge either.
    EXPECT_EQ(at(*pixels, 0, 20), transparent);
}

// The fixture's 200 pixels count as 200 points and so give 400 pixels in the preview. JPEG
// compression is lossy, so the colour is compared with a tolerance.
TEST_F(Preview, ReadsAJpegPictureAsWideAsItsPixels) {
    korvel.setWorld(desktops(1));
    auto jpeg = fs::path(KORVEL_SOURCE_DIR) / "tests/e2e/fixtures/blue-200x60.jpg";

    auto result = korvel.run({"--preview", jpeg.string(), out().string(), "A"});
    ASSERT_EQ(result.exitStatus, 0) << result.output << result.errors;

    auto pixels = preview();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->pixelsWide(), 400);
    EXPECT_EQ(pixels->pixelsHigh(), 260);
    EXPECT_TRUE(test::nearly(at(*pixels, 5, 5), {42, 106, 176, 255}, 3)) << at(*pixels, 5, 5);
}

// What lies at the background path when the program runs: a picture, a file of plain text or
// nothing.
enum class Background { picture, textFile, missing };

// `output` also decides the rest of the expectation: empty means status 0 and a written preview,
// anything else status 1 and no preview file.
struct PreviewCase {
    const char* what;
    int desktops;
    Background background;
    std::string labels;
    std::string output;
};

// Too wide a label gives this same message, although the count is right.
const std::string layoutFailed = "layout failed: label count must match desktops\n";

// The number of labels is the number of bars plus one: "A||C" has two bars and gives three labels,
// "|" gives two, and an empty text gives one.
TEST_F(Preview, LabelsMustMatchTheSpacesAndFitAndThePictureMustLoad) {
    const PreviewCase cases[] = {
        {"one label per space", 4, Background::picture, "A|B|C|D", ""},
        {"two bars in a row give an empty label", 3, Background::picture, "A||C", ""},
        {"a lone bar gives two empty labels", 2, Background::picture, "|", ""},
        {"an empty text is one empty label", 1, Background::picture, "", ""},
        {"three labels for four spaces", 4, Background::picture, "A|B|C", layoutFailed},
        {"an empty text for two spaces", 2, Background::picture, "", layoutFailed},
        {"too wide for the picture", 1, Background::picture, std::string(60, 'W'), layoutFailed},
        {"no displays", 0, Background::picture, "A", "cannot read\n"},
        {"not a picture", 1, Background::textFile, "A", "cannot read\n"},
        {"no such file", 1, Background::missing, "A", "cannot read\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero desktops stands for a world without displays, not for a display with an empty list
        // of spaces.
        korvel.setWorld(c.desktops ? desktops(c.desktops) : json::object());
        // A preview left by the case before would make the check for the file meaningless.
        fs::remove(out());
        // Every case starts from a fresh picture, because an earlier one may have overwritten or
        // removed it.
        auto background = picture({400, 100}, green);
        if (c.background == Background::textFile) e2e::writeFile(background, "not a picture");
        if (c.background == Background::missing) fs::remove(background);

        auto result = korvel.run({"--preview", background.string(), out().string(), c.labels});

        EXPECT_EQ(result.output, c.output) << result.errors;
        EXPECT_EQ(result.exitStatus, c.output.empty() ? 0 : 1);
        EXPECT_EQ(fs::exists(out()), c.output.empty());
    }
}

// Two ways for the write to fail: the target's folder does not exist, or a folder already has the
// target's name.
TEST_F(Preview, AFailedWriteIsReportedAndLeavesNothingBehind) {
    korvel.setWorld(desktops(1));
    auto background = picture({400, 100}, green);
    fs::create_directories(folder() / "taken.png");
    const fs::path targets[] = {folder() / "missing/preview.png", folder() / "taken.png"};
    for (auto& target : targets) {
        SCOPED_TRACE(target);
        auto result = korvel.run({"--preview", background.string(), target.string(), "A"});

        EXPECT_TRUE(result.output.starts_with("could not write: ")) << result.output;
        // Longer than the prefix and the newline together, so some reason stands between them.
        EXPECT_GT(result.output.size(), std::string("could not write: \n").size());
        // The first newline is also the last character.
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << "one line";
        EXPECT_EQ(result.exitStatus, 1);
        // The missing folder must not be created on the way to the failure.
        EXPECT_FALSE(fs::exists(folder() / "missing"));
        EXPECT_TRUE(fs::is_empty(folder() / "taken.png"));
        // The picture and the folder in the way, nothing half written beside them.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 2);
    }
}

// How long a run took, and what it did.
struct TimedRun {
    e2e::ProcessResult result;
    std::chrono::duration<double> took;
};

// run() returns when the process has ended, so the time includes starting the program as well as
// the three seconds on screen.
TimedRun timedRun(const e2e::KorvelRun& korvel, const std::string& option) {
    auto start = std::chrono::steady_clock::now();
    auto result = korvel.run({option});
    return {result, std::chrono::steady_clock::now() - start};
}

// Shown for three seconds, then taken away; a slow machine may add some time to start with.
void expectShownForThreeSeconds(const TimedRun& run) {
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_EQ(run.result.output, "");
    // An option that returned at once would fail here, and one that waited for an answer would
    // fail the upper bound.
    EXPECT_GE(run.took.count(), 2.9);
    EXPECT_LT(run.took.count(), 12);
}

TEST(InterfaceOptions, ShowPermissionShowsTheExplanationForThreeSeconds) {
    e2e::KorvelRun korvel;
    korvel.setWorld(desktops(1));

    expectShownForThreeSeconds(timedRun(korvel, "--show-permission"));

    auto alerts = korvel.events("alert");
    // Asserted, not expected, because the next lines index the first event.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["message"], "One step to finish");
    EXPECT_EQ(alerts[0]["buttons"], json({"Open System Settings", "Later"}));
    // Taking the alert away must not count as pressing its first button, which would open the
    // settings.
    EXPECT_TRUE(korvel.events("openURL").empty()) << "nobody answered";
}

// Teal is set for U1 only, so the check mark also tells that the submenu belongs to the first
// space and not to U2.
TEST(InterfaceOptions, ShowColourMenuPopsUpTheFirstSpacesSubmenuForThreeSeconds) {
    e2e::KorvelRun korvel;
    korvel.setWorld(desktops(2));
    e2e::writeFile(korvel.coloursFile(), R"({"U1": "teal"})");

    expectShownForThreeSeconds(timedRun(korvel, "--show-colour-menu"));

    auto menus = korvel.events("popUpMenu");
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]["point"], json({500, 760}));
    // No indent here: the submenu pops up by itself, not below a desktop's line as in --menu.
    EXPECT_EQ(menus[0]["lines"], json(submenu("Teal")));
}

// Both spaces have names, so the title and the prefilled field show that the dialog is for the
// first one.
TEST(InterfaceOptions, ShowRenameShowsTheFirstSpacesDialogForThreeSeconds) {
    e2e::KorvelRun korvel;
    korvel.setWorld(desktops(2));
    e2e::writeFile(korvel.namesFile(), R"({"U1": "Work", "U2": "Mail"})");

    expectShownForThreeSeconds(timedRun(korvel, "--show-rename"));

    auto panels = korvel.events("panel");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]["texts"][0], "Name for Desktop 1");
    EXPECT_EQ(panels[0]["field"], "Work");
    // The whole file is compared, so a change to either name fails, and so does a file that cannot
    // be read.
    EXPECT_EQ(e2e::readJSON(korvel.namesFile()), (json{{"U1", "Work"}, {"U2", "Mail"}}))
        << "an aborted dialog saves nothing";
}

// No world is set here, so there is no first space to show anything for.
TEST(InterfaceOptions, ShowOptionsWithoutSpacesEndAtOnceWithStatusOne) {
    e2e::KorvelRun korvel;
    for (auto* option : {"--show-colour-menu", "--show-rename"}) {
        SCOPED_TRACE(option);
        auto run = timedRun(korvel, option);
        EXPECT_EQ(run.result.output, "");
        EXPECT_EQ(run.result.exitStatus, 1);
        // Less than the three seconds a shown piece stays, so a run that waited anyway would fail.
        EXPECT_LT(run.took.count(), 2.5);
    }
    // Both runs share one KorvelRun, so these checks after the loop cover the two options
    // together.
    EXPECT_TRUE(korvel.events("popUpMenu").empty());
    EXPECT_TRUE(korvel.events("panel").empty());
}

}  // namespace
