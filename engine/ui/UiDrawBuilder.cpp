#include "engine/ui/UiDrawBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// What everything below one point of the walk shares.
struct Context {
  bool worldSpace = false;
  std::optional<glm::vec4> clip;
  // Screen pixels per canvas unit: text is baked at this resolution.
  float pixelsPerUnit = 1.0f;
};

struct Item {
  enum class Kind { Image, RawImage, Text };
  Kind kind = Kind::Image;
  const Component* graphic = nullptr;
  const RectTransform* element = nullptr;
  // The button on the same object, whose state may tint the graphic.
  const Button* button = nullptr;
  Context context;
  // Element units to world units (screen pixels in screen space).
  glm::mat4 toWorld{1.0f};
};

// A polygon corner in the element's unit square (0,0 lower left) and its texture coordinate.
struct Corner {
  glm::vec2 unit{0.0f};
  glm::vec2 uv{0.0f};
};

glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
  const glm::vec2 low = glm::max(glm::vec2(a), glm::vec2(b));
  const glm::vec2 high =
      glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
  const glm::vec2 size = glm::max(high - low, glm::vec2(0.0f));
  return {low, size};
}

class BatchWriter {
 public:
  explicit BatchWriter(RenderFrame& frame) : frame_(frame) {}

  // A convex or centre-star polygon, fanned from its first corner.
  void Fan(const Item& item, const TextureSource& texture, const Rect& rect,
           std::span<const Corner> corners, glm::vec4 color) {
    if (corners.size() < 3) return;
    UiBatch& batch = BatchFor(item.context, texture);
    const glm::mat4& toWorld = item.toWorld;
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (const Corner& corner : corners) {
      const glm::vec2 local = rect.min + corner.unit * rect.size;
      batch.vertices.push_back(
          {glm::vec3(toWorld * glm::vec4(local, 0.0f, 1.0f)), corner.uv, color});
    }
    for (uint32_t i = 1; i + 1 < corners.size(); ++i)
      batch.indices.insert(batch.indices.end(), {first, first + i, first + i + 1});
  }

 private:
  UiBatch& BatchFor(const Context& context, const TextureSource& texture) {
    if (!frame_.ui.empty()) {
      UiBatch& last = frame_.ui.back();
      if (last.texture.Key() == texture.Key() && last.worldSpace == context.worldSpace &&
          last.clip == context.clip)
        return last;
    }
    UiBatch& batch = frame_.AddUiBatch();
    batch.texture = texture;
    batch.worldSpace = context.worldSpace;
    batch.clip = context.clip;
    return batch;
  }

  RenderFrame& frame_;
};

// Image texture coordinates for a point of the unit square: (0, 0) is the image's lower left,
// as the renderer samples every image.
Corner Plain(glm::vec2 unit) {
  return {unit, unit};
}

void QuadCorners(std::vector<Corner>& out, glm::vec2 low, glm::vec2 high) {
  out = {Plain(low), Plain({high.x, low.y}), Plain(high), Plain({low.x, high.y})};
}

// Where a ray from the square's centre at `angle` leaves the square, in unit coordinates.
glm::vec2 EdgePoint(float angle) {
  const glm::vec2 direction{std::cos(angle), std::sin(angle)};
  const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
  return glm::vec2(0.5f) + 0.5f * direction / reach;
}

// A fan from the centre sweeping `amount` of a full turn from the middle of the origin's edge;
// its rim follows the rectangle, turning at each corner passed.
void RadialCorners(std::vector<Corner>& out, int origin, bool clockwise, float amount) {
  constexpr float kTurn = glm::two_pi<float>();
  const std::array kOriginAngles{-0.25f * kTurn, 0.0f, 0.25f * kTurn, 0.5f * kTurn};
  const float start = kOriginAngles[static_cast<size_t>(((origin % 4) + 4) % 4)];
  const float sweep = amount * kTurn;
  const float direction = clockwise ? -1.0f : 1.0f;
  // At most the four corners; kept off the heap, as a fill may change every frame.
  std::array<float, 4> turns{};
  size_t turnCount = 0;
  for (int k = 0; k < 4; ++k) {
    const float corner = (0.125f + 0.25f * static_cast<float>(k)) * kTurn;
    const float along = std::fmod(std::fmod(direction * (corner - start), kTurn) + kTurn, kTurn);
    if (along > 0.0f && along < sweep) turns[turnCount++] = along;
  }
  // In sweep order; four at most, so an insertion sort.
  for (size_t i = 1; i < turnCount; ++i)
    for (size_t j = i; j > 0 && turns[j - 1] > turns[j]; --j) std::swap(turns[j - 1], turns[j]);
  out.clear();
  out.push_back(Plain(glm::vec2(0.5f)));
  out.push_back(Plain(EdgePoint(start)));
  for (size_t i = 0; i < turnCount; ++i)
    out.push_back(Plain(EdgePoint(start + direction * turns[i])));
  out.push_back(Plain(EdgePoint(start + direction * sweep)));
}

void FillCorners(const Image& image, std::vector<Corner>& out) {
  const float amount = image.GetFillMethod() == FillMethod::None ? 1.0f : image.FillAmount();
  const bool far = image.FillOrigin() == 1;
  switch (image.GetFillMethod()) {
    case FillMethod::None:
      QuadCorners(out, glm::vec2(0.0f), glm::vec2(1.0f));
      return;
    case FillMethod::Horizontal:
      QuadCorners(out, {far ? 1.0f - amount : 0.0f, 0.0f}, {far ? 1.0f : amount, 1.0f});
      return;
    case FillMethod::Vertical:
      QuadCorners(out, {0.0f, far ? 1.0f - amount : 0.0f}, {1.0f, far ? 1.0f : amount});
      return;
    case FillMethod::Radial360:
      RadialCorners(out, image.FillOrigin(), image.FillClockwise(), amount);
      return;
  }
}

// The largest part of `rect` with the sprite's shape, placed by the pivot like the element.
Rect FitAspect(const Rect& rect, glm::vec2 pivot, glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0 || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return rect;
  const float spriteAspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  glm::vec2 size = rect.size;
  if (size.x / size.y > spriteAspect)
    size.x = size.y * spriteAspect;
  else
    size.y = size.x / spriteAspect;
  return {rect.min + (rect.size - size) * pivot, size};
}

glm::vec4 Tint(const Item& item, const Color& own) {
  glm::vec4 color = ToVec4(own);
  const Button* button = item.button;
  const Component& graphic = *item.graphic;
  if (button && button->Enabled() && button->TargetGraphic() == &graphic)
    color *= ToVec4(button->CurrentColor());
  return color;
}

// What a component is to the walk. A failed dynamic_cast searches the whole class tree, and the
// game's entities sit on many interfaces, so casting every component of every element every
// frame cost more than the drawing: each dynamic type is sorted once.
enum class Role { None, Element, Button, Image, RawImage, Text };

Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> known;
  const std::type_info* type = &typeid(component);
  if (const auto found = known.find(type); found != known.end()) return found->second;
  Role role = Role::None;
  if (dynamic_cast<const RectTransform*>(&component))
    role = Role::Element;
  else if (dynamic_cast<const Button*>(&component))
    role = Role::Button;
  else if (dynamic_cast<const Image*>(&component))
    role = Role::Image;
  else if (dynamic_cast<const RawImage*>(&component))
    role = Role::RawImage;
  else if (dynamic_cast<const Text*>(&component))
    role = Role::Text;
  known.emplace(type, role);
  return role;
}

// What a frame's walk collects, kept from frame to frame so that a steady interface allocates
// nothing: each frame clears the lists and refills them.
struct Scratch {
  std::vector<const SceneObject*> viewports;
  std::vector<Item> items;
  std::vector<Corner> corners;
  std::vector<Canvas*> canvases;
};

class Builder {
 public:
  Builder(RenderFrame& frame, Scratch& scratch)
      : writer_(frame),
        viewports_(scratch.viewports),
        items_(scratch.items),
        corners_(scratch.corners) {
    viewports_.clear();
    items_.clear();
    for (const ScrollRect* scroll : ScrollRect::EnabledScrollRects())
      if (const RectTransform* viewport = scroll->Viewport())
        viewports_.push_back(&viewport->GetSceneObject());
  }

  void Collect(const Canvas& canvas) {
    Context context;
    context.worldSpace = !canvas.IsScreenSpace();
    context.pixelsPerUnit = canvas.ScaleFactor();
    Walk(canvas.GetSceneObject(), context);
  }

  void Emit() {
    // Glyphs are all baked before any quad is written: a growing atlas moves every UV. Laying a
    // text out bakes its glyphs, and a text that has not changed was laid out before.
    for (const Item& item : items_) {
      if (item.kind != Item::Kind::Text) continue;
      const auto& text = static_cast<const Text&>(*item.graphic);
      if (const Font* font = FontOf(text)) LayoutOf(item, text, *font);
    }
    for (const Item& item : items_) {
      switch (item.kind) {
        case Item::Kind::Image:
          Draw(item, static_cast<const Image&>(*item.graphic));
          break;
        case Item::Kind::RawImage:
          Draw(item, static_cast<const RawImage&>(*item.graphic));
          break;
        case Item::Kind::Text:
          Draw(item, static_cast<const Text&>(*item.graphic));
          break;
      }
    }
  }

 private:
  void Walk(const SceneObject& object, Context context) {
    if (!object.ActiveSelf()) return;
    const RectTransform* element = nullptr;
    const Button* button = nullptr;
    const size_t first = items_.size();
    for (const auto& component : object.Components()) {
      const Component* c = component.get();
      Item graphic;
      graphic.graphic = c;
      switch (RoleOf(*c)) {
        case Role::Element:
          if (!element) element = static_cast<const RectTransform*>(c);
          break;
        case Role::Button:
          if (!button) button = static_cast<const Button*>(c);
          break;
        case Role::Image:
          graphic.kind = Item::Kind::Image;
          if (c->Enabled()) items_.push_back(graphic);
          break;
        case Role::RawImage:
          graphic.kind = Item::Kind::RawImage;
          if (c->Enabled()) items_.push_back(graphic);
          break;
        case Role::Text:
          graphic.kind = Item::Kind::Text;
          if (c->Enabled()) items_.push_back(graphic);
          break;
        case Role::None:
          break;
      }
    }
    if (element) {
      const glm::mat4 toWorld = object.GetTransform().LocalToWorldMatrix();
      for (size_t i = first; i < items_.size(); ++i) {
        Item& item = items_[i];
        item.element = element;
        item.button = button;
        item.context = context;
        item.toWorld = toWorld;
      }
      if (std::find(viewports_.begin(), viewports_.end(), &object) != viewports_.end())
        if (const auto bounds = ScreenBounds(*element, context))
          context.clip = context.clip ? Intersect(*context.clip, *bounds) : *bounds;
    } else {
      // Graphics draw only on an element.
      items_.resize(first);
    }
    // Nothing under an empty clip can show.
    if (context.clip && (context.clip->z <= 0.0f || context.clip->w <= 0.0f)) return;
    for (const Transform* child : object.GetTransform().Children())
      Walk(child->GetSceneObject(), context);
  }

  // Null for a world-space viewport with no camera to project it: nothing to clip against.
  static std::optional<glm::vec4> ScreenBounds(const RectTransform& element,
                                               const Context& context) {
    if (!context.worldSpace) {
      const Rect r = element.WorldRect();
      return glm::vec4(r.min, r.size);
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Rect local = element.GetRect();
    const glm::vec2 corners[] = {
        local.min, local.Max(), {local.min.x, local.Max().y}, {local.Max().x, local.min.y}};
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : corners) {
      const glm::vec3 world = element.GetTransform().TransformPoint(glm::vec3(corner, 0.0f));
      const glm::vec2 screen(camera->WorldToScreenPoint(world));
      low = glm::min(low, screen);
      high = glm::max(high, screen);
    }
    return glm::vec4(low, high - low);
  }

  void Draw(const Item& item, const Image& image) {
    const glm::vec4 color = Tint(item, image.GetColor());
    if (color.a <= 0.0f) return;
    if (image.GetFillMethod() != FillMethod::None && image.FillAmount() <= 0.0f) return;
    Rect rect = item.element->GetRect();
    const auto& sprite = image.GetSprite();
    if (image.PreserveAspect() && sprite)
      rect = FitAspect(rect, item.element->Pivot(), sprite->PixelSize());
    FillCorners(image, corners_);
    TextureSource texture;
    texture.asset = sprite;
    writer_.Fan(item, texture, rect, corners_, color);
  }

  void Draw(const Item& item, const RawImage& raw) {
    const glm::vec4 color = ToVec4(raw.GetColor());
    if (color.a <= 0.0f) return;
    const glm::vec4 uv = raw.UvRect();
    QuadCorners(corners_, glm::vec2(0.0f), glm::vec2(1.0f));
    for (Corner& corner : corners_) {
      const glm::vec2 up = glm::vec2(uv) + corner.unit * glm::vec2(uv.z, uv.w);
      corner.uv = up;
    }
    TextureSource texture;
    texture.asset = raw.GetTexture();
    writer_.Fan(item, texture, item.element->GetRect(), corners_, color);
  }

  void Draw(const Item& item, const Text& text) {
    const glm::vec4 color = Tint(item, text.GetColor());
    if (color.a <= 0.0f || text.GetText().empty()) return;
    const Font* font = FontOf(text);
    if (!font) return;
    const float unitsPerPixel = 1.0f / item.context.pixelsPerUnit;
    const Rect rect = item.element->GetRect();
    const TextLayout& layout = LayoutOf(item, text, *font);
    TextureSource texture;
    // A shrunk text was laid out below its own size.
    texture.pixels = font->Atlas(layout.pixelSize);
    const glm::vec2 atlasSize(texture.pixels->size);
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
      const Rect quad{rect.min + glyph.quad.min * unitsPerPixel, glyph.quad.size * unitsPerPixel};
      const glm::vec2 uvLow = glm::vec2(glyph.atlasMin) / atlasSize;
      const glm::vec2 uvHigh = glm::vec2(glyph.atlasMin + glyph.atlasSize) / atlasSize;
      // The bitmap's top row sits at the quad's top edge.
      corners_ = {{{0.0f, 0.0f}, {uvLow.x, 1.0f - uvHigh.y}},
                  {{1.0f, 0.0f}, {uvHigh.x, 1.0f - uvHigh.y}},
                  {{1.0f, 1.0f}, {uvHigh.x, 1.0f - uvLow.y}},
                  {{0.0f, 1.0f}, {uvLow.x, 1.0f - uvLow.y}}};
      writer_.Fan(item, texture, quad, corners_, color);
    }
  }

  static const TextLayout& LayoutOf(const Item& item, const Text& text, const Font& font) {
    return text.LayoutFor(font, PixelSize(text, item.context),
                          item.element->GetRect().size * item.context.pixelsPerUnit);
  }

  static int PixelSize(const Text& text, const Context& context) {
    return Font::PixelSizeFor(static_cast<float>(text.FontSize()), context.pixelsPerUnit);
  }

  const Font* FontOf(const Text& text) {
    if (text.GetFont()) return text.GetFont().get();
    if (!defaultFontLooked_) {
      defaultFontLooked_ = true;
      AssetDatabase& assets = Engine::Current().Service<AssetDatabase>();
      defaultFont_ = assets.Load<Font>(std::string(Font::kDefaultName));
      // A font that is there but broken has said so already.
      if (!defaultFont_ && !assets.Exists<Font>(Font::kDefaultName)) ReportMissingFont();
    }
    return defaultFont_.get();
  }

  static void ReportMissingFont() {
    // Once per run: every frame would say the same.
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Error("fonts/" + std::string(Font::kDefaultName) + ".ttf" +
               ": default font not found in the asset roots; text is not drawn");
  }

  BatchWriter writer_;
  std::vector<const SceneObject*>& viewports_;
  std::vector<Item>& items_;
  std::vector<Corner>& corners_;
  std::shared_ptr<const Font> defaultFont_;
  bool defaultFontLooked_ = false;
};

}  // namespace

void UiDrawBuilder::Append(RenderFrame& frame) {
  static Scratch scratch;
  Builder builder(frame, scratch);
  // Canvases draw in the order they were made, however often a screen was switched off and on.
  std::vector<Canvas*>& canvases = scratch.canvases;
  canvases.assign(Canvas::EnabledCanvases().begin(), Canvas::EnabledCanvases().end());
  std::ranges::sort(canvases, {}, &Canvas::GetInstanceID);
  // Plates in the world draw from the farthest to the nearest, so a nearer one covers the one
  // behind instead of the two texts running together; they never write depth to hide each
  // other. The screen's canvases keep their order and draw in a pass of their own.
  if (const Camera* camera = Camera::Main()) {
    const glm::vec3 eye = camera->GetTransform().Position();
    const auto distance = [&eye](const Canvas* canvas) {
      if (canvas->IsScreenSpace()) return -1.0f;
      const glm::vec3 offset = canvas->GetTransform().Position() - eye;
      return glm::dot(offset, offset);
    };
    std::ranges::stable_sort(canvases, std::greater<>(), distance);
  }
  for (Canvas* canvas : canvases) {
    const SceneObject* parent = canvas->GetSceneObject().Parent();
    // A canvas inside another is drawn as part of the outer one's tree.
    if (parent && parent->GetComponentInParent<Canvas>()) continue;
    canvas->Refresh();
    builder.Collect(*canvas);
  }
  builder.Emit();
}

}  // namespace engine
