#include <GLES2/gl2.h>

#include <map>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

enum Attribute : GLuint { positionAttribute, texelAttribute, colorAttribute, slotAttribute };

constexpr std::array<GLushort, 6> quadTriangles{0, 1, 2, 0, 2, 3};

// `unit` maps the design's units to the target's, upright on the screen and upside down offscreen, whose
// rows then lie from the top as a texture's do.
constexpr const char* vertexShader = R"(
uniform vec4 unit;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute float slot;
varying vec2 at;
varying vec4 tint;
varying float which;
void main() {
    gl_Position = vec4(position * unit.xy + unit.zw, 0.0, 1.0);
    at = texel;
    tint = color;
    which = slot;
})";

/// OpenGL ES 2 cannot index samplers by a varying, so the choice is spelled out. The units from
/// `coverageFrom` on hold white pictures as their alpha alone, which stands for each of their channels.
std::string fragmentShader(size_t textureCount) {
    std::string samplers;
    std::string choice;
    for (size_t slot = 0; slot < textureCount; ++slot) {
        samplers += fmt::format("uniform sampler2D picture{};\n", slot);
        choice += fmt::format(
            "if (which < {0}.5) gl_FragColor = tint * channels(texture2D(picture{0}, at)); else ", slot);
    }
    return fmt::format(R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 at;
varying vec4 tint;
varying float which;
uniform float coverageFrom;
{}
vec4 channels(vec4 texel) {{ return mix(texel, texel.aaaa, step(coverageFrom, which)); }}
void main() {{ {} gl_FragColor = tint; }})",
                       samplers, choice);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(size_t textureCount) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(textureCount).c_str());
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, colorAttribute, "color");
    glBindAttribLocation(program, slotAttribute, "slot");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError("Cannot build the drawing program: {}", reason.data());
    }
    glUseProgram(program);
    for (size_t slot = 0; slot < textureCount; ++slot) {
        glUniform1i(glGetUniformLocation(program, fmt::format("picture{}", slot).c_str()), GLint(slot));
    }
    return program;
}

void describeAttribute(Attribute attribute, int count, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// A software driver builds a program's code for each texture unit anew by whether the texture's width and
/// height are powers of two, and by its format, so one program has as many kinds of drawing as there are
/// mixes of these.
enum Shape : uint8_t { neither, wide, high, both, whiteBoth = both | 4 };
constexpr int shapeBits = 3;

constexpr Shape shapeOf(int width, int height, bool white) {
    const auto power = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    return Shape((power(width) ? wide : neither) | (power(height) ? high : neither) | (white ? 4 : 0));
}

/// A white picture's alpha, which is all the device keeps of it.
std::vector<uint8_t> whiteCoverage(const Image& image) {
    std::vector<uint8_t> coverage(image.pixels.size());
    std::ranges::transform(image.pixels, coverage.begin(), &Pixel::a);
    return coverage;
}

GLuint newTexture(int width, int height, const void* pixels, GLenum format = GL_RGBA) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

std::vector<Pixel> premultiplied(const Image& image) {
    std::vector<Pixel> pixels = image.pixels;
    for (Pixel& pixel : std::span(pixels)) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Pixel() : pixel.premultiplied();
    }
    return pixels;
}

void unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = uint8_t(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

/// Calls glViewport or glScissor with a box from the bottom left of the pass's target. Edges are rounded
/// rather than sizes, so that neighbours meet.
void setPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Pass& pass, Rect box) {
    if (pass.offscreen) box.origin.y = pass.surface.height - box.top();
    const auto pixel = [](float edge) { return GLint(std::lround(edge)); };
    const GLint left = pixel(box.left());
    const GLint bottom = pixel(box.bottom());
    set(left, bottom, pixel(box.right()) - left, pixel(box.top()) - bottom);
}

class GlBackend final : public RenderBackend {
public:
    TextureId createTexture(const Image& image) override {
        return makeTexture(image.width, image.height, premultiplied(image).data());
    }

    TextureId createWhiteTexture(const Image& image) override {
        return makeTexture(image.width, image.height, whiteCoverage(image).data(), true);
    }

    void updateTexture(TextureId texture, const Image& pixels, int left, int top) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        if (shape(texture) & 4) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.width, pixels.height, GL_ALPHA,
                            GL_UNSIGNED_BYTE, whiteCoverage(pixels).data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            return;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied(pixels).data());
    }

    // Put off to the next pass: a texture may end when no context is current.
    void deleteTexture(TextureId texture) override { unwanted_.push_back(texture); }

    void beginPass(const Pass& pass) override;
    void draw(const Batch& batch) override;
    void clear(Rect area) override;
    void endPass() override;
    TextureId keepTarget() override;
    void reserveTarget(Size size) override;
    void dropSpareTargets() override {
        deleteUnwanted(false);
        dropSparesBeyond(0);
    }
    void warmUp() override;
    size_t kindsDrawn() const override { return kindsDrawn_.size(); }
    Image readPixels() override;
    Image readArea(Rect area) override;

private:
    /// An offscreen target's texture and the framebuffer that draws into it.
    struct Surface {
        GLuint framebuffer = 0;
        GLuint texture = 0;
        Size size;
    };

    struct Target {
        Pass pass;
        /// Framebuffer 0 for the screen.
        Surface surface;
    };

    struct Program {
        GLuint id = 0;
        GLint unit = -1;
        GLint coverageFrom = -1;
    };

    void setUp();
    GLuint makeTexture(int width, int height, const void* pixels, bool white = false);
    Shape shape(GLuint texture) const { return texture < shapes_.size() ? Shape(shapes_[texture]) : neither; }
    std::span<const Vertex> bindInShapeOrder(const Batch& batch);
    void warmMixes(std::span<const GLuint> dummies, size_t most, bool erases);
    /// A target that nothing shows any more is kept for the next pass of its size only if `spares`.
    void deleteUnwanted(bool spares = true);
    Surface takeSurface(Size size);
    void spare(const Surface& surface);
    void dropSparesBeyond(size_t kept);
    void drawUnseen(std::span<const GLuint> textures, bool erases = false);
    void useProgram(size_t textureCount);
    const Target& target() const { return offscreen_.empty() ? screen_ : offscreen_.back(); }
    void bindTarget() const;

    Target screen_;
    std::vector<Target> offscreen_;
    /// By texture count, of which only none, one and all are used: a software driver holds a tenth of a
    /// megabyte or more for each kind of drawing, and with a program for each count every count and every
    /// mix of shapes in it was a kind of its own. One program for every unit costs a device that samples in
    /// every branch the units that a batch leaves free; a batch of one picture, as a part of the screen
    /// drawn again mostly holds, samples it alone.
    std::array<Program, Batch::maxTextures + 1> programs_;
    std::vector<GLuint> unwanted_;
    /// The textures that offscreen passes drew and that are still in use, by texture.
    std::map<GLuint, Surface> kept_;
    /// Targets that nothing shows any more, for the next pass of their size. Making a full-screen target
    /// costs the driver a millisecond or more, every time, so an effect that paints one now and then
    /// takes one of these instead.
    std::vector<Surface> spares_;
    GLuint vertexBuffer_ = 0;
    /// For the units that a batch leaves free.
    GLuint filler_ = 0;
    /// By texture.
    std::vector<uint8_t> shapes_;
    /// A batch's vertices with their slots changed to the order in which its textures are bound.
    std::vector<Vertex> reordered_;
    /// Each kind as the target, the blend and the shapes of the textures in the order bound.
    std::unordered_set<uint32_t> kindsDrawn_;
};

void GlBackend::setUp() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < Batch::maxQuads; ++quad) {
        for (GLushort corner : quadTriangles) indices.push_back(GLushort(quad * 4 + corner));
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(positionAttribute, 2, GL_FLOAT, false, offsetof(Vertex, position));
    describeAttribute(texelAttribute, 2, GL_FLOAT, false, offsetof(Vertex, texel));
    describeAttribute(colorAttribute, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describeAttribute(slotAttribute, 1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));
    glEnable(GL_BLEND);
    filler_ = makeTexture(2, 2, nullptr, true);
}

GLuint GlBackend::makeTexture(int width, int height, const void* pixels, bool white) {
    // Rows of one-byte pixels need not start on four bytes.
    if (white) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLuint texture = newTexture(width, height, pixels, white ? GL_ALPHA : GL_RGBA);
    if (white) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (texture >= shapes_.size()) shapes_.resize(texture + 1);
    shapes_[texture] = shapeOf(width, height, white);
    return texture;
}

void GlBackend::deleteUnwanted(bool spares) {
    for (const GLuint texture : unwanted_) {
        if (auto target = kept_.extract(texture)) {
            if (spares) {
                spare(target.mapped());
            } else {
                spares_.push_back(target.mapped());
            }
        } else {
            glDeleteTextures(1, &texture);
        }
    }
    unwanted_.clear();
}

GlBackend::Surface GlBackend::takeSurface(Size size) {
    const auto found = std::ranges::find(spares_, size, &Surface::size);
    if (found != spares_.end()) {
        const Surface surface = *found;
        spares_.erase(found);
        return surface;
    }
    Surface made{0, makeTexture(int(size.width), int(size.height), nullptr), size};
    glGenFramebuffers(1, &made.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
    return made;
}

/// The newest are kept, since what was painted last is the likeliest to be painted again.
void GlBackend::spare(const Surface& surface) {
    constexpr size_t mostSpares = 2;
    spares_.insert(spares_.begin(), surface);
    dropSparesBeyond(mostSpares);
}

void GlBackend::dropSparesBeyond(size_t kept) {
    while (spares_.size() > kept) {
        glDeleteFramebuffers(1, &spares_.back().framebuffer);
        glDeleteTextures(1, &spares_.back().texture);
        spares_.pop_back();
    }
}

void GlBackend::reserveTarget(Size size) {
    if (size.empty() || std::ranges::find(spares_, size, &Surface::size) != spares_.end()) return;
    if (!vertexBuffer_) setUp();
    const Surface made = takeSurface(size);
    // The driver lays out a target's memory when it is first drawn into, and readies its texture for
    // pictures when it is first sampled, not when either is made. Both happen here, drawing nothing.
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    spare(made);
    bindTarget();
    drawUnseen(std::array{made.texture});
}

/// A draw of these textures that the scissor keeps off every pixel.
void GlBackend::drawUnseen(std::span<const GLuint> textures, bool erases) {
    constexpr std::array<Vertex, 4> nowhere{};
    draw({.vertices = nowhere, .textures = textures, .scissor = {}, .erases = erases});
}

// Each target is drawn into with both blends, with no texture or one of each shape. On the screen, every
// mix of up to the most textures that a batch holds, of the shapes that pictures have: sheets a power of
// two wide, glyph pages square and white, screens and single pictures neither. A page of colour glyphs,
// square, is left for its first frame too. A mix that holds a texture a power of
// two high only, such as a target of a tablet's screen, is left for its first frame: readying those too
// made the loading half as long again, and once many times as long.
void GlBackend::warmUp() {
    if (!vertexBuffer_) setUp();
    deleteUnwanted();
    const std::array dummies{makeTexture(3, 3, nullptr), makeTexture(2, 3, nullptr),
                             makeTexture(3, 2, nullptr), makeTexture(2, 2, nullptr),
                             makeTexture(2, 2, nullptr, true)};
    const std::array usual{dummies[neither], dummies[wide], dummies[4]};
    // A pass of one pixel, so that the program's units are finite.
    const Pass pixel{.surface = {1, 1}, .viewport = {{}, {1, 1}}, .design = {1, 1}};
    const Target screen = std::exchange(screen_, {pixel, {}});
    bindTarget();
    warmMixes(usual, Batch::maxTextures, false);
    warmMixes(dummies, 1, false);
    warmMixes(dummies, 1, true);

    Pass offscreen = pixel;
    offscreen.offscreen = true;
    offscreen_.push_back({offscreen, takeSurface(pixel.surface)});
    bindTarget();
    warmMixes(dummies, 1, false);
    warmMixes(dummies, 1, true);
    const Surface target = offscreen_.back().surface;
    offscreen_.pop_back();
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
    glDeleteTextures(GLsizei(dummies.size()), dummies.data());
    screen_ = screen;
    bindTarget();
}

/// Every mix of up to `most` of the textures, each mix once in any order.
void GlBackend::warmMixes(std::span<const GLuint> dummies, size_t most, bool erases) {
    std::vector<GLuint> mix;
    const auto extend = [&](const auto& self, size_t from) -> void {
        drawUnseen(mix, erases);
        if (mix.size() == most) return;
        for (size_t next = from; next < dummies.size(); ++next) {
            mix.push_back(dummies[next]);
            self(self, next);
            mix.pop_back();
        }
    };
    extend(extend, 0);
}

void GlBackend::beginPass(const Pass& pass) {
    if (!vertexBuffer_) setUp();
    deleteUnwanted();

    if (pass.offscreen) {
        offscreen_.push_back({pass, takeSurface(pass.surface)});
    } else {
        screen_.pass = pass;
    }
    bindTarget();

    glEnable(GL_SCISSOR_TEST);
    if (!pass.keepsPixels) clear({{}, pass.surface});
}

void GlBackend::clear(Rect area) {
    const Pixel background = target().pass.background.premultiplied();
    setPixelBox(glScissor, target().pass, area);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlBackend::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target().surface.framebuffer);
    setPixelBox(glViewport, target().pass, target().pass.viewport);
}

void GlBackend::useProgram(size_t textureCount) {
    Program& program = programs_[textureCount];
    if (!program.id) {
        program.id = linkProgram(textureCount);
        program.unit = glGetUniformLocation(program.id, "unit");
        program.coverageFrom = glGetUniformLocation(program.id, "coverageFrom");
    }
    const Size design = target().pass.design;
    const float up = target().pass.offscreen ? -1 : 1;
    glUseProgram(program.id);
    glUniform4f(program.unit, 2 / design.width, up * 2 / design.height, -1, -up);
}

/// The program that a batch of that many textures draws with.
size_t unitsFor(size_t textureCount) {
    return textureCount <= 1 ? textureCount : Batch::maxTextures;
}

void GlBackend::draw(const Batch& batch) {
    useProgram(unitsFor(batch.textures.size()));
    const std::span<const Vertex> vertices = bindInShapeOrder(batch);
    setPixelBox(glScissor, target().pass, batch.scissor);
    glBlendFunc(batch.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    const size_t indexCount = vertices.size() / 4 * quadTriangles.size();
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, nullptr);
}

/// Binds the textures ordered by shape, so that a mix of shapes is one kind of drawing in whatever order
/// the batch met them, and answers the vertices with their slots following the textures. White pictures,
/// which the device holds as their alpha alone, are bound after the others.
std::span<const Vertex> GlBackend::bindInShapeOrder(const Batch& batch) {
    std::array<uint8_t, Batch::maxTextures> slots{};
    const std::span bound = std::span(slots).first(batch.textures.size());
    std::iota(bound.begin(), bound.end(), 0);
    std::ranges::stable_sort(bound, {}, [&](uint8_t slot) { return shape(batch.textures[slot]); });
    uint32_t kind = (target().pass.offscreen ? 2 : 0) | (batch.erases ? 1 : 0);
    // The units that the batch leaves free hold a white picture, whose shape sorts last, so that a kind of
    // drawing is known by how many pictures of each other shape the batch holds: glyph pages, and how many
    // textures there are past one, add none.
    const size_t unitCount = unitsFor(bound.size());
    for (size_t unit = 0; unit < unitCount; ++unit) {
        const GLuint texture = unit < bound.size() ? batch.textures[bound[unit]] : filler_;
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        kind = kind << shapeBits | shape(texture);
    }
    kindsDrawn_.insert(kind << 4 | uint32_t(unitCount));
    if (unitCount != 0) {
        const auto coloured = [&](uint8_t slot) { return !(shape(batch.textures[slot]) & 4); };
        glUniform1f(programs_[unitCount].coverageFrom, float(std::ranges::count_if(bound, coloured)) - 0.5f);
    }
    if (std::ranges::is_sorted(bound)) return batch.vertices;

    std::array<uint8_t, Batch::maxTextures> units{};
    for (size_t unit = 0; unit < bound.size(); ++unit) units[bound[unit]] = uint8_t(unit);
    reordered_.assign(batch.vertices.begin(), batch.vertices.end());
    for (Vertex& vertex : reordered_) {
        if (vertex.slot < units.size()) vertex.slot = units[vertex.slot];
    }
    return reordered_;
}

void GlBackend::endPass() {
    if (offscreen_.empty()) return;
    spare(offscreen_.back().surface);
    offscreen_.pop_back();
    bindTarget();
}

TextureId GlBackend::keepTarget() {
    if (offscreen_.empty()) return 0;
    const Surface done = offscreen_.back().surface;
    kept_[done.texture] = done;
    offscreen_.pop_back();
    bindTarget();
    return done.texture;
}

Image GlBackend::readPixels() {
    const Size size = target().pass.surface;
    if (!target().pass.offscreen) return readArea({{}, size});
    if (size.empty()) return {};
    Image image(int(size.width), int(size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    std::ranges::for_each(image.pixels, unpremultiply);
    return image;
}

Image GlBackend::readArea(Rect area) {
    const Size size = screen_.pass.surface;
    const int left = std::max(0, int(std::floor(area.left())));
    const int bottom = std::max(0, int(std::floor(area.bottom())));
    const int right = std::min(int(size.width), int(std::ceil(area.right())));
    const int top = std::min(int(size.height), int(std::ceil(area.top())));
    if (right <= left || top <= bottom) return {};
    Image image(right - left, top - bottom);
    glReadPixels(left, bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y + 1), &image.at(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace

std::shared_ptr<RenderBackend> makeGlBackend() {
    return std::make_shared<GlBackend>();
}

}  // namespace engine
