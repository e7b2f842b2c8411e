// Shows rich text. With its height locked it clips the text and scrolls it by touch; otherwise it is as
// high as its text.
#pragma once

#include "Game/ui/data/RbfParser.h"
#include "engine/scene/Layer.h"

class RichBox : public Layer {
public:
    RichBox();
    static Ref<RichBox> create() { return make<RichBox>(); }

    /// Replaces the holder's children by a box of its size, whose top meets the holder's top.
    static RichBox* showIn(Node& holder, std::string_view text, bool lockHeight = false);

    /// Shows tagged text, keeping the other settings.
    void setText(std::string_view text, Size size, bool lockHeight = false);
    /// Shows a full markup, settings included.
    void initWithString(std::string_view markup);
    /// Changes show after reparse.
    RbfContent& getRbContent() { return parser_.getRbfContent(); }
    void reparse();

    /// The width of the widest row.
    float calculateRealWidth() const;
    /// How far the text has been moved up.
    float getScrollOffset() const { return content_->getPosition().y; }
    /// The share of a fling's speed that is left after each frame.
    float getscrollDecayRatio() const { return scrollDecayRatio_; }
    void setscrollDecayRatio(float ratio) { scrollDecayRatio_ = ratio; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onWheel(Point location, float notches) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

private:
    void resetUi();
    void generateUi();
    bool scrollsAt(Point world) const { return maxOffset_ > 0 && isHitBy(world); }
    void stopCoasting();
    void coast();
    void contentMove(float amount);

    RbfParser parser_;
    Ref<Node> content_ = make<Node>();
    float scrollDecayRatio_ = 0.93f;
    float maxOffset_ = 0;
    /// Units a frame.
    float velocity_ = 0;
};
