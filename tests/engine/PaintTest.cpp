/*
 * Checks painted pixels, mostly by producing the same picture in two ways and comparing. A screen
 * that repaints only what changed is held against a fresh one, a large glow against a small one,
 * and pictures rendered in strips against a single rendering by Qt. Other tests read single pixels
 * whose colour can be worked out by hand, feed damaged files to the decoder, and go through all
 * the art. Each test makes a player before it paints, draws or decodes.
 */
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Bitmap.h"
#include "engine/Picture.h"
#include "players/Player.h"

namespace {

using namespace engine;

// Made during static initialisation, when no player exists yet, and shared by several tests.
const Art egg = art("props/ingredients/egg");

// Drops the top byte, so results compare directly with plain colours such as 0x336699. The
// coordinates are not checked against the screen's size.
std::uint32_t pixelAt(const Screen& screen, int x, int y) {
    return screen.pixels()[y * screen.width() + x] & 0xFFFFFF;
}

/// In how many of their colour channels two pixels differ by more than the tolerance.
int channelsApart(std::uint32_t a, std::uint32_t b, int tolerance) {
    int count = 0;
    // The channels become signed before the subtraction, so a negative difference does not wrap.
    // With a tolerance of 24, 0x102030 and 0x102050 differ in one channel: 0x50 - 0x30 is 32.
    for (const int shift : {0, 8, 16})
        count += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance;
    return count;
}

/// Smoothing may round differently at the edge of a repainted part.
int visibleDifferences(const Screen& a, const Screen& b) {
    // Counts channels, not pixels, so one pixel can add up to three. Both screens must have the
    // same size, as a's is used for both.
    int count = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) count += channelsApart(a.pixels()[i], b.pixels()[i], 24);
    return count;
}

TEST(Painting, RepaintingWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    players::Player game;
    Timeline t;
    t.add(sheet(stageRect, 0x336699));
    for (const char* name : {"a", "b", "c"})
        t.add(name, group({egg})).at(300 + 30 * (*name - 'a'), 300).scale(2);
    t.add("text", textField(300, 60, {.size = 40}, "Cake")).at(280, 280);
    Clip& clip = game.stage().emplace<Clip>(t);
    Node& a = clip.child("a");

    // The changes run in this order on one scene and build on each other: the crop is there to be
    // undone, and the glow is still on when something inside it moves. Removing a has to come
    // last, because the other entries hold a reference to it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move",
         [&] {
             a.setPosition({340, 320});
         }},
        {"raise", [&] { a.raise(); }},
        {"lower", [&] { clip.child("c").setDepth(1); }},
        {"turn", [&] { a.setRotation(40); }},
        // Drawn turned in the fresh screen, posed once and kept in this one.
        {"move while turned",
         [&] {
             a.setPosition({350, 330});
         }},
        {"fade", [&] { a.setAlpha(0.5); }},
        {"crop",
         [&] {
             a.crop = Rect{-20, -20, 30, 60};
         }},
        {"uncrop", [&] { a.crop.reset(); }},
        {"glow",
         [&] {
             a.glow = Glow{0xFFFF00, 12, 3};
         }},
        {"change inside a glow", [&] { a.children()[0]->setX(10); }},
        {"tint", [&] { clip.child("b").colorTransform.green = 0.2; }},
        {"mask", [&] { clip.child("c").mask = art("props/fruit/cherry"); }},
        {"write", [&] { clip.child<TextField>("text").setText("Pie"); }},
        {"hide", [&] { clip.child("b").visible = false; }},
        {"remove", [&] { a.remove(); }},
    };
    Screen screen(960, 540);
    // Fills the screen once, so that each later paint has only the change to repaint.
    screen.paint(game.stage());
    for (const auto& [name, change] : changes) {
        change();
        const auto repainted = screen.paint(game.stage());
        ASSERT_FALSE(repainted.empty()) << name;
        // Less than half the screen's width. Repainting everything would give the right pixels
        // too, but fail here.
        EXPECT_LT(repainted[0].width, 480) << name;
        Screen fresh(960, 540);
        fresh.paint(game.stage());
        EXPECT_EQ(visibleDifferences(screen, fresh), 0) << name;
        // With nothing changed since the last paint, no part may be reported as repainted.
        EXPECT_TRUE(screen.paint(game.stage()).empty()) << name;
    }
}

TEST(Painting, ACopyTakesThePartsAndLeavesTheRestOfItsTarget) {
    players::Player game;
    Timeline t;
    t.add(sheet(stageRect, 0x336699));
    t.add(group({egg})).at(500, 400).scale(3);
    game.stage().emplace<Clip>(t);
    Screen screen(960, 540);
    screen.paint(game.stage());

    // Rows wider than the screen's; the bottom half is large enough to be shared among threads, and the last
    // part reaches past the right edge.
    constexpr int rowLength = 1000;
    // A marker that shows which target pixels were written. Whole 32-bit values are compared
    // below, including the top byte.
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> target(rowLength * 540, untouched);
    // The last part runs from x = 900 to 1100, beyond both the screen's 960 columns and the
    // target's 1000. Only columns 900 to 959 may be copied; writing further would spill into the
    // gap and then the next row.
    const PixelRect parts[] = {{5, 5, 20, 10}, {0, 270, 960, 270}, {900, 0, 200, 50}};
    screen.copyTo(target.data(), rowLength, parts);

    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < rowLength; ++x) {
            const bool inAPart = std::ranges::any_of(parts, [&](const PixelRect& r) {
                return x >= r.x && x < std::min(r.x + r.width, 960) && y >= r.y && y < r.y + r.height;
            });
            // The same pixel has a different index on each side: rows are 960 long in the screen
            // and 1000 in the target.
            const std::uint32_t wanted = inAPart ? screen.pixels()[y * 960 + x] : untouched;
            ASSERT_EQ(target[y * rowLength + x], wanted) << x << ", " << y;
        }
    }
}

TEST(Painting, EffectsChangeThePixelsTheyShould) {
    players::Player game;
    Timeline t;
    t.add(sheet(stageRect, 0x000000));
    t.add(sheet({0, 0, 100, 100}, 0xFFFFFF)).crop({0, 0, 50, 100});
    // White times {1, 0.5, 0} gives 0xFF8000, as half of 255 is 127.5 and rounds up to 0x80.
    t.add(sheet({200, 0, 100, 100}, 0xFFFFFF)).setUp([](Node& n) { n.colorTransform = {1, 0.5, 0}; });
    // The square ends at x = 500, so the pixel read at x = 502 can be red only through the glow.
    t.add(sheet({400, 0, 100, 100}, 0xFFFFFF)).setUp([](Node& n) { n.glow = Glow{0xFF0000, 20, 4}; });
    // The white sheet reaches well beyond the egg on every side, so the mask alone decides what
    // shows: white in the egg's middle, and the black floor just inside the corner of its box,
    // where the egg has no paint.
    t.add(sheet({-200, -200, 400, 400}, 0xFFFFFF)).at(800, 400).mask(egg);
    // Lies over everything else and must leave no trace; otherwise the pixels read below would
    // change.
    t.add(zone(stageRect));
    game.stage().emplace<Clip>(t);

    const Screen& screen = game.paint();
    EXPECT_EQ(pixelAt(screen, 40, 50), 0xFFFFFF);
    EXPECT_EQ(pixelAt(screen, 60, 50), 0x000000);
    EXPECT_EQ(pixelAt(screen, 250, 50), 0xFF8000);
    EXPECT_EQ(pixelAt(screen, 502, 50), 0xFF0000);
    EXPECT_EQ(pixelAt(screen, 800, 400), 0xFFFFFF);
    EXPECT_EQ(pixelAt(screen, 802 + int(egg.box().x), 402 + int(egg.box().y)), 0x000000);
}

TEST(Painting, AGlowIsTheSameAroundALargeGroupAsAroundASmallOne) {
    // A large group's glow is worked out in bands, side by side.
    players::Player game;
    Timeline t;
    t.add(sheet(stageRect, 0x000000));
    const auto glowing = [](Node& node) { node.glow = Glow{0xFF0000, 20, 4}; };
    const Symbol square = sheet({0, 0, 40, 40}, 0xFFFFFF);
    t.add(group({square})).at(100, 100).setUp(glowing);
    // The two extra squares stretch the group to 600 by 600, but stay far from its first square.
    // That one sits 400 to the right of the small group's, so the area around each, 40 units on
    // every side, must match pixel for pixel at x and x + 400.
    t.add(group({square, sheet({560, 0, 40, 40}, 0xFFFFFF), sheet({0, 560, 40, 40}, 0xFFFFFF)}))
        .at(500, 100)
        .setUp(glowing);
    game.stage().emplace<Clip>(t);
    const Screen& screen = game.paint();
    for (int y = 60; y < 180; ++y) {
        for (int x = 60; x < 180; ++x)
            ASSERT_EQ(pixelAt(screen, x, y), pixelAt(screen, x + 400, y)) << x << ", " << y;
    }
}

TEST(Bitmaps, TheDifferenceOfTwoSolidShapesShowsWhereTheyOverlap) {
    players::Player game;
    const auto left = sheet({0, 0, 30, 20}, 0x123456, 1).create();
    Timeline unseen;
    // Hidden, yet it still has to be drawn below, where solid is set.
    unseen.add(zone({20, 10, 30, 20})).hidden();
    Bitmap bitmap(60, 40, 0x000000);
    // The offsets push any colour to an extreme: this shape becomes pure red, the next one white.
    // White minus red is 0x00FFFF, a colour found only where both lie; red alone stays red, and
    // white over black stays white. The overlap runs from x 20 to 30 and y 10 to 20.
    bitmap.draw(*left, {.colorTransform = {1, 1, 1, 255, -255, -255}, .solid = true});
    bitmap.draw(Clip(unseen),
                {.colorTransform = {1, 1, 1, 255, 255, 255}, .blend = Blend::Difference, .solid = true});
    EXPECT_EQ(bitmap.boundsOf(0xFF00FFFF), (Rect{20, 10, 10, 10}));
}

TEST(Bitmaps, OnlyWholePngAndJpegFilesOfSaneSizeDecodeAndDamageGoesToTheLog) {
    players::Player game;
    const Bitmap red(8, 6, 0xFF0000);
    EXPECT_EQ(Bitmap::decode(red.toPng()).value().pixel(3, 3), 0xFFFF0000);
    EXPECT_EQ(Bitmap::decode(red.toJpeg(100)).value().height(), 6);

    std::string flipped = red.toPng();
    // The four letters of the chunk's name and the two bytes of the zlib header come first, so
    // this damages the compressed data itself.
    flipped[flipped.find("IDAT") + 6] ^= 0x55;
    // By default libpng prints its errors to stderr. Here they have to end up in the game's log
    // instead.
    testing::internal::CaptureStderr();
    // In order: nothing at all, a PNG cut off shortly after its header chunk, the damaged one, a
    // file of another kind, and a sound PNG that is too wide. Only the second and third should
    // bring a complaint from libpng.
    for (const std::string& bad :
         {std::string(), red.toPng().substr(0, 40), flipped, std::string(*asset("art/" + egg.path + ".svg")),
          Bitmap(5000, 1, 0).toPng()}) {
        EXPECT_FALSE(Bitmap::decode(bad));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto complaints =
        std::ranges::count_if(game.happenings(), [](const headless::Happening& happening) {
            return happening.kind == "log" && happening.what.starts_with("libpng error: ");
        });
    EXPECT_EQ(complaints, 2) << "one for each damaged file";
}

// Large pictures are rendered in strips side by side. Where one strip meets the next, nothing may show.
TEST(Pictures, ThoseRenderedInStripsLookAsIfRenderedWhole) {
    constexpr int scale = 2;
    for (const char* name : {"stepgame/tower/filling", "stepgame/curtain", "recipes/plates/lace"}) {
        players::Player game;
        const Art picture = art(name);
        const Rect box = picture.box();
        Timeline t;
        // Moves the corner of the picture's box to (0, 0), so that a pixel has the same
        // coordinates on the screen and in Qt's rendering.
        t.add(picture).at(-box.x, -box.y);
        game.stage().emplace<Clip>(t);
        Screen screen(scale * stageWidth, scale * stageHeight);
        screen.paint(game.stage());

        // Covers the picture's box only, at the screen's scale. The loops below read the screen at
        // every one of these pixels, so any picture added to the list has to fit on the stage.
        QImage whole(scale * box.width, scale * box.height, QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        const std::string_view file = *asset("art/" + std::string(name) + ".svg");
        QSvgRenderer renderer(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
        renderer.render(&painter, whole.rect());
        // Blending onto white at once or later rounds differently.
        int differences = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                differences += channelsApart(pixelAt(screen, x, y), whole.pixel(x, y), 2);
        }
        EXPECT_EQ(differences, 0) << name;
    }
}

TEST(Pictures, EveryOneDrawsSomethingAndAvoidsWhatTheRendererGetsWrong) {
    players::Player game;
    for (const std::string& file : assetsIn("art")) {
        // Cuts "art/" from the front and ".svg" from the end, four characters each:
        // "art/flags/x.svg" has 15, and the 7 from index 4 on are "flags/x".
        const Picture picture(art(file.substr(4, file.size() - 8)));
        const Rect box = picture.extent();
        ASSERT_FALSE(box.empty()) << file;
        // Moves the corner to the origin first and scales afterwards; the other way round the
        // shift would be scaled wrongly. Each side is stretched to 48 on its own, so proportions
        // are lost, which does not matter here. The assertion above comes first because of the
        // division.
        const Matrix fit =
            Matrix{1, 0, 0, 1, -box.x, -box.y}.then(Matrix::scaling(48 / box.width, 48 / box.height));
        Bitmap bitmap(48, 48, 0x123456);
        bitmap.draw(picture, {.matrix = fit});
        // Compares with an untouched bitmap, so a single changed pixel is enough.
        EXPECT_TRUE(bitmap.toPng() != Bitmap(48, 48, 0x123456).toPng()) << file;

        // Flags must draw something too, but their source is exempt from the checks below.
        if (file.starts_with("art/flags/")) continue;
        const std::string_view svg = *asset(file);
        QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
        // Qt can lose the step of a dashed line in a strip of its picture, so dashes are drawn as short
        // lines.
        for (const char* unsupported :
             {"clip-path", "<mask", "<filter", "rgba(", "<text", "<image", "stroke-dasharray"}) {
            EXPECT_EQ(svg.find(unsupported), std::string_view::npos) << file << " uses " << unsupported;
        }
    }
}

}  // namespace
