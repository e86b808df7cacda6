/*
 * Tests the behaviour of single widgets: image fill and native size, loading image assets, scroll
 * positions with their listeners, and scale tweens over time. The base fixture owns an engine with
 * one canvas, and the scroll and tween fixtures add their own elements to it. Asset tests write
 * real files into a temporary folder and install a database on it, while tween tests advance the
 * engine by frames of a fixed length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetDatabase;
using engine::Engine;
using engine::RectTransform;
using engine::SceneObject;

// An asset folder of its own for each test, removed afterwards.
class TempAssets {
 public:
  // The folder is named after the running test, so different tests do not share files.
  TempAssets() : root_(fs::temp_directory_path() / ("saltmere-ui-" + UniqueName())) {
    fs::create_directories(root_);
  }
  // Removes the whole tree, so the paths handed out by the write methods are dead once this object
  // goes out of scope.
  ~TempAssets() { fs::remove_all(root_); }
  const fs::path& Root() const { return root_; }

  // Writes a plain RGBA image, 4 bytes a pixel and width * 4 bytes a row. The content is uniform,
  // since the tests look just at sizes.
  fs::path WritePng(const std::string& folder, const std::string& name, int width, int height) {
    const fs::path file = Folder(folder) / (name + ".png");
    const std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
    stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4);
    return file;
  }
  fs::path WriteText(const std::string& folder, const std::string& fileName,
                     const std::string& text) {
    const fs::path file = Folder(folder) / fileName;
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the path is returned.
    std::ofstream(file) << text;
    return file;
  }

 private:
  // googletest has no current test outside a running one and returns null there, so a TempAssets
  // must be made within a test or its fixture.
  static std::string UniqueName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "-" + test->name();
  }
  // Creating a folder that already exists is not an error, so several files can go into the same
  // one.
  fs::path Folder(const std::string& folder) {
    fs::create_directories(root_ / folder);
    return root_ / folder;
  }
  fs::path root_;
};

class UiWidgetTest : public ::testing::Test {
 protected:
  SceneObject& AddElement(glm::vec2 size, SceneObject* parent = nullptr) {
    SceneObject& object = engine.GetScene().CreateObject("element", parent ? parent : &canvas);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
  }

  Engine engine;
  // Holds the object, not its component, because elements need an object as parent. The engine is
  // declared above it and is therefore ready when this initialiser runs.
  SceneObject& canvas = [this]() -> SceneObject& {
    SceneObject& o = engine.GetScene().CreateObject("Canvas");
    o.AddComponent<engine::Canvas>();
    return o;
  }();
};

TEST_F(UiWidgetTest, FillAmountStaysWithinZeroAndOne) {
  auto& image = AddElement({10, 10}).AddComponent<engine::Image>();
  // One value below the range, two that pass unchanged, the upper limit included, and one above
  // it.
  const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
  for (const auto& [set, expected] : cases) {
    image.SetFillAmount(set);
    EXPECT_FLOAT_EQ(image.FillAmount(), expected) << "set " << set;
  }
}

TEST_F(UiWidgetTest, NativeSizeIsTheSpritePixelSizeWhateverTheAnchors) {
  TempAssets files;
  // Width and height differ, so swapped axes would show.
  files.WritePng("sprites", "coin", 64, 32);
  auto& assets = engine.InstallService(std::make_unique<AssetDatabase>(files.Root()));
  const auto coin = assets.Load<engine::Sprite>("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->PixelSize(), glm::ivec2(64, 32));

  SceneObject& object = AddElement({10, 10});
  auto& element = *object.GetComponent<RectTransform>();
  element.SetAnchorMin({0.0f, 0.0f});
  // The anchors now span half the canvas in x, so the width is that span plus sizeDelta. Writing
  // 64 into sizeDelta alone would give a wider element; the span has to be taken off.
  element.SetAnchorMax({0.5f, 0.0f});
  const glm::vec2 stretched = element.Size();
  auto& image = object.AddComponent<engine::Image>();
  image.SetNativeSize();
  EXPECT_EQ(element.Size(), stretched) << "no sprite, no change";

  image.SetSprite(coin);
  image.SetNativeSize();
  EXPECT_EQ(element.Size(), glm::vec2(64, 32));
}

TEST_F(UiWidgetTest, ImageAssetsLoadByNameAndABrokenFileIsOneErrorLine) {
  TempAssets files;
  files.WritePng("textures", "island", 128, 256);
  // The name looks like an image but the content is text, so the file is found and then fails to
  // decode.
  const fs::path broken = files.WriteText("sprites", "broken.png", "not an image");
  auto& assets = engine.InstallService(std::make_unique<AssetDatabase>(files.Root()));

  auto& raw = AddElement({10, 10}).AddComponent<engine::RawImage>();
  raw.SetTexture(assets.Load<engine::Texture>("island"));
  ASSERT_TRUE(raw.GetTexture());
  EXPECT_EQ(raw.GetTexture()->PixelSize(), glm::ivec2(128, 256));

  // Capturing starts just before the broken load, so the count below covers that load alone.
  LogCapture log;
  EXPECT_FALSE(assets.Load<engine::Sprite>("broken"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines[0].text.find(broken.string()), std::string::npos) << log.lines[0].text;
  // A name with no file gives an empty result as well, not an exception.
  EXPECT_FALSE(assets.Load<engine::Sprite>("missing"));
}

// A 100x100 viewport over content 300 wide and 400 high, whose top-left starts at the
// viewport's top-left.
class ScrollViewTest : public UiWidgetTest {
 protected:
  // With the anchors and pivot at the top-left, an anchored position of (0, 0) puts the top-left
  // corners together. Scrolling down moves the content up, to positive y; scrolling right moves it
  // to negative x.
  void SetUp() override {
    auto& element = *content.GetComponent<RectTransform>();
    element.SetAnchorMin({0.0f, 1.0f});
    element.SetAnchorMax({0.0f, 1.0f});
    element.SetPivot({0.0f, 1.0f});
    element.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&element);
    scroll.AddValueChangedListener([this](glm::vec2 p) { heard.push_back(p); });
  }
  glm::vec2 ContentPosition() const {
    return content.GetComponent<RectTransform>()->AnchoredPosition();
  }

  // The order is needed: the content is created as a child of the view, and SetUp then hands it to
  // the scroll component.
  SceneObject& view = AddElement({100, 100});
  engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
  SceneObject& content = AddElement({300, 400}, &view);
  std::vector<glm::vec2> heard;
};

TEST_F(ScrollViewTest, NormalisedPositionsMoveTheContentAndTellTheListeners) {
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "starts at the top";
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f) << "and at the left";

  struct Case {
    bool vertical;
    float set;
    glm::vec2 content;   // anchored position after the change
    glm::vec2 reported;  // (horizontal, vertical)
  };
  // The cases run in sequence and keep the other axis from the case before. The content overhangs
  // by 300 - 100 = 200 across and 400 - 100 = 300 down, so vertical 0.5 gives y = (1 - 0.5) * 300
  // = 150 and horizontal 1 gives x = -200.
  const Case cases[] = {
      {true, 0.0f, {0, 300}, {0, 0}},         // bottom edges meet
      {true, 0.5f, {0, 150}, {0, 0.5f}},      //
      {false, 1.0f, {-200, 150}, {1, 0.5f}},  // right edges meet
      {true, 7.0f, {-200, 0}, {1, 1}},        // clamped to the top
  };
  for (const Case& c : cases) {
    heard.clear();
    if (c.vertical)
      scroll.SetVerticalNormalizedPosition(c.set);
    else
      scroll.SetHorizontalNormalizedPosition(c.set);
    EXPECT_NEAR(ContentPosition().x, c.content.x, 1e-3f) << c.set;
    EXPECT_NEAR(ContentPosition().y, c.content.y, 1e-3f) << c.set;
    // One change tells the listener once, with both axes in the same value.
    ASSERT_EQ(heard.size(), 1u) << c.set;
    EXPECT_NEAR(heard[0].x, c.reported.x, 1e-5f) << c.set;
    EXPECT_NEAR(heard[0].y, c.reported.y, 1e-5f) << c.set;
  }
}

TEST_F(ScrollViewTest, ListenersHearOnlyRealMovesUntilRemoved) {
  std::vector<glm::vec2> other;
  const auto id = scroll.AddValueChangedListener([&](glm::vec2 p) { other.push_back(p); });
  // Setting the position it already has is not a move, so neither listener may be called.
  scroll.SetVerticalNormalizedPosition(1.0f);
  EXPECT_TRUE(heard.empty()) << "already at the top";

  scroll.RemoveValueChangedListener(id);
  // The fixture's listener must still hear this: removing by id takes out one listener, not the
  // whole list.
  scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(other.empty());

  // Moving the content by hand is read back too.
  content.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 75.0f});
  // The position is worked out from where the content lies: 1 - 75 / 300 = 0.75.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75f, 1e-5f);
}

class ScaleTweenTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    tween.SetFrom(glm::vec3(1.0f));
    tween.SetTo(glm::vec3(2.0f));
    tween.SetDuration(1.0f);
    engine.RunFrames(1);
  }
  // The start and target scales are the same on all axes, so x stands for the whole.
  float Scale() const { return object.GetTransform().LocalScale().x; }

  SceneObject& object = AddElement({10, 10});
  engine::ScaleTween& tween = object.AddComponent<engine::ScaleTween>();
};

TEST_F(ScaleTweenTest, PlaysTowardsTheTargetInEachLoopMode) {
  using engine::TweenLoop;
  struct Case {
    TweenLoop loop;
    int quarterSeconds;
    float scale;
    bool playing;
  };
  // The tween goes from 1 to 2 in one second. After 5 quarters, None has stopped at 2, Loop is
  // 0.25 into its second run at 1.25, and PingPong is 0.25 into the way back at 1.75. After 8,
  // PingPong is back at 1 and still playing.
  const Case cases[] = {
      {TweenLoop::None, 2, 1.5f, true},     {TweenLoop::None, 5, 2.0f, false},
      {TweenLoop::Loop, 5, 1.25f, true},    {TweenLoop::PingPong, 5, 1.75f, true},
      {TweenLoop::PingPong, 8, 1.0f, true},
  };
  for (const Case& c : cases) {
    tween.SetLoop(c.loop);
    // Play has to start over, because the case before left the tween at another scale. The check
    // below runs before any frame has passed.
    tween.Play();
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "starts from `from`";
    engine.RunFrames(c.quarterSeconds, 0.25f);
    EXPECT_FLOAT_EQ(Scale(), c.scale) << static_cast<int>(c.loop) << " " << c.quarterSeconds;
    EXPECT_EQ(tween.IsPlaying(), c.playing) << static_cast<int>(c.loop) << " " << c.quarterSeconds;
  }
}

TEST_F(ScaleTweenTest, ResetStopsAndRestoresTheStartScale) {
  tween.Play();
  // Half a second brings the scale to 1.5, so the reset has something to undo.
  engine.RunFrames(2, 0.25f);
  tween.Reset();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  engine.RunFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "stays stopped";
}

TEST_F(ScaleTweenTest, OnlyATweenThatIgnoresTimeScaleRunsWhileTimeStands) {
  // The time scale is static and outlives this test's engine, so it is put back to 1 at the end.
  // The checks here use EXPECT, which does not leave the function on failure.
  engine::Time::SetTimeScale(0.0f);
  tween.Play();
  engine.RunFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  // Switched on while playing. The result of 1.5 counts just the two frames after this; the half
  // second spent standing still is not made up, or the scale would reach 2.
  tween.SetIgnoreTimeScale(true);
  engine.RunFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
