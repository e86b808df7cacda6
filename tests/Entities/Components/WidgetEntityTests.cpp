/*
 * Checks the entities that drive larger widgets: paged and simple grids, sliders, scroll views,
 * world buttons, particle effects, sprites and render properties. Scenes are loaded from JSON,
 * messages go out on the GEMP bus, and the tests read the resulting objects, the recorded events
 * or the log. Grids need their init message before a fill, because it names the templates the
 * cells are made from. Several tests count error lines, so that a problem is reported once and
 * names the object it belongs to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Entities/Components/GEMPGOEntityButton.h"
#include "Scripts/Entities/Components/GEMPGOEntityRenderProperty.h"
#include "Scripts/Entities/Components/GEMPGOEntitySprite.h"
#include "Scripts/Entities/Components/GEMPUIEntityGrid.h"
#include "Scripts/Entities/Components/GEMPUIEntityGridCell.h"
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGrid.h"
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGridCell.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/Manager/Data/BaseDataRecords.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyId.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Spin.h"
#include "engine/ui/Text.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Entity;
using GEMP::Events;

class WidgetEntityTest : public GameFixture {
 protected:
  // The square screen puts the centre at (500, 500), which the button test presses, and gives the
  // grid's clip rectangle its numbers.
  WidgetEntityTest() { engine::Screen::Current().SetSize(1000, 1000); }

  // Counts matching error lines over everything logged so far in the test, so an expected 1 also
  // proves that no later step repeated the error.
  int ErrorsMentioning(const std::string& text) {
    int found = 0;
    for (const auto& line : Log().lines)
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos)
        ++found;
    return found;
  }
};

// A 600 wide paged view: the grid on a scroll view whose content holds the pages, with a dot
// row beside it; its cells are of kind UIImageEquipment.
constexpr const char* kGrid = R"({"name": "canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "Shop", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [600, 600]}}, {"type": "Image"},
      {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "vertical": false}},
      {"type": "ScrollSnap", "fields": {"pageSelectionContainer": {"ref": "dots"}}},
      {"type": "GEMPUIEntityGrid", "fields": {"Entity": "UIEntityEquipment", "ManualStart": false,
        "MaxElementsOnPage": 4, "CellsStringEvent": "UIImageEquipment"}}],
    "children": [
      {"id": "content", "name": "Content", "components": [{"type": "RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                   "sizeDelta": [600, 0]}}]},
      {"id": "dots", "name": "Dots", "components": [{"type": "RectTransform"}]}]}]})";

// Makes count elements with consecutive ids, so (10, 5) gives 10 to 14. They share a model name; a
// test that wants another one changes the element before sending it.
std::vector<std::shared_ptr<BaseDataEntity>> Elements(int first, int count) {
  std::vector<std::shared_ptr<BaseDataEntity>> elements;
  for (int id = first; id < first + count; ++id) {
    auto element = std::make_shared<BaseDataEntity>();
    element->Id = id;
    element->PrefabName = "ResourceWOOD";
    elements.push_back(element);
  }
  return elements;
}

class GridTest : public WidgetEntityTest {
 protected:
  // Loads the scene on first use and then returns the same grid, so repeated fills in one test act
  // as refills and not as fresh grids. The scene owns the component; this is a plain pointer to
  // it.
  GEMPUIEntityGrid& Grid() {
    if (!grid_) grid_ = Load(kGrid).GetComponentInChildren<GEMPUIEntityGrid>();
    return *grid_;
  }
  void InitAndFill(int first, int count) {
    // The grid must be loaded before the messages go out, or nothing would be there to receive
    // them.
    Grid();
    GEMP::Emit(UIGridInit_Message(Entity::UIEntityEquipment, "GridCell", "GridPage", "GridDot"));
    GEMP::Emit(UIGridFill_Message(Entity::UIEntityEquipment, Elements(first, count)));
  }
  // Selection is separate from being open: the first cell below has this object active while its
  // Opened object is not.
  static bool Selected(const GEMPUIEntityGridCell& cell) {
    return cell.OpenedSelection->ActiveSelf();
  }
  engine::ScrollSnap& Snap() { return *Grid().GetComponent<engine::ScrollSnap>(); }

 private:
  GEMPUIEntityGrid* grid_ = nullptr;
};

TEST_F(GridTest, CellsFillPagesWithADotPerPageWhenThereAreSeveral) {
  struct Case {
    int count;
    size_t pages, dots;
  };
  // With 4 cells to a page, 5 need two pages and 8 fill two exactly. A single page gets no dots,
  // and an empty fill leaves no page. The cases share one grid, so they also cover growing,
  // shrinking and emptying it.
  for (const Case c : {Case{5, 2, 2}, Case{3, 1, 0}, Case{8, 2, 2}, Case{0, 0, 0}}) {
    Grid();
    InitAndFill(10, c.count);
    EXPECT_EQ(Grid().PageCount(), c.pages) << c.count;
    EXPECT_EQ(Grid().DotCount(), c.dots) << c.count;
    // Integer division gives the page: ids 10 to 13 fall on page 0, and id 14 on page 4 / 4 = 1.
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(Grid().PageOf(10 + i), i / 4) << c.count;
  }
  // The last case was empty, so nothing may remain under Dots. A frame passes first, so that
  // removals which wait for the end of a frame are counted too.
  Step();
  EXPECT_EQ(Find("Dots")->GetTransform().ChildCount(), 0) << "refills leave no old dots";
}

TEST_F(GridTest, TheLowestIdStartsSelectedAndSelectingTurnsToItsPage) {
  InitAndFill(10, 5);
  Step();
  // Id 10 is the lowest and sits on page 0; id 14 is the fifth cell and so the first on page 1.
  GEMPUIEntityGridCell* first = Grid().Cell(10);
  GEMPUIEntityGridCell* last = Grid().Cell(14);
  ASSERT_TRUE(first && last);
  EXPECT_EQ(Grid().SelectedCell(), first);
  EXPECT_TRUE(Selected(*first));
  EXPECT_FALSE(first->Opened->ActiveSelf()) << "cells start closed";
  EXPECT_EQ(first->Entity, Entity::UIImageEquipment);
  EXPECT_EQ(last->CustomData.CustomId, 14);

  // Selecting by message moves the mark and turns the page within the emit: both are checked
  // without a frame in between.
  GEMP::Emit(UIGridSelectCell_Message(Entity::UIEntityEquipment, 14));
  EXPECT_EQ(Grid().SelectedCell(), last);
  EXPECT_FALSE(Selected(*first));
  EXPECT_EQ(Snap().CurrentPage(), 1);

  GEMP::Emit(UIGridSelectCell_Message(Entity::UIEntityEquipment, 99));
  EXPECT_EQ(Grid().SelectedCell(), last) << "an id without a cell is ignored";
  EXPECT_EQ(Snap().CurrentPage(), 1);

  // The click is handed to the cell's own object, so it does not matter that the view is on the
  // other page.
  engine::PointerEvents::Click(first->GetSceneObject(), {500, 500});
  EXPECT_EQ(Grid().SelectedCell(), first) << "a click selects";
}

TEST_F(GridTest, OpenedCellsByListAndById) {
  InitAndFill(10, 5);
  // Id 77 has no cell and must not disturb the others. The second message opens one more cell and
  // leaves 11 and 12 open, so the two forms add up.
  GEMP::Emit(UIGridSetOpened_Message(Entity::UIEntityEquipment, std::vector<int32_t>{11, 12, 77}));
  GEMP::Emit(UIGridSetOpened_Message(Entity::UIEntityEquipment, 14));
  for (int id = 10; id < 15; ++id) {
    // Opened and Closed are checked as a pair: exactly one of the two objects is active in every
    // cell.
    const bool opened = id != 10 && id != 13;
    EXPECT_EQ(Grid().Cell(id)->Opened->ActiveSelf(), opened) << id;
    EXPECT_EQ(Grid().Cell(id)->Closed->ActiveSelf(), !opened) << id;
  }
}

TEST_F(GridTest, ModelsTurnInTheirCellsClippedToTheVisiblePage) {
  InitAndFill(10, 1);
  const GEMPUIEntityGridCell& cell = *Grid().Cell(10);
  const engine::SceneObject& pivot = *cell.ObjectPivot;
  ASSERT_EQ(pivot.GetTransform().ChildCount(), 1);
  const engine::SceneObject& model = pivot.GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_TRUE(model.GetComponent<engine::Spin>());
  // The page is centred, so it covers x from 200 to 800; the mask lies one pixel inside, at 201
  // and 799, and spans the full height of 1000.
  EXPECT_EQ(Grid().Mask(), glm::vec4(201, 0, 799, 1000)) << "the 600 wide page of 1000";
  const auto* renderer = model.GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_TRUE(renderer);
  // The clip rectangle is set per renderer through a property block. The vector is looked up by
  // property id, and the pointer found lies inside this local block, so the block must outlive its
  // use.
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  const glm::vec4* clip = block.FindVector(engine::PropertyId::FromName("_CustomClipRect"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(*clip, Grid().Mask());
}

TEST_F(GridTest, FillingBeforeInitOrWithMissingTemplatesSaysSoOnce) {
  // The grid is loaded but gets no init message, which is what the first fill has to report.
  Grid();
  GEMP::Emit(UIGridFill_Message(Entity::UIEntityEquipment, Elements(1, 3)));
  EXPECT_EQ(ErrorsMentioning("Grid needed to be initialized first by GEMP Event UIGridInit: Shop"),
            1);
  EXPECT_EQ(Grid().PageCount(), 0u);

  // One bad name out of three is enough: the init reports it, and the fill that follows makes no
  // pages.
  GEMP::Emit(UIGridInit_Message(Entity::UIEntityEquipment, "GridCell", "NoSuchPage", "GridDot"));
  EXPECT_EQ(ErrorsMentioning("GEMPUIEntityGrid on canvas/Shop: no template named \"NoSuchPage\""),
            1);
  GEMP::Emit(UIGridFill_Message(Entity::UIEntityEquipment, Elements(1, 3)));
  EXPECT_EQ(Grid().PageCount(), 0u);

  // A complete init afterwards makes the same grid usable again, so the earlier failure does not
  // stick.
  InitAndFill(1, 1);
  auto missing = Elements(5, 1);
  missing[0]->PrefabName = "NoSuchModel";
  GEMP::Emit(UIGridFill_Message(Entity::UIEntityEquipment, missing));
  EXPECT_EQ(ErrorsMentioning("no template named \"NoSuchModel\""), 1);
  // Id 5 is new in this fill, so finding its cell shows that the missing model did not stop the
  // cell from being made.
  EXPECT_TRUE(Grid().Cell(5)) << "the cell stands without its model";
}

TEST_F(WidgetEntityTest, SimpleGridMakesOneCellPerNameOnceItHasItsTemplate) {
  auto& grid = *Load(R"({"name": "canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "List", "components": [{"type": "RectTransform"},
      {"type": "GEMPUIEntitySimpleGrid", "fields": {"Entity": "UIEntityEquipment",
        "ManualStart": false}}]}]})")
                    .GetComponentInChildren<GEMPUIEntitySimpleGrid>();
  // Each fill is followed by a frame, so cells replaced by the fill are gone before the children
  // are counted.
  const auto fill = [&](std::vector<std::string> names) {
    GEMP::Emit(UISimpleGridFill_Message(Entity::UIEntityEquipment, std::move(names)));
    Step();
  };
  fill({"ResourceWOOD", "ResourceGLASS"});
  EXPECT_EQ(grid.GetTransform().ChildCount(), 0) << "no template yet: ignored";

  GEMP::Emit(UISimpleGridInit_Message(Entity::UIEntityEquipment, "SimpleGridCell"));
  fill({"ResourceWOOD", "ResourceGLASS"});
  // Three names after two must leave 3 children, not 5. The unknown name still gets a cell, but
  // one without a model.
  fill({"ResourceGLASS", "ResourceWOOD", "NoSuchModel"});
  ASSERT_EQ(grid.GetTransform().ChildCount(), 3) << "a fill replaces the cells";
  // Stops at 2 because the third cell belongs to the unknown name and has no model under its
  // ObjectParent.
  for (int i = 0; i < 2; ++i) {
    const auto* cell = grid.GetTransform()
                           .GetChild(i)
                           ->GetSceneObject()
                           .GetComponent<GEMPUIEntitySimpleGridCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ObjectParent->GetTransform().ChildCount(), 1) << i;
  }
  // The trailing slash would match a path that goes on below the cell. The second check wants the
  // path to end at the cell itself.
  EXPECT_EQ(ErrorsMentioning("GEMPUIEntitySimpleGridCell on canvas/List/SimpleGridCell/"), 0)
      << "the path names the cell itself";
  EXPECT_EQ(ErrorsMentioning("on canvas/List/SimpleGridCell: no template named \"NoSuchModel\""),
            1);
}

// A control on an entity of kind UIImagePasiveIncomeCircle.
std::string FillControl(const std::string& control, const std::string& entity) {
  // The control and the entity go on the same object, with the control first; both arguments are
  // component type names and are pasted in as they are.
  return R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [{"name": "bar",
    "components": [{"type": "RectTransform"}, {"type": ")" +
         control + R"("}, {"type": ")" + entity +
         R"(", "fields": {"Entity": "UIImagePasiveIncomeCircle", "ManualStart": false}}]}]})";
}

// Slider and Scrollbar are both used through SetValue and Value, so one template checks the two.
// The step function is passed in because stepping belongs to the fixture.
template <class Control>
void ExpectAnimatedFill(Control& control, const std::function<void(int)>& step) {
  // The way from 0.2 to 0.8 has its middle at 0.5. An even run over one second would be at 0.49
  // after 29 frames and 0.51 after 31, so the two checks bracket the half-second mark. The 40
  // further frames pass the full second.
  control.SetValue(0.2f);
  GEMP::Emit(UIFillAmount_Message(Entity::UIImagePasiveIncomeCircle, 0.8f, false));
  EXPECT_FLOAT_EQ(control.Value(), 0.2f);
  step(29);
  EXPECT_LT(control.Value(), 0.5f);
  step(2);
  EXPECT_GT(control.Value(), 0.5f) << "past half way after half a second";
  step(40);
  EXPECT_FLOAT_EQ(control.Value(), 0.8f);

  GEMP::Emit(UIFillAmount_Message(Entity::UIImagePasiveIncomeCircle, 0.1f, true));
  EXPECT_FLOAT_EQ(control.Value(), 0.1f) << "forced: at once";
  // The forced value has to stay put, so a few frames run to show that no animation follows it.
  step(5);
  EXPECT_FLOAT_EQ(control.Value(), 0.1f);
}

TEST_F(WidgetEntityTest, SliderAndScrollBarAnimateTheirValueTowardsTheFill) {
  const auto step = [this](int frames) { Step(frames, 1.0f / 60.0f); };
  engine::SceneObject& slider = Load(FillControl("Slider", "GEMPUIEntitySlider"));
  ExpectAnimatedFill(*slider.GetComponentInChildren<engine::Slider>(), step);
  // Both scenes use the same Entity kind, so the first is destroyed, and a frame stepped, before
  // the second loads. Otherwise the fill messages would concern two entities at once.
  Scene().Destroy(slider);
  Step();
  engine::SceneObject& bar = Load(FillControl("Scrollbar", "GEMPUIEntityScrollbar"));
  ExpectAnimatedFill(*bar.GetComponentInChildren<engine::Scrollbar>(), step);
}

TEST_F(WidgetEntityTest, AScrollViewReportsEachMoveWithItsId) {
  BusRecorder bus;
  // The recorder keeps what it receives from here on. This is a reference into it, so moves made
  // later show up without asking again.
  const auto& reports = bus.Keep<ScrollUpdate_Message>();
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "view", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
      {"type": "ScrollRect", "fields": {"content": {"ref": "content"}}},
      {"type": "GEMPUIScrollEntity", "fields": {"Entity": "UIEntityEquipment", "ManualStart": false,
        "CustomData": {"CustomId": 7}}}],
      "children": [{"id": "content", "name": "content", "components": [{"type": "RectTransform",
        "fields": {"sizeDelta": [300, 100]}}]}]}]})");
  auto& scroll = *Find("view")->GetComponent<engine::ScrollRect>();
  // The content is 300 wide in a view of 100, which leaves 200 to scroll. Centred, its position
  // runs from 100 at 0 to -100 at 1, and is 0 at 0.5.
  scroll.SetHorizontalNormalizedPosition(1.0f);
  scroll.SetHorizontalNormalizedPosition(1.0f);  // no move, no report
  scroll.SetHorizontalNormalizedPosition(0.5f);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].ScrollId, 7);
  EXPECT_NEAR(reports[0].NewPosition.x, -100.0f, 1e-3f) << "the content's anchored position";
  EXPECT_NEAR(reports[1].NewPosition.x, 0.0f, 1e-3f);
}

// A 2x2x2 box five units in front of the main camera, which looks down +z from the origin.
constexpr const char* kWorldButton = R"({"name": "world", "children": [
    {"name": "camera", "components": [{"type": "Camera", "fields": {"isMain": true}}]},
    {"name": "sign", "transform": {"position": [0, 0, 5]}, "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
      {"type": "GEMPGOEntityButton", "fields": {"Entity": "UIEntityEquipment", "ManualStart": false,
        "ButtonEventString": "ButtonClosePanel_Clicked", "CustomData": {"CustomId": 3}}}],
      "children": [{"name": "sparks", "components": [{"type": "ParticleSystem",
        "fields": {"playOnAwake": false}}]}]}]})";

TEST_F(WidgetEntityTest, AWorldButtonEmitsOnlyForAQuickTapInPlace) {
  Load(kWorldButton);
  Step(3);
  BusRecorder bus;
  struct Case {
    const char* what;
    // Pointer positions in screen pixels. The frame counts go by 60 a second: 5 frames are about
    // 0.083 s, inside the 0.1 s limit, and 18 are 0.3 s, beyond it.
    glm::vec2 press, release;
    int heldFrames;
    bool emits;
  };
  // Apart from the first, each case breaks one condition: time, place, or being over the object at
  // the press or the release. Moving by a single pixel is enough to cancel the tap even though the
  // pointer is still on the box.
  const Case cases[] = {
      {"a tap within 0.1 s", {500, 500}, {500, 500}, 5, true},
      {"held 0.3 s", {500, 500}, {500, 500}, 18, false},
      {"moved a pixel", {500, 500}, {501, 500}, 5, false},
      {"released off the object", {500, 500}, {5, 5}, 5, false},
      {"pressed off the object", {5, 5}, {5, 5}, 5, false},
  };
  engine::Input& input = engine::Input::Current();
  for (const Case& c : cases) {
    bus.Clear();
    input.PressPointer(c.press);
    Step(c.heldFrames);
    // The pointer moves before it is let go, so the release happens at the new place. The frame
    // after it lets the button act before the count is read.
    input.MovePointer(c.release);
    input.ReleasePointer(c.release);
    Step();
    EXPECT_EQ(bus.Count(Events::ButtonClosePanel_Clicked), c.emits ? 1 : 0) << c.what;
  }
}

TEST_F(WidgetEntityTest, ParticleEntitiesPlayAndStopTheirEffect) {
  // This scene has its effect on a child of the entity, while the canvas scene below has it on the
  // entity's own object. Neither plays on awake, so a playing effect can only come from a message.
  Load(kWorldButton);
  Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [{"name": "burst",
    "components": [{"type": "RectTransform"},
      {"type": "ParticleSystem", "fields": {"playOnAwake": false}},
      {"type": "GEMPUIEntityParticleSystem", "fields": {"Entity": "UIResourceImage",
        "ManualStart": false}}]}]})");
  const auto* sparks = Find("sparks")->GetComponent<engine::ParticleSystem>();
  const auto* burst = Find("burst")->GetComponent<engine::ParticleSystem>();
  GEMP::Emit(EntityParticleSystemPlay_Message(Entity::UIEntityEquipment));
  EXPECT_TRUE(sparks->IsPlaying()) << "the world button's effect below it";
  EXPECT_FALSE(burst->IsPlaying());
  GEMP::Emit(EntityParticleSystemPlay_Message(Entity::UIResourceImage));
  // Stopping one kind after starting the other shows that the messages stay apart: burst keeps
  // playing.
  GEMP::Emit(EntityParticleSystemStop_Message(Entity::UIEntityEquipment));
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(WidgetEntityTest, AWorldSpriteTakesASpriteByNameAndItsColour) {
  const auto& renderer = *Load(R"({"name": "sign", "components": [{"type": "SpriteRenderer"},
    {"type": "GEMPGOEntitySprite", "fields": {"Entity": "UIResourceImage",
      "ManualStart": false}}]})")
                              .GetComponent<engine::SpriteRenderer>();
  GEMP::Emit(EntitySetSpriteRenderer_Message(Entity::UIResourceImage, std::string("WhiteSquare")));
  ASSERT_TRUE(renderer.GetSprite());
  GEMP::Emit(EntitySetSpriteColor_Message(Entity::UIResourceImage, engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(renderer.GetColor(), (engine::Color{1, 0, 0, 1}));

  // An unknown name clears the sprite set earlier and logs one error, which names the object and
  // the sprite.
  GEMP::Emit(EntitySetSpriteRenderer_Message(Entity::UIResourceImage, std::string("NoSuchIcon")));
  EXPECT_FALSE(renderer.GetSprite());
  EXPECT_EQ(ErrorsMentioning("GEMPGOEntitySprite on sign: no sprite named \"NoSuchIcon\""), 1);
}

TEST_F(WidgetEntityTest, ARenderPropertyColourCanBeSetAndPutBack) {
  engine::SceneObject& root = Load(R"({"name": "house", "components": [
      {"type": "GEMPGOEntityRenderProperty", "fields": {"Entity": "UIResourceImage",
        "ManualStart": false}}],
    "children": [{"name": "wall", "components": [{"type": "MeshRenderer",
      "fields": {"mesh": "Cube", "material": "Grass"}}]}]})");
  Step();
  const auto& wall = *root.GetComponentInChildren<engine::MeshRenderer>();
  const int32_t color = engine::PropertyId::FromName("_Color");
  // Reads the colour from the renderer's property block. The pointer found refers to the local
  // block, so the colour is copied out before the block goes; with no override set, a default
  // colour is returned.
  const auto shown = [&] {
    engine::MaterialPropertyBlock block;
    wall.GetPropertyBlock(block);
    const engine::Color* c = block.FindColor(color);
    return c ? *c : engine::Color{};
  };
  // Two colours are set in a row so that the later restore is a real test: it must bring back the
  // material's colour, not the red that the second message replaced.
  for (const engine::Color set : {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}}) {
    GEMP::Emit(SetRenderPropertyColor_Message(Entity::UIResourceImage, color, set, false, 0));
    Step();
    EXPECT_EQ(shown(), set);
  }
  // The true flag asks for the old colour back. The empty colour sent with it is not used, as the
  // check below shows.
  GEMP::Emit(SetRenderPropertyColor_Message(Entity::UIResourceImage, color, {}, true, 0));
  Step();
  EXPECT_EQ(shown(), (engine::Color{0.42f, 0.7f, 0.32f, 1})) << "the material's, from before";
}

TEST_F(WidgetEntityTest, AMissingSpriteFontOrTemplateInATemplateIsOneLineNamingItsObject) {
  struct Case {
    const char* child;
    const char* named;
  };
  const Case cases[] = {
      {R"({"name": "Coin", "components": [{"type": "RectTransform"},
         {"type": "Image", "fields": {"sprite": "NoSuchIcon"}}]})",
       "no sprite named \"NoSuchIcon\""},
      {R"({"name": "Coin", "components": [{"type": "RectTransform"},
         {"type": "Text", "fields": {"font": "NoSuchFont"}}]})",
       "no font named \"NoSuchFont\""},
      {R"({"name": "Coin", "template": "NoSuchBubble"})", "no template named \"NoSuchBubble\""},
  };
  for (const Case& c : cases) {
    // The log starts empty for each case, because exactly one line is expected from each load.
    Log().lines.clear();
    const std::string json = std::string(R"({"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [)") + c.child +
                             "]}";
    // The load as a whole has to fail, although only the child is at fault. The one line must lead
    // to the source, the parent and the missing name.
    EXPECT_FALSE(TryLoad(json)) << c.named;
    ASSERT_EQ(Log().lines.size(), 1u) << c.named;
    const std::string& line = Log().lines[0].text;
    EXPECT_NE(line.find(kSourceName), std::string::npos) << line;
    EXPECT_NE(line.find("Hud"), std::string::npos) << line;
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
  }
}

TEST_F(WidgetEntityTest, AMessageToAMissingEntityChangesNothingAndSaysNothing) {
  auto& text = *Load(R"({"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "count", "components": [{"type": "RectTransform"}, {"type": "Text",
      "fields": {"text": "5"}}, {"type": "GEMPUIEntityText", "fields": {
      "Entity": "UIResourceCount", "ManualStart": false, "CustomData": {"CustomId": 1}}}]}]})")
                    .GetComponentInChildren<engine::Text>();
  // Clears whatever loading logged, so that the final check covers the three messages alone.
  Log().lines.clear();
  // The kind matches but the custom id does not: the entity has 1 and the message asks for 2, so
  // the text stays "5".
  GEMP::Emit(UISetText_Message(Entity::UIResourceCount, "9", EntityCustomData(2)));
  GEMP::Emit(UISetText_Message(Entity::UITextBuildingInvestLeft, "9"));
  // No grid is loaded here, so even a fill without an init stays silent. The error for that comes
  // from a grid that is present.
  GEMP::Emit(UIGridFill_Message(Entity::UIEntityEquipment, Elements(1, 3)));
  EXPECT_EQ(text.GetText(), "5");
  EXPECT_TRUE(Log().lines.empty());
}

}  // namespace
