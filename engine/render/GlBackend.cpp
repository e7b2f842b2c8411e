#include <GLES2/gl2.h>

#include <map>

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

/// OpenGL ES 2 cannot index samplers by a varying, so the choice is spelled out.
std::string fragmentShader(size_t textureCount) {
    std::string samplers;
    std::string choice;
    for (size_t slot = 0; slot < textureCount; ++slot) {
        samplers += fmt::format("uniform sampler2D picture{};\n", slot);
        choice +=
            fmt::format("if (which < {0}.5) gl_FragColor = tint * texture2D(picture{0}, at); else ", slot);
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
{}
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

GLuint newTexture(int width, int height, const Pixel* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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
        return newTexture(image.width, image.height, premultiplied(image).data());
    }

    void updateTexture(TextureId texture, const Image& pixels, int left, int top) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied(pixels).data());
    }

    // Put off to the next pass: a texture may end when no context is current.
    void deleteTexture(TextureId texture) override { unwanted_.push_back(texture); }

    void beginPass(const Pass& pass) override;
    void draw(const Batch& batch) override;
    void endPass() override;
    TextureId keepTarget() override;
    void reserveTarget(Size size) override;
    void dropSpareTargets() override { dropSparesBeyond(0); }
    Image readPixels() override;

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
    };

    void setUp();
    void deleteUnwanted();
    Surface takeSurface(Size size);
    void spare(const Surface& surface);
    void dropSparesBeyond(size_t kept);
    void sampleUnseen(GLuint texture);
    void useProgram(size_t textureCount);
    const Target& target() const { return offscreen_.empty() ? screen_ : offscreen_.back(); }
    void bindTarget() const;

    Target screen_;
    std::vector<Target> offscreen_;
    /// By texture count: a device may sample in every branch, so a batch pays only for what it uses.
    std::array<Program, Batch::maxTextures + 1> programs_;
    std::vector<GLuint> unwanted_;
    /// The textures that offscreen passes drew and that are still in use, by texture.
    std::map<GLuint, Surface> kept_;
    /// Targets that nothing shows any more, for the next pass of their size. Making a full-screen target
    /// costs the driver a millisecond or more, every time, so an effect that paints one now and then
    /// takes one of these instead.
    std::vector<Surface> spares_;
    GLuint vertexBuffer_ = 0;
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
}

void GlBackend::deleteUnwanted() {
    for (const GLuint texture : unwanted_) {
        if (const auto target = kept_.extract(texture)) {
            spare(target.mapped());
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
    Surface made{0, newTexture(int(size.width), int(size.height), nullptr), size};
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
    sampleUnseen(made.texture);
}

/// A draw of one texture that the scissor keeps off every pixel.
void GlBackend::sampleUnseen(GLuint texture) {
    useProgram(1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glScissor(0, 0, 0, 0);
    constexpr std::array<Vertex, 4> nowhere{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(nowhere), nowhere.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(quadTriangles.size()), GL_UNSIGNED_SHORT, nullptr);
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

    const Pixel background = pass.background.premultiplied();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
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
    }
    const Size design = target().pass.design;
    const float up = target().pass.offscreen ? -1 : 1;
    glUseProgram(program.id);
    glUniform4f(program.unit, 2 / design.width, up * 2 / design.height, -1, -up);
}

void GlBackend::draw(const Batch& batch) {
    useProgram(batch.textures.size());
    for (size_t slot = 0; slot < batch.textures.size(); ++slot) {
        glActiveTexture(GL_TEXTURE0 + GLenum(slot));
        glBindTexture(GL_TEXTURE_2D, batch.textures[slot]);
    }
    setPixelBox(glScissor, target().pass, batch.scissor);
    glBlendFunc(batch.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    const size_t indexCount = batch.vertices.size() / 4 * quadTriangles.size();
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, nullptr);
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
    if (size.empty()) return {};
    Image image(int(size.width), int(size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (target().pass.offscreen) {
        std::ranges::for_each(image.pixels, unpremultiply);
        return image;
    }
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
