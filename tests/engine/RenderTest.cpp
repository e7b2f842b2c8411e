// What reaches the screen, checked on real pixels.
#include <GLES2/gl2.h>

#include "engine/controls/Button.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DigitLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTarget.h"
#include "engine/platform/Files.h"
#include "engine/render/Pictures.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Opaque black is also what the screen shows where nothing is drawn, so the tests expect it for
// empty places.
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// Allows 2 steps per channel, because blending rounds: half of 255 may come out as 127 or 128.
MATCHER_P(IsAbout, expected, testing::PrintToString(expected)) {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 &&
           std::abs(arg.b - expected.b) <= 2 && std::abs(arg.a - expected.a) <= 2;
}

/// Red and green above, blue and white below.
Image quarters() {
    Image image(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            image.at(x, y) = y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white);
    }
    return image;
}

Ref<SpriteFrame> frameOf(Image image) {
    return make<SpriteFrame>(make<Texture>(std::move(image)));
}

class RenderTest : public EngineTest {
protected:
    RenderTest() { setScreen({100, 100}); }

    /// With its bottom left corner at the point.
    template <class T>
    T* place(const Ref<T>& node, Point at = {}) {
        // A zero anchor makes the position mean the bottom left corner, so the points a test reads
        // can be worked out directly from the node's place and size.
        node->setAnchor({});
        node->setPosition(at);
        return show(node);
    }

    /// Draws a frame; the points are pixels from the bottom left.
    std::vector<Pixel> pixelsAt(std::initializer_list<Point> points) {
        const Image image = screenshot();
        std::vector<Pixel> pixels;
        // Images count rows from the top and the points count from the bottom: on a 100 pixel high
        // screen, y 5 reads row 94.
        for (Point point : points) pixels.push_back(image.at(int(point.x), image.height - 1 - int(point.y)));
        return pixels;
    }

    /// Of a 40x40 node at the origin, in reading order.
    std::vector<Pixel> shownQuarters() { return pixelsAt({{8, 28}, {32, 28}, {8, 12}, {32, 12}}); }
};

TEST_F(RenderTest, SpritesAreUprightAndCanBeFlippedTintedCutAndFitted) {
    // The bytes are PNG in spite of the name, so the format has to be told from the content and
    // not from the extension.
    writeFile("quarters.jpg", quarters().encodePng());
    Sprite* sprite = place(Sprite::create("quarters.jpg"));
    EXPECT_THAT(shownQuarters(), ElementsAre(red, green, blue, white));

    // Turned both ways, the quarters read white, blue, green, red. The tint multiplies each
    // channel, so green keeps white and green as green and turns blue and red black.
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    sprite->setColor(colors::green);
    EXPECT_THAT(shownQuarters(), ElementsAre(green, black, green, black));

    sprite->setColor(colors::white);
    // The rectangle counts from the picture's top left, so it picks the blue quarter. The sprite
    // shrinks to 20x20 with it, and only the lower left point is still covered.
    sprite->setTextureRect({{0, 20}, {20, 20}});
    EXPECT_THAT(shownQuarters(), ElementsAre(black, black, blue, black));

    // The 20x20 cut is scaled by 2, the most that fits a height of 40, and centred in the width of
    // 80. It therefore covers x 20 to 60, and 15 and 65 stay black.
    sprite->setFitBox({80, 40});
    EXPECT_THAT(pixelsAt({{15, 20}, {25, 35}, {55, 5}, {65, 20}}), ElementsAre(black, blue, blue, black));
}

TEST_F(RenderTest, OpacityMixesAndAdditiveAdds) {
    show(make<ColorLayer>(colors::red));
    // An opacity of 128 leaves 127/255 of the red below and adds 128 of green. The next sprite
    // reaches the same mix through the alpha of its own pixels, and the additive one keeps the red
    // whole, which gives yellow.
    place(make<Sprite>(frameOf(Image(10, 10, green))))->setOpacity(128);
    place(make<Sprite>(frameOf(Image(10, 10, {0, 0, 255, 128}))), {20, 0});
    place(make<Sprite>(frameOf(Image(10, 10, green))), {40, 0})->setBlend(Blend::additive);
    EXPECT_THAT(pixelsAt({{5, 5}, {25, 5}, {45, 5}}),
                ElementsAre(IsAbout(Pixel{127, 128, 0, 255}), IsAbout(Pixel{127, 0, 128, 255}),
                            Pixel{255, 255, 0, 255}));
    // Opacity, alpha and additive blending must all fit in one batch, so changing between these
    // blends may not split it.
    EXPECT_EQ(renderer().drawCallCount(), 1);
}

TEST_F(RenderTest, ClipsNestAndNothingSpillsOntoTheBars) {
    // The 100x100 screen is scaled by 2 to fit the height of 200 and centred in the width of 300,
    // which leaves bars 50 pixels wide at both sides. A world x of 25 is thus pixel 50 + 25 * 2 =
    // 100.
    director().setSurfaceSize({300, 200});
    // Reaches far beyond the screen on every side, so it would colour the bars if drawing were not
    // cut at the screen's edge.
    place(make<ColorLayer>(colors::red, 255, Size{500, 500}), {-200, -200});
    Node* outer = place(make<ColorLayer>(colors::green, 255, Size{50, 50}));
    Node* inner = outer->addChild(make<ColorLayer>(colors::black, 0, Size{50, 50}));
    inner->setPosition({25, 25});
    // Shifted back over the origin, the white layer would cover the outer node as well. The two
    // clips leave only their overlap, world x 25 to 50, which is pixels 100 to 149.
    inner->addChild(make<ColorLayer>(colors::white))->setPosition({-25, -25});
    outer->setClipsChildren(true);
    inner->setClipsChildren(true);
    EXPECT_THAT(pixelsAt({{49, 75}, {99, 75}, {100, 75}, {149, 75}, {150, 75}, {250, 75}}),
                ElementsAre(black, green, white, white, red, black));
}

TEST_F(RenderTest, BatchesSplitOnlyWhenTexturesOrQuadsRunOut) {
    // Each sprite has a texture of its own and carries its index in the red channel, so a sprite
    // drawn with a neighbour's texture shows up as a wrong number.
    for (int i = 0; i < 9; ++i) {
        place(make<Sprite>(frameOf(Image(10, 10, {uint8_t(i), 0, 0, 255}))), {i * 10.f, 0});
    }
    const Image image = screenshot();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(image.at(i * 10 + 5, 95).r, i);
    EXPECT_EQ(renderer().drawCallCount(), 2);

    // The first batch still ends for want of textures. The second takes the remaining sprites and
    // layers until its quads run out, and what is left over needs a third.
    for (size_t i = 0; i < Batch::maxQuads; ++i) show(make<ColorLayer>(colors::green, 255, Size{1, 1}));
    place(make<ColorLayer>(colors::white, 255, Size{1, 1}), {50, 50});
    EXPECT_THAT(pixelsAt({{0, 0}, {50, 50}}), ElementsAre(green, white));
    EXPECT_EQ(renderer().drawCallCount(), 3);
}

// A software driver holds each kind of drawing it has built, so glyph pages, which most batches hold, make
// none of their own. (A batch of one picture is drawn as a kind of its own.)
TEST_F(RenderTest, TextAddsNoKindOfDrawingToABatchOfPictures) {
    // Two pictures, because a batch of one is a kind of its own. With a single sprite here, the
    // label would bring in the kind for mixed batches and the count would rise.
    place(make<Sprite>(frameOf(Image(10, 10, red))));
    place(make<Sprite>(frameOf(Image(10, 10, red))), {20, 0});
    screenshot();
    const size_t kinds = renderer().kindsDrawn();
    place(make<Label>("岩角羊"), {0, 50});
    EXPECT_THAT(pixelsAt({{5, 5}}), ElementsAre(red));
    EXPECT_EQ(renderer().kindsDrawn(), kinds);
}

MATCHER(IsGrey, "a shade of grey") {
    return std::abs(arg.r - arg.g) <= 2 && std::abs(arg.g - arg.b) <= 2 && arg.a == 255;
}

// A button drawn from a picture alone has no disabled look of its own: off, it must lose its colour, not
// only darken, so that an orange one does not read as live; one with a disabled picture shows that as it
// is, one drawn from no picture of the package is darkened, and a live one keeps its colours exactly.
TEST_F(RenderTest, ADisabledPictureButtonIsGreyAndALiveOneKeepsItsColours) {
    constexpr Pixel orange{255, 138, 43, 255};
    writeFile("lone_picture.png", Image(20, 20, orange).encodePng());
    const auto button = [&](Point at, Ref<Sprite> normal, Ref<Sprite> disabled = nullptr) {
        const auto made = make<Button>();
        made->setBackground(ButtonState::normal, normal);
        made->setBackground(ButtonState::disabled, disabled);
        return place(made, at);
    };
    Button* minus = button({0, 0}, Sprite::create("lone_picture.png"));
    Button* greyed = button({25, 0}, make<NinePatch>(findPicture("lone_picture.png")));
    Button* own =
        button({50, 0}, Sprite::create("lone_picture.png"), make<Sprite>(frameOf(Image(20, 20, blue))));
    // This texture is made from pixels in memory and not from a file, so the button is darkened
    // when off: 255, 138, 43 times about 0.53 gives 135, 73, 23.
    Button* drawn = button({75, 0}, make<Sprite>(frameOf(Image(20, 20, orange))));
    const auto shown = [&] { return pixelsAt({{10, 10}, {35, 10}, {60, 10}, {85, 10}}); };
    EXPECT_THAT(shown(), ElementsAre(orange, orange, orange, orange));

    minus->setEnabled(false);
    // Greying is asked for directly here, without disabling the button, and must give the same
    // loss of colour on a nine patch.
    greyed->setGreyed(true);
    own->setEnabled(false);
    drawn->setEnabled(false);
    const std::vector<Pixel> off = shown();
    EXPECT_THAT(off, ElementsAre(IsGrey(), IsGrey(), blue, IsAbout(Pixel{135, 73, 23, 255})));
    // The bounds hold the grey to a middle shade, so that the button neither vanishes into black
    // nor looks brighter than before.
    EXPECT_GT(off[0].r, 120);
    EXPECT_LT(off[0].r, 160);

    // The button with its own disabled picture is left off, so it must still be blue while the
    // others return to the exact orange.
    minus->setEnabled(true);
    greyed->setGreyed(false);
    drawn->setEnabled(true);
    EXPECT_THAT(shown(), ElementsAre(orange, orange, blue, orange));
}

TEST_F(RenderTest, NinePatchKeepsItsBordersAndItsSize) {
    Image picture(30, 30, red);
    // Paints the middle blue and leaves red borders of 10 at the left and right, 4 at the top and
    // 8 at the bottom. These match the insets given below in the order left, top, right, bottom.
    for (int y = 4; y < 22; ++y) std::fill_n(&picture.at(10, y), 10, blue);
    NinePatch* patch = place(make<NinePatch>());
    // The size is set before there is a frame, and setFrame must not replace it with the picture's
    // own 30x30. At 90 wide the blue then runs from x 10 to 79, and at 90 high from y 8 to 85.
    patch->setContentSize({90, 90});
    patch->setFrame(make<SpriteFrame>(make<Texture>(picture), Rect{{}, {30, 30}}, "", Insets{10, 4, 10, 8}));
    EXPECT_THAT(pixelsAt({{9, 45}, {15, 45}, {75, 45}, {80, 45}}), ElementsAre(red, blue, blue, red));
    EXPECT_THAT(pixelsAt({{45, 7}, {45, 11}, {45, 83}, {45, 86}}), ElementsAre(red, blue, blue, red));

    // The two side borders need 20 but only 10 is left, so they must shrink to fit instead of
    // spilling past the patch's edge at x 10.
    patch->setContentSize({10, 90});
    EXPECT_THAT(pixelsAt({{2, 45}, {8, 45}, {11, 45}}), ElementsAre(red, red, black));
}

TEST_F(RenderTest, ProgressShowsItsShareOfThePicture) {
    ProgressTimer* timer = place(make<ProgressTimer>(make<Sprite>(frameOf(quarters()))));
    // Not a number has to count as nothing shown. It fails every comparison, so a plain clamp
    // could let it through to the geometry.
    timer->setPercentage(NAN);
    EXPECT_THAT(shownQuarters(), testing::Each(black));
    timer->setPercentage(50);
    EXPECT_THAT(shownQuarters(), ElementsAre(red, black, blue, black));
    // A midpoint y of 1 is the top edge, and a change rate of 0 keeps the full width, so the
    // picture now grows downwards and half of it is the upper two quarters.
    timer->setMidpoint({0, 1});
    timer->setChangeRate({0, 1});
    EXPECT_THAT(shownQuarters(), ElementsAre(red, green, black, black));

    // The sweep starts at the top and runs clockwise, so 75 percent leaves out the upper left
    // quarter. The midpoint set above stays at a corner, yet the sweep still turns about the
    // picture's centre.
    timer->setType(ProgressTimer::Type::radial);
    timer->setPercentage(75);
    EXPECT_THAT(shownQuarters(), ElementsAre(black, green, blue, white));
    // Run the other way, the same share leaves out the upper right quarter instead.
    timer->setReversed(true);
    EXPECT_THAT(shownQuarters(), ElementsAre(red, black, blue, white));
    timer->setPercentage(500);
    EXPECT_THAT(shownQuarters(), ElementsAre(red, green, blue, white));
}

TEST_F(RenderTest, ProgressOverANinePatchIsAsLongAsThePatch) {
    // The picture is only 9 wide but the patch is 100, so 70 percent must end at x 70, measured on
    // the stretched patch and not on its picture.
    const Ref<NinePatch> patch = make<NinePatch>(frameOf(Image(9, 9, green)));
    patch->setContentSize({100, 10});
    place(make<ProgressTimer>(patch))->setPercentage(70);
    EXPECT_THAT(pixelsAt({{0, 5}, {69, 5}, {70, 5}, {99, 5}}), ElementsAre(green, green, black, black));
}

TEST_F(RenderTest, DigitsComeFromCellsInReadingOrder) {
    writeFile("cells.png", quarters().encodePng());
    // The 40x40 picture holds four 20x20 cells: 0 red, 1 green, 2 blue, 3 white. The string is
    // split in two because a hex escape takes all the hex digits that follow it, and "43" would
    // become part of it.
    DigitLabel* label =
        place(DigitLabel::create("21\xff"
                                 "43",
                                 "cells.png", {20, 20}));
    // The byte that is no digit and the 4, which has no cell, draw nothing but still take their
    // place: five characters of 20 make 100.
    EXPECT_EQ(label->getContentSize(), (Size{100, 20}));
    EXPECT_THAT(pixelsAt({{10, 10}, {30, 10}, {50, 10}, {70, 10}, {90, 10}}),
                ElementsAre(blue, green, black, black, white));
}

TEST_F(RenderTest, RenderTargetCutsAHoleThoughNothingWasBeingDrawnAtTheTime) {
    const Ref<Sprite> hole = make<Sprite>(frameOf(Image(20, 20, white)));
    hole->setPosition({20, 80});
    hole->setBlend(Blend::erase);
    const Ref<RenderTarget> target = make<RenderTarget>();
    // Runs outside any screen frame, so the target has to set up its own drawing. The 20x20 hole
    // is centred on (20, 80) and erases the background there, so the red layer shows through it
    // later.
    target->render({0, 0, 255, 128}, {hole});
    show(make<ColorLayer>(colors::red));
    place(make<Sprite>(target->getFrame()));
    EXPECT_THAT(pixelsAt({{20, 80}, {20, 20}}), ElementsAre(red, IsAbout(Pixel{127, 0, 128, 255})));

    ASSERT_TRUE(target->savePng(files().getWritableFolder() + "cover.png"));
    // The file is written to the writable folder and read back by its bare name. Its rows count
    // from the top, so the hole at y 80 is found at row 20. The background comes back as full blue
    // with alpha 128, not darkened by its alpha.
    const Image saved = Image::decode(files().read("cover.png").value(), "cover.png").value();
    EXPECT_EQ(saved.at(20, 20), Pixel());
    EXPECT_THAT(saved.at(20, 80), IsAbout(Pixel{0, 0, 255, 128}));
}

// The device keeps a dropped target, and one made ready while loading, for the next target of its size.
TEST_F(RenderTest, ATargetOfAnEarlierOnesSizeShowsOnlyWhatItDrew) {
    const auto showTarget = [&](Pixel background, bool withHole) {
        const Ref<Sprite> hole = make<Sprite>(frameOf(Image(10, 10, white)));
        hole->setPosition({5, 5});
        hole->setBlend(Blend::erase);
        const Ref<RenderTarget> target = make<RenderTarget>(Size{40, 40});
        target->render(background, withHole ? std::vector<Ref<Node>>{hole} : std::vector<Ref<Node>>{});
        return place(make<Sprite>(target->getFrame()));
    };
    show(make<ColorLayer>(colors::white));
    Sprite* first = showTarget(red, true);
    screenshot();
    first->removeFromParent();
    // A frame has to pass without the sprite before its target can serve another of the same size.
    // The green one that follows has no hole, so a leftover hole or red would be seen.
    screenshot();
    showTarget(green, false);
    EXPECT_THAT(pixelsAt({{5, 5}, {30, 30}}), ElementsAre(green, green));

    RenderTarget::reserve({40, 40});
    // The new target lies over the green one, which is still shown, so its hole at (5, 5) must
    // show green and not leftovers from the reserved target.
    showTarget(red, true);
    EXPECT_THAT(pixelsAt({{5, 5}, {30, 30}}), ElementsAre(green, red));
}

// A target let go in the last frame waits for the next pass to become a spare; a purge before it drops it all
// the same, rather than leaving it to the spares of the next frame.
TEST_F(RenderTest, APurgeDropsATargetLetGoInTheLastFrame) {
    const auto textures = [] {
        int count = 0;
        // glIsTexture gives 1 for a live texture name and 0 otherwise, so the sum counts the live
        // textures among these names, whoever holds them.
        for (GLuint texture = 1; texture < 1000; ++texture) count += glIsTexture(texture);
        return count;
    };
    show(make<ColorLayer>(colors::white));
    // Draws once before counting, so that textures made for the first frame belong to the starting
    // number.
    screenshot();
    const int before = textures();
    const auto painted = [] {
        const Ref<RenderTarget> target = make<RenderTarget>(Size{40, 40});
        target->render(green, {});
        // The target itself ends when this returns. Only its frame goes on, held by the sprite, so
        // removing the sprite lets go of the painted picture.
        return Ref<SpriteFrame>(target->getFrame());
    };
    Sprite* shown = place(make<Sprite>(painted()));
    EXPECT_THAT(pixelsAt({{5, 5}}), ElementsAre(green));
    shown->removeFromParent();
    screenshot();
    purgeUnusedPictures();
    screenshot();
    EXPECT_EQ(textures(), before);
}

TEST_F(RenderTest, TextAppearsWhereItIsAlignedAndFollowsChanges) {
    Label* label = place(make<Label>("■", 30));
    // The text starts at the upper left of the 100x100 box, so a point 18 below the top is white
    // and the opposite corner is empty.
    label->setDimensions({100, 100});
    EXPECT_THAT(pixelsAt({{10, 82}, {90, 18}}), ElementsAre(white, black));

    label->setText("●");
    label->setFontSize(40);
    label->setAlignment(TextAlign::right);
    label->setVerticalAlignment(VerticalAlign::bottom);
    label->setColor(colors::green);
    EXPECT_THAT(pixelsAt({{10, 82}, {88, 24}}), ElementsAre(black, green));

    // Makes sure that no pure red is on the screen beforehand, so the red found below can only be
    // the outline's.
    EXPECT_THAT(screenshot().pixels, testing::Not(testing::Contains(red)));
    label->setOutline(colors::red, 3);
    EXPECT_THAT(screenshot().pixels, testing::Contains(red));
}

// Plain glyph pages are held as white pictures, which must draw, and take patches, as their full colours do,
// and leave the colours of the pictures before and after them in the same batch alone.
TEST_F(RenderTest, AWhitePictureDrawsAsItsFullColoursWould) {
    // Odd widths, whose rows of one-byte pixels end off four bytes.
    const auto fading = [](int width, int height, int phase) {
        Image image(width, height);
        // The alpha wraps round at 256, as in 37 * 7 = 259, which becomes 3, so it differs from
        // row to row and a shifted row would show. The phase makes the patch differ from what it
        // covers.
        for (size_t at = 0; at < image.pixels.size(); ++at)
            image.pixels[at] = {255, 255, 255, uint8_t(at * 7 + phase)};
        return image;
    };
    std::vector<Pixel> drawn[2];
    for (const bool asWhite : {false, true}) {
        const Image pixels = fading(37, 40, 0);
        const auto source = [pixels] { return std::optional(pixels); };
        const Ref<Texture> texture =
            asWhite ? Texture::white(pixels.size(), source) : make<Texture>(pixels.size(), source);
        Sprite* before = place(make<Sprite>(frameOf(quarters())), {50, 0});
        Sprite* sprite = place(make<Sprite>(make<SpriteFrame>(texture)));
        sprite->setColor({200, 120, 40});
        Sprite* after = place(make<Sprite>(frameOf(quarters())), {50, 50});
        screenshot();
        // Comes after a first frame, when the texture is already in use, so this changes a part of
        // it in place: 13 columns from 5 and 7 rows from 9.
        texture->patch(fading(13, 7, 90), 5, 9);
        drawn[asWhite] = screenshot().pixels;
        EXPECT_EQ(renderer().drawCallCount(), 1);
        EXPECT_THAT(
            pixelsAt({{58, 28}, {82, 28}, {58, 12}, {82, 12}, {58, 78}, {82, 78}, {58, 62}, {82, 62}}),
            ElementsAre(red, green, blue, white, red, green, blue, white));
        // Clears the screen for the second round, which must draw the same scene with the other
        // texture alone.
        for (Sprite* shown : {before, sprite, after}) shown->removeFromParent();
    }
    EXPECT_TRUE(drawn[true] == drawn[false]);
    EXPECT_THAT(drawn[true], testing::Contains(testing::Ne(black)));
}

// A character that the text face lacks comes from the emoji face, in its own colours, whatever the text's.
TEST_F(RenderTest, EmojiDrawInTheirOwnColours) {
    // The label's green has no red in it, so plain text cannot pass for the emoji's yellow.
    const auto yellow = [](const Pixel& pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 90; };
    Label* label = place(make<Label>("a😀", 40));
    label->setColor(colors::green);
    EXPECT_TRUE(std::ranges::any_of(screenshot().pixels, yellow));
    EXPECT_GT(label->getContentSize().width, 60) << "the emoji takes room";
    label->setText("aa");
    EXPECT_FALSE(std::ranges::any_of(screenshot().pixels, yellow));
}

TEST_F(RenderTest, TextOnScreenOutlastsTheAtlasFillingUp) {
    place(make<Label>("岩角羊"));
    const Image before = screenshot();
    const int objects = Object::liveCount();
    // Lies above the 100 pixel high screen, so its glyphs fill the atlas without changing a pixel
    // of the picture being compared.
    Label* flood = place(make<Label>("", 200), {0, 200});
    // Takes 60 steps of four neighbouring characters, 240 different glyphs in all, so hardly
    // anything can be reused and room must be found again and again.
    for (char32_t first = U'丁'; first < U'丁' + 240; first += 4) {
        flood->setText(encodeUtf8(std::u32string{first, first + 1, first + 2, first + 3}));
        ASSERT_TRUE(screenshot().pixels == before.pixels);
    }
    // The atlas's sixteen pages at most, and the flood's label.
    EXPECT_LE(Object::liveCount(), objects + 18);
}

// A filled page that no label shows goes at a purge, and its glyphs are drawn again when they are next shown.
TEST_F(RenderTest, APurgeDropsTheGlyphPagesThatNoLabelShows) {
    Label* kept = place(make<Label>("岩角羊"));
    const Image before = screenshot();
    const auto flood = [&] {
        Label* label = place(make<Label>("", 200), {0, 200});
        for (char32_t first = U'丁'; first < U'丁' + 100; first += 4) {
            label->setText(encodeUtf8(std::u32string{first, first + 1, first + 2, first + 3}));
            screenshot();
        }
        // Without its label, the flood leaves behind pages that nothing shows, which is what a
        // purge may drop.
        label->removeFromParent();
    };
    flood();
    const int objects = Object::liveCount();
    purgeUnusedPictures();
    EXPECT_LT(Object::liveCount(), objects) << "a filled page goes";
    EXPECT_TRUE(screenshot().pixels == before.pixels) << "the shown page stays";

    // Now no label holds the first glyphs either, so after the second purge they have to be drawn
    // afresh and still match the first picture exactly.
    kept->removeFromParent();
    flood();
    purgeUnusedPictures();
    place(make<Label>("岩角羊"));
    EXPECT_TRUE(screenshot().pixels == before.pixels);
}

// The page still being filled goes as well once no label shows it, and a label shown later draws as before.
TEST_F(RenderTest, APurgeDropsThePageBeingFilledWhenNoLabelShowsIt) {
    // Called for its effect alone and before the count, so that whatever it creates belongs to the
    // starting number.
    scene();
    const int objects = Object::liveCount();
    Label* label = place(make<Label>("岩角羊"));
    const Image shown = screenshot();
    label->removeFromParent();
    screenshot();
    purgeUnusedPictures();
    screenshot();
    EXPECT_EQ(Object::liveCount(), objects) << "the page that only the label showed goes";

    place(make<Label>("岩角羊"));
    EXPECT_TRUE(screenshot().pixels == shown.pixels);
    // This character is among the three just shown at the same size, so the second label finds its
    // glyph on the page and adds only itself.
    place(make<Label>("角"), {0, 60});
    screenshot();
    EXPECT_EQ(Object::liveCount(), objects + 3) << "two labels, and the glyphs packed since on one new page";
}

TEST_F(RenderTest, EverythingReturnsAfterALostContext) {
    writeFile("quarters.png", quarters().encodePng());
    place(Sprite::create("quarters.png"));
    place(make<Label>("岩角羊"), {0, 60});
    place(make<RenderTarget>(Size{20, 20}), {70, 0})->render(green, {});
    const Image before = screenshot();

    int fetched = 0;
    // The comma counts each fetch and then hands over the picture. The count stays 0 while frames
    // only run, becomes 1 at the first drawing and does not grow at the second.
    place(make<Sprite>())->setTexture(make<Texture>(Size{1, 1}, [&] { return ++fetched, Image(1, 1); }));
    runFrames(2);
    EXPECT_EQ(fetched, 0);
    screenshot();
    screenshot();
    EXPECT_EQ(fetched, 1);

    // The next back end shares the context, so take from it what a real loss would.
    for (GLuint texture = 1; texture < 1000; ++texture) glDeleteTextures(1, &texture);
    // A fresh context has no buffer bound and blending off, so the next back end must set both
    // itself and not rely on what the last one left.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
    renderer().setBackend(nullptr);
    EXPECT_TRUE(screenshot().pixels == before.pixels);
    // The lost texture is fetched from its source once more, which is why a source has to be able
    // to give its picture repeatedly.
    EXPECT_EQ(fetched, 2);
}

TEST_F(RenderTest, ParticlesFlyAtTheirAngleAndEndWithTheirDuration) {
    Particles* burst = place(make<Particles>(ParticleSettings{
                                 .count = 10, .duration = 0.5f, .spread = 0, .speed = 80, .variance = 0}),
                             {50, 50});
    // An angle of 180 points left. At speed 80 the oldest particles have gone at most 32 pixels in
    // 0.4 seconds, so the trail runs from x 50 to about 18 and crosses 25.
    burst->setAngle(180);
    runSeconds(0.4f);
    EXPECT_TRUE(burst->isActive());
    EXPECT_THAT(pixelsAt({{25, 50}, {75, 50}, {50, 75}}), ElementsAre(white, black, black));

    runSeconds(0.2f);
    EXPECT_FALSE(burst->isActive());
    EXPECT_NEAR(burst->particleCount(), 10, 1);
    runSeconds(1);
    EXPECT_EQ(burst->particleCount(), 0);

    burst->restart();
    runSeconds(0.2f);
    // Stopping ends only the supply: the particles already flying stay until their own time is up,
    // so the number is the same 0.2 seconds later.
    burst->stop();
    const int inFlight = burst->particleCount();
    runSeconds(0.2f);
    EXPECT_GT(inFlight, 0);
    EXPECT_EQ(burst->particleCount(), inFlight);
}

}  // namespace
}  // namespace engine
