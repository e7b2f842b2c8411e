/*
 * Checks how a picture name becomes a frame, and what happens to frames, textures and error lines
 * when files are shared, purged, missing or damaged. The fixture writes one listed sheet over one
 * small PNG, and the tests look names up without loading that sheet first. Each further test adds
 * its own files and then goes through findPicture, loadSheet or Sprite::create.
 */
#include "engine/render/Pictures.h"

#include "engine/nodes/Sprite.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

class PicturesTest : public EngineTest {
protected:
    PicturesTest() {
        writeFile("sheets.xml", R"(<sheets><sheet file="a.plist"/></sheets>)");
        writeFile("a.plist", R"(<sheet picture="a.png">
                                  <frame name="dot.png" rect="0,0,4,2"/>
                                  <frame name="box.png" rect="4,2,12,6" insets="1,2,3,2"/>
                                </sheet>)");
        writeFile("a.png", png_);
    }

    const std::string png_ = Image(16, 8, {1, 2, 3, 4}).encodePng();
};

TEST_F(PicturesTest, ANameIsAFrameOfAListedSheetOrElseAFile) {
    const SpriteFrame* box = findPicture("box.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRect(), (Rect{{4, 2}, {12, 6}}));
    EXPECT_EQ(box->getInsets(), (Insets{1, 2, 3, 2}));
    EXPECT_EQ(findPicture("a.png")->getSize(), (Size{16, 8}));
    // Looked up by its file name, the picture is the whole 16x8 image, yet it shares one texture
    // with the frames cut from it.
    EXPECT_EQ(findPicture("a.png")->getTexture(), box->getTexture());
    EXPECT_EQ(findFrame("a.png"), nullptr);
    EXPECT_TRUE(hasPicture("dot.png") && hasPicture("a.png"));
    EXPECT_FALSE(hasPicture("nothing.png") || hasPicture(""));
}

TEST_F(PicturesTest, TheSheetLoadedLastOwnsASharedName) {
    writeFile("b.plist", R"(<sheet picture="a.png"><frame name="dot.png" rect="0,0,7,7"/></sheet>)");
    EXPECT_EQ(findFrame("dot.png")->getSize().width, 4);
    EXPECT_TRUE(loadSheet("b.plist"));
    EXPECT_EQ(findFrame("dot.png")->getSize().width, 7);
    // Loading a sheet again takes its names back: the width of dot.png goes 4, 7, 4.
    EXPECT_TRUE(loadSheet("a.plist"));
    EXPECT_EQ(findFrame("dot.png")->getSize().width, 4);
}

TEST_F(PicturesTest, APurgeFreesOnlyTheUnusedAndTheyComeBack) {
    Ref<Sprite> sprite = Sprite::create("dot.png");
    const Weak<SpriteFrame> unused = findPicture("box.png");
    // Both handles are weak, so they do not keep anything alive. The texture survives the first
    // purge only because the sprite's dot.png frame lies on it too.
    const Weak<Texture> texture = unused->getTexture();
    purgeUnusedPictures();
    EXPECT_FALSE(unused);
    EXPECT_EQ(findPicture("dot.png"), sprite->getFrame());

    sprite = nullptr;
    purgeUnusedPictures();
    EXPECT_FALSE(texture);
    EXPECT_TRUE(loadSheet("a.plist"));
    EXPECT_NE(findFrame("box.png"), nullptr);
}

TEST_F(PicturesTest, MissingAndBrokenPicturesGiveNullAndOneLine) {
    writeFile("empty.png", "");
    writeFile("text.png", "not a picture at all");
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also removes the 8 bytes before it.
    writeFile("short.png", png_.substr(0, png_.size() - 20));
    writeFile("huge.png", Image(Image::maxSide + 1, 1).encodePng());
    for (const char* name : {"absent.png", "empty.png", "text.png", "short.png", "huge.png"}) {
        const size_t before = errors().size();
        expectError(name);
        EXPECT_FALSE(Sprite::create(name)) << name;
        EXPECT_EQ(errors().size(), before + 1) << name;
    }
}

TEST_F(PicturesTest, DamagedPixelsAreReportedOnceWhenFirstDrawn) {
    std::string damaged = png_;
    // Overwrites the first 8 bytes of pixel data and keeps the file's length and chunk headers, so
    // the sprite is created and the damage shows only when the pixels are decoded.
    damaged.replace(damaged.find("IDAT") + 4, 8, "garbage!");
    writeFile("damaged.png", damaged);
    show(Sprite::create("damaged.png"));
    setScreen({16, 16});
    expectError("damaged.png");
    screenshot();
    screenshot();
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(PicturesTest, AMalformedSheetIsRefusedWholeByFileAndLine) {
    for (const char* frame : {R"(<frame name="x" rect="1,2,3"/>)", R"(<frame name="x" rect="0,0,nan,1"/>)",
                              R"(<frame name="x" rect="0,0,1,1" insets="-1,0,0,0"/>)", "<frame <"}) {
        writeFile("bad.plist",
                  fmt::format("<sheet picture='a.png'><frame name='ok' rect='0,0,1,1'/>\n{}</sheet>", frame));
        EXPECT_FALSE(loadSheet("bad.plist")) << frame;
        EXPECT_EQ(findFrame("ok"), nullptr);
    }
    expectError("bad.plist:2");
}

}  // namespace
}  // namespace engine
