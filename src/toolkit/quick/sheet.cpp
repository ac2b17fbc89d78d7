#include "toolkit/quick/sheet.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace toolkit::quick {
namespace {

// The parent of a sheet's nodes. It owns their textures, which must end on the render thread too.
// It is a transform node because, under a plain one, the software renderer forgets the sheet's
// scale for the nodes that are added later.
class QuadNodes : public QSGTransformNode {
public:
  explicit QuadNodes(QQuickWindow& window) : window_(window) {}

  ~QuadNodes() override {
    for (QSGNode* node : nodes_) delete node;
  }

  // The lists are matched from both ends, so that a quad coming or going leaves the rest alone.
  void reconcile(const Quads& wanted) {
    const auto same_tail =
        std::mismatch(shown_.rbegin(), shown_.rend(), wanted.rbegin(), wanted.rend()).first -
        shown_.rbegin();
    const std::size_t old_end = shown_.size() - same_tail;
    const std::size_t new_end = wanted.size() - same_tail;
    QSGNode* const tail = same_tail > 0 ? nodes_[old_end] : nullptr;

    for (std::size_t index = 0; index < std::min(old_end, new_end); ++index) {
      if (shown_[index] != wanted[index]) apply(*nodes_[index], wanted[index]);
    }
    for (std::size_t index = new_end; index < old_end; ++index) delete nodes_[index];
    if (new_end < old_end) nodes_.erase(nodes_.begin() + new_end, nodes_.begin() + old_end);
    for (std::size_t index = old_end; index < new_end; ++index) {
      nodes_.insert(nodes_.begin() + index, insert(wanted[index], tail));
    }
    shown_ = wanted;
    drop_unused_textures();
  }

private:
  struct Texture {
    std::unique_ptr<QSGTexture> texture;
    bool used = false;
  };

  QSGImageNode* insert(const Quad& quad, QSGNode* before) {
    QSGImageNode* node = window_.createImageNode();
    node->setFiltering(QSGTexture::Nearest);
    apply(*node, quad);
    before ? insertChildNodeBefore(node, before) : appendChildNode(node);
    return node;
  }

  void apply(QSGImageNode& node, const Quad& quad) {
    node.setTexture(texture_of(quad.image));
    node.setSourceRect(quad.source);
    node.setRect(quad.target);
  }

  QSGTexture* texture_of(const QImage& image) {
    auto& texture = textures_[image.cacheKey()].texture;
    if (!texture) {
      texture.reset(window_.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    }
    return texture.get();
  }

  void drop_unused_textures() {
    for (auto& [key, entry] : textures_) entry.used = false;
    for (const Quad& quad : shown_) textures_[quad.image.cacheKey()].used = true;
    std::erase_if(textures_, [](const auto& entry) { return !entry.second.used; });
  }

  QQuickWindow& window_;
  Quads shown_;
  std::vector<QSGImageNode*> nodes_;
  std::unordered_map<qint64, Texture> textures_;
};

}  // namespace

Sheet::Sheet(QQuickItem* parent, int layer) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  setTransformOrigin(TopLeft);
  setZ(layer);
}

void Sheet::show(Quads quads, qreal scale) {
  setScale(1 / scale);
  if (quads == quads_) return;
  quads_ = std::move(quads);
  update();
}

QSGNode* Sheet::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* nodes = old ? static_cast<QuadNodes*>(old) : new QuadNodes(*window());
  nodes->reconcile(quads_);
  return nodes;
}

}  // namespace toolkit::quick
