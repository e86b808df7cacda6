/*
 * Presses a real button through PointerEvents and checks everything that follows: bus events,
 * haptic pulses, sounds, colours, text and sprite. Make builds a fresh canvas, panel and button,
 * and the helpers below it always look at the latest one. The BusRecorder belongs to the fixture
 * and spans every button made in a test, so a test clears it where it needs an exact list.
 * PointerReports copies the contents of touch messages, which the recorder keeps only as
 * addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Entities/Components/GEMPUIEntityButton.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "support/BusRecorder.h"
#include "support/DataManagerTestAccess.h"
#include "support/GameFixture.h"

namespace {

using engine::PointerEvents;
using GEMP::Entity;
using GEMP::Events;
using TypeColor = UISetColor_Message::TypeColor;

// Copies what the button reports, which senders own only for the delivery.
class PointerReports : public virtual IUIPointerDown,
                       public virtual IUIPointerUp,
                       public virtual IUIHold {
 public:
  // Holds the bus event a report arrived under and, apart from it, the event the button is
  // configured to emit.
  struct Report {
    Events type;
    Events event;
    int32_t customId;
  };

  // Registers on construction and leaves on destruction, so a local instance hears just the
  // touches made in its own scope.
  PointerReports() { GEMP::AddAllInterfaceListeners(this); }
  ~PointerReports() override { GEMP::RemoveAllInterfaceListeners(this); }

  void I_UIPointerDown(Payload* data) override {
    Keep<UIPointerDown_Message>(Events::UIPointerDown, data);
  }
  void I_UIPointerUp(Payload* data) override {
    Keep<UIPointerUp_Message>(Events::UIPointerUp, data);
  }
  void I_UIHold(Payload* data) override { Keep<UIHold_Message>(Events::UIHold, data); }

  std::vector<Report> reports;

 private:
  // As gives null when the payload is not a T, and such a delivery is skipped.
  template <class T>
  void Keep(Events type, Payload* data) {
    if (auto* m = As<T>(data)) reports.push_back({type, m->Event, m->Customdata.CustomId});
  }
};

class UIEntityButtonTest : public GameFixture {
 protected:
  // The screen size is set before any canvas is loaded, and vibration starts allowed so that the
  // flags on the button decide.
  UIEntityButtonTest() {
    engine::Screen::Current().SetSize(1000, 2000);
    settings = &DataManagerTestAccess::UseSettings({.EnableVibration = true});
  }

  // A button on a panel; both the canvas and the panel carry a sound entity. The label below
  // the button starts inactive.
  GEMPUIEntityButton& Make(const std::string& buttonFields) {
    // The button answers to kind UIButtonClosePanel with custom id 7. Extra fields are joined with
    // a comma only when there are some, which keeps the JSON valid for an empty string.
    const std::string json = R"({"name": "canvas", "components": [{"type": "Canvas"},
        {"type": "AudioSource"}, {"type": "SFXEntity"}],
      "children": [{"name": "panel", "components": [{"type": "AudioSource"}, {"type": "SFXEntity"}],
        "children": [{"name": "button", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}},
          {"type": "Image"}, {"type": "Button"},
          {"type": "GEMPUIEntityButton", "fields": {"Entity": "UIButtonClosePanel", "ManualStart": false,
            "CustomData": {"CustomId": 7})" +
                             (buttonFields.empty() ? "" : ", " + buttonFields) + R"(}}],
          "children": [{"name": "label", "active": false, "components": [{"type": "Text"}]}]}]}]})";
    // Cases in a loop each get a fresh button: the previous one leaves the scene and the bus.
    if (root) Scene().Destroy(*root);
    // Lets the destruction take effect, so that Find cannot return the old button by the same
    // name.
    Step(1);
    root = &Load(json);
    entity = Find("button")->GetComponent<GEMPUIEntityButton>();
    return *entity;
  }
  engine::SceneObject& Object() const { return entity->GetSceneObject(); }
  engine::Button& Control() const { return *entity->GetComponent<engine::Button>(); }
  void Click() const { PointerEvents::Click(Object(), {}); }
  // Leaves out the three per-frame events, which would otherwise appear between touches whenever a
  // test steps.
  std::vector<Events> Emitted() const {
    std::vector<Events> events;
    for (const auto& d : bus.deliveries)
      if (d.event != Events::Update && d.event != Events::LateUpdate &&
          d.event != Events::FixedUpdate)
        events.push_back(d.event);
    return events;
  }
  // Counts pulses since the last ClearPulses, not just those of the latest touch.
  size_t Pulses() const { return engine::Haptics::Current().Pulses().size(); }
  bool Sounding(const char* object) const {
    return Find(object)->GetComponent<engine::AudioSource>()->IsPlaying();
  }

  // Points at settings held elsewhere; tests change them through it after the button exists.
  GameSettingsDataObject* settings = nullptr;
  // Null until the first Make, which is how Make knows there is nothing to destroy yet.
  engine::SceneObject* root = nullptr;
  GEMPUIEntityButton* entity = nullptr;
  BusRecorder bus;
};

TEST_F(UIEntityButtonTest, AClickEmitsTheConfiguredEventWithTheButtonsCustomData) {
  // The number 111 alone gives ButtonClosePanel_Clicked. A name that matches an event wins over
  // the number, and one that matches none falls back to it.
  const struct {
    const char* fields;
    Events expected;
  } cases[] = {
      {R"("ButtonEvent": 111)", Events::ButtonClosePanel_Clicked},
      {R"("ButtonEvent": 111, "ButtonEventString": "ButtonUpgradeObject_Clicked")",
       Events::ButtonUpgradeObject_Clicked},
      {R"("ButtonEvent": 111, "ButtonEventString": "NoSuchEvent")",
       Events::ButtonClosePanel_Clicked},
  };
  for (const auto& c : cases) {
    Make(c.fields);
    bus.Clear();
    // Made anew in each pass, so its two reports belong to this click alone.
    PointerReports reports;
    Click();
    // The order matters: the touch is reported down and up before the configured event goes out.
    EXPECT_EQ(Emitted(),
              (std::vector<Events>{Events::UIPointerDown, Events::UIPointerUp, c.expected}))
        << c.fields;
    ASSERT_FALSE(bus.deliveries.empty());
    // The click hands over the address of the entity's own CustomData rather than a copy.
    EXPECT_EQ(bus.deliveries.back().data, &entity->CustomData) << "its own custom data";
    ASSERT_EQ(reports.reports.size(), 2u);
    for (const auto& r : reports.reports) {
      // Both touch reports already name the event that the click will emit.
      EXPECT_EQ(r.event, c.expected) << c.fields;
      EXPECT_EQ(r.customId, 7);
    }
  }
}

TEST_F(UIEntityButtonTest, AClickSoundsOnTheNearestSoundEntityWithoutTheBus) {
  Make(R"("ButtonEvent": 111)");
  Click();
  // Panel and canvas both carry a sound entity; the search upwards from the button stops at the
  // panel.
  EXPECT_TRUE(Sounding("panel"));
  EXPECT_FALSE(Sounding("canvas"));
  // The request reaches the sound entity by a direct call, so no SoundPlay is seen on the bus.
  EXPECT_EQ(bus.Count(Events::SoundPlay), 0);
  const auto* source = Find("panel")->GetComponent<engine::AudioSource>();
  EXPECT_EQ(source->OneShotVoices().size(), 1u);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

  Make(R"("ButtonEvent": 111, "ClickSoundEffect": "NONE")");
  Click();
  // The recorder was not cleared between the two buttons, so the second click makes 2: it still
  // emits its event though it is silent.
  EXPECT_EQ(bus.Count(Events::ButtonClosePanel_Clicked), 2);
  EXPECT_FALSE(Sounding("panel")) << "NONE is silence";
}

TEST_F(UIEntityButtonTest, PressAndReleaseTapPerTheirFlagsWhenTheSettingsAllow) {
  // The first row shows the defaults: no tap on press, one on release. The last shows that the
  // player's setting overrules both flags.
  const struct {
    const char* fields;
    bool vibration;
    size_t onPress;
    size_t onRelease;
  } cases[] = {
      {"", true, 0, 1},
      {R"("VibrateOnPush": true)", true, 1, 1},
      {R"("VibrateOnPush": true, "VibrateOnUp": false)", true, 1, 0},
      {R"("VibrateOnPush": true)", false, 0, 0},
  };
  for (const auto& c : cases) {
    Make(c.fields);
    // Changed after the button was made, so the button has to consult the setting at the time of
    // the touch.
    settings->EnableVibration = c.vibration;
    engine::Haptics::Current().ClearPulses();
    PointerEvents::Press(Object(), {});
    EXPECT_EQ(Pulses(), c.onPress) << c.fields << " vibration " << c.vibration;
    PointerEvents::Release(Object(), {});
    // Pulses add up over the touch, hence the sum of both columns.
    EXPECT_EQ(Pulses(), c.onPress + c.onRelease) << c.fields << " vibration " << c.vibration;
    for (const auto& pulse : engine::Haptics::Current().Pulses())
      EXPECT_EQ(pulse.pattern, engine::HapticPattern::Peek);
  }
}

TEST_F(UIEntityButtonTest, AHoldReportsEveryFrameFromTheFifthUntilReleasedOrHidden) {
  Make(R"("ButtonEvent": 111)");
  PointerReports reports;
  // Counts hold reports alone, since presses and releases land in the same list.
  auto holds = [&] {
    int n = 0;
    for (const auto& r : reports.reports) n += r.type == Events::UIHold;
    return n;
  };
  PointerEvents::Press(Object(), {});
  Step(4);
  EXPECT_EQ(holds(), 0);
  Step(1);
  EXPECT_EQ(holds(), 1) << "the fifth frame after the press";
  Step(3);
  // One report on the fifth frame and one on each of the next three make 4.
  EXPECT_EQ(holds(), 4);
  EXPECT_EQ(reports.reports.back().event, Events::ButtonClosePanel_Clicked);
  EXPECT_EQ(reports.reports.back().customId, 7);
  PointerEvents::Release(Object(), {});
  // Ten more frames would show a hold that outlived the release.
  Step(10);
  EXPECT_EQ(holds(), 4);

  PointerEvents::Press(Object(), {});
  // The second press starts its count afresh: frames 5 and 6 report, taking the total from 4 to 6.
  Step(6);
  // Hiding the parent is enough to hide the button. Showing it again at once must not resume the
  // hold, though no release was sent.
  Find("panel")->SetActive(false);
  Find("panel")->SetActive(true);
  Step(10);
  EXPECT_EQ(holds(), 6) << "hiding the button ends the hold";
}

// Switched off, the button still reports its presses, holds and releases and taps for them; it
// neither clicks nor sounds until it is switched back on.
TEST_F(UIEntityButtonTest, ASwitchedOffButtonReportsTouchesButNeverClicks) {
  Make(R"("ButtonEvent": 111, "VibrateOnPush": true)");
  GempWrapper::SetInteractable(Entity::UIButtonClosePanel, false, 7);
  ASSERT_FALSE(Control().Interactable());
  bus.Clear();
  PointerEvents::Press(Object(), {});
  // Five frames are just enough for a single hold report.
  Step(5);
  PointerEvents::Release(Object(), {});
  EXPECT_EQ(Emitted(),
            (std::vector<Events>{Events::UIPointerDown, Events::UIHold, Events::UIPointerUp}));
  // One tap for the press by its flag and one for the release by default; being switched off stops
  // neither.
  EXPECT_EQ(Pulses(), 2u);
  EXPECT_FALSE(Sounding("panel"));

  GempWrapper::SetInteractable(Entity::UIButtonClosePanel, true, 8);
  EXPECT_FALSE(Control().Interactable()) << "another button's address";
  // Without an id the call reaches every button of the kind, so this one comes back on.
  GempWrapper::SetInteractable(Entity::UIButtonClosePanel, true);
  bus.Clear();
  Click();
  EXPECT_EQ(bus.Count(Events::ButtonClosePanel_Clicked), 1);
}

TEST_F(UIEntityButtonTest, EachColourTypeSetsOnlyItsOwnColour) {
  const engine::Color red{1, 0, 0, 1};
  const struct {
    TypeColor type;
    // A pointer to member lets the table name which field of the colour block a type should
    // change.
    engine::Color engine::Button::ColorBlock::*state;  // null: no state colour changes
  } cases[] = {
      {TypeColor::Normal, &engine::Button::ColorBlock::normalColor},
      {TypeColor::Pressed, &engine::Button::ColorBlock::pressedColor},
      {TypeColor::Highlighted, &engine::Button::ColorBlock::highlightedColor},
      {TypeColor::Disabled, &engine::Button::ColorBlock::disabledColor},
      {TypeColor::Text, nullptr},
      {TypeColor::Image, nullptr},
      {TypeColor::None, nullptr},
  };
  for (const auto& c : cases) {
    Make("");
    const auto* text = Find("label")->GetComponent<engine::Text>();
    const auto* image = Object().GetComponent<engine::Image>();
    const engine::Color textBefore = text->GetColor();
    const engine::Color imageBefore = image->GetColor();
    // Starts from the button's present colours and changes one field at most, so comparing the
    // whole block also catches a colour set by mistake.
    engine::Button::ColorBlock expected = Control().Colors();
    if (c.state) expected.*c.state = red;
    // Sent without a custom id, so it reaches the button although its id is 7.
    GEMP::Emit(UISetColor_Message(Entity::UIButtonClosePanel, red, c.type));
    const int type = static_cast<int>(c.type);
    EXPECT_EQ(Control().Colors(), expected) << type;
    // The label is inactive all along, so a text colour has to reach it while hidden.
    EXPECT_EQ(text->GetColor(), c.type == TypeColor::Text ? red : textBefore) << type;
    EXPECT_EQ(image->GetColor(), c.type == TypeColor::Image ? red : imageBefore) << type;
  }
}

TEST_F(UIEntityButtonTest, SetColorChangesTheNormalStateColour) {
  Make("");
  const engine::Button::ColorBlock before = Control().Colors();
  // No colour type can be given here; the colour goes to the normal state and the pressed one must
  // stay as it was.
  GempWrapper::SetColor(Entity::UIButtonClosePanel, engine::Color{0, 1, 0, 1}, 7);
  EXPECT_EQ(Control().Colors().normalColor, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Control().Colors().pressedColor, before.pressedColor);
  // The button is at rest, so the new normal colour must show at once and not after the next
  // touch.
  EXPECT_EQ(Control().CurrentColor(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(UIEntityButtonTest, TextReachesTheLabelBelowEvenHiddenAndSpritesTheImage) {
  Make("");
  // The label is a child that starts inactive, so a search limited to active objects would miss
  // it.
  GEMP::Emit(UISetText_Message(Entity::UIButtonClosePanel, "Upgrade"));
  GEMP::Emit(UISetSprite_Message(Entity::UIButtonClosePanel, std::string("WhiteSquare")));
  EXPECT_EQ(Find("label")->GetComponent<engine::Text>()->GetText(), "Upgrade");
  EXPECT_TRUE(Object().GetComponent<engine::Image>()->GetSprite());
  // An unknown name clears the image instead of leaving the earlier sprite in place.
  GEMP::Emit(UISetSprite_Message(Entity::UIButtonClosePanel, std::string("NoSuchSprite")));
  EXPECT_FALSE(Object().GetComponent<engine::Image>()->GetSprite());
}

}  // namespace
