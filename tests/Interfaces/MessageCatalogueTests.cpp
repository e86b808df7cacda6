/*
 * Pins the contract of the message records: the event a record reports, the entity address it
 * carries, the defaults its constructors leave and the names and numbers of the enums. The BASE
 * and ENTITY macros derive record type, expected event and label from one token, so covering
 * another record takes one line in a table. Most checks work on plain objects. The test of
 * unanswered requests goes through the bus, which is state shared between tests, so it resets the
 * bus before emitting.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Entities/UI/Components/Joystick.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/Manager/Data/UnlockState.h"
#include "Scripts/System/GEMP.h"

namespace {

using GEMP::Events;

constexpr GEMP::Entity kEntity = GEMP::Entity::UIGameScreen;
// Has to differ from -1, the id a record shows when no custom data was given; otherwise the two
// forms of an entity record could not be told apart.
constexpr int32_t kCustomId = 7;

// Pairs a record with the event it must report. The message is held through its base class, so
// MessageEvent is called without knowledge of the concrete type. The label views a string literal
// made by the macro, so it stays valid for as long as the row is used.
struct BaseCase {
  std::string_view record;
  Events expected;
  std::shared_ptr<GEMPBaseMessage> message;
};

// Builds record X_Message from the given arguments and expects it to report event X.
// clang-format off
#define BASE(X, ...) \
  BaseCase{#X "_Message", Events::X, std::make_shared<X##_Message>(__VA_ARGS__)}
// clang-format on

TEST(MessageCatalogueTest, EveryBaseRecordReportsTheEventItIsNamedAfter) {
  const auto none = std::shared_ptr<GEMPBaseMessage>();
  // The same resource record is shared by the rows that need one. Those rows check the reported
  // event alone, so the amount of 5 has no influence on the outcome.
  const auto cost = std::make_shared<PlayerResourceType>(ResourceType::WOOD, 5);
  // BASE(LoadingStage, 1) becomes a row labelled "LoadingStage_Message" that expects
  // Events::LoadingStage from LoadingStage_Message(1). Renaming the record or the event without
  // the other stops this table from compiling, while a record that returns a different event fails
  // the loop below.
  const std::vector<BaseCase> cases = {
      BASE(Update),
      BASE(GamePause, true),
      BASE(PlayerFail, 3),
      BASE(PlayerCompleteLevel, 1, 2, true),
      BASE(LoadingStage, 1),
      BASE(RestartStage, 1),
      BASE(LoadingComplete),
      BASE(CreateLevelPrefab),
      BASE(CreateFlyResourceView, ResourceType::WOOD, glm::vec3(1.0f)),
      BASE(CreateHomeVisitor, glm::vec3(0.0f), glm::vec3(1.0f), nullptr),
      BASE(CreateMan, nullptr, glm::vec3(0.0f), CreateMan_Message::BehaviorType::Resident),
      BASE(CreateCustomer, nullptr, glm::vec3(0.0f)),
      BASE(CreateResident, nullptr, glm::vec3(0.0f)),
      BASE(SetTimer, 2.0f, none, none, 1.0f, false),
      BASE(RemoveTimer, 1),
      BASE(GetTimerProgress, 1),
      BASE(JoystickInput, JoystickInputType::Move, glm::vec2(1.0f, 0.0f)),
      BASE(UIHold, Events::ButtonClosePanel_Clicked, EntityCustomData(2)),
      BASE(ButtonUpgradeObject_Clicked),
      BASE(CollideWithObject, nullptr),
      BASE(TriggerExit, nullptr),
      BASE(HandEquipmentChange, nullptr),
      BASE(GetResourceQueue, ResourceType::TRASH),
      BASE(GetSellQueue),
      BASE(StorageLayoutUpdated),
      BASE(ActivateObjectUpgradePanel, true, cost),
      BASE(ActivateEquipmentUpgradePanel, true, cost, EquipmentType::Axe, 2),
      BASE(ActivateEquipmentNotificationPanel, EquipmentType::Pick, 1),
      BASE(ActivateTrashChangePanel, true, cost,
           std::vector<std::shared_ptr<PlayerResourceType>>{cost}),
      BASE(ActivateBuildingInvestPanel, true,
           ActivateBuildingInvestPanel_Message::InvestType::Fixing),
      BASE(IslandProgression, IslandProgression_Message::ProgressionType::ComingSoon),
      BASE(UnderConstructionHouseBuild_End),
      BASE(UnderConstructionDecorBuild_Start),
      BASE(UnderConstructionDecorBuild_End),
      BASE(LevelExitPathBuilt),
      BASE(AfterExitPathBuildAction),
      BASE(ChangeCustomerSpawnDelay, 4.0f),
      BASE(TutorialHintSetMovePosition, glm::vec3(0.0f), glm::vec3(1.0f), false, true),
      BASE(TutorialHintSetActive, true),
      BASE(StartTutorialHintAnimation, true, false, false),
      BASE(UIEntityHoldFinger),
      BASE(UIEntityLeftFinger),
      BASE(UIEntityRightFinger),
      BASE(UIEntityTutorialTextHolder),
      BASE(UITexTutorialHint),
  };
  // Comparing the names instead of the enum values lets a failure print which two events were
  // confused; the record's own label is appended because the loop has no trace scope.
  for (const BaseCase& c : cases)
    EXPECT_EQ(GEMP::NameOf(c.message->MessageEvent()), GEMP::NameOf(c.expected)) << c.record;
}

// Holds the two ways to construct one entity record, with and without trailing custom data. Both
// are kept so that the loop can check that the extra argument changes CustomData and leaves event
// and entity as they were.
struct EntityCase {
  std::string_view record;
  Events expected;
  std::shared_ptr<EntityMessage> withoutCustomData;
  std::shared_ptr<EntityMessage> withCustomData;
};

// Builds record X_Message for kEntity twice, without custom data and with kCustomId last.
// clang-format off
#define ENTITY(X, ...)                                                         \
  EntityCase{#X "_Message", Events::X,                                         \
             std::make_shared<X##_Message>(kEntity __VA_OPT__(,) __VA_ARGS__), \
             std::make_shared<X##_Message>(kEntity, __VA_ARGS__ __VA_OPT__(,)  \
                                           EntityCustomData(kCustomId))}
// clang-format on

TEST(MessageCatalogueTest, EveryEntityRecordReportsItsEventAndAddress) {
  // Null, but typed: the static type selects the constructor taking a sprite over the one taking a
  // name. That is why EntitySetSpriteRenderer and UISetSprite appear twice in the table, once with
  // "coin" and once with this pointer.
  const auto sprite = std::shared_ptr<const engine::Sprite>();
  const auto texture = std::shared_ptr<const engine::Texture>();
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  // ENTITY(UITween, true) builds UITween_Message(kEntity, true) and UITween_Message(kEntity, true,
  // EntityCustomData(7)). For a record without arguments, such as UISetNativeSize, __VA_OPT__
  // drops the comma that would be left over. A braced list like {1, 2} is split at its comma by
  // the preprocessor, but __VA_ARGS__ puts the pieces back together, so it needs no extra
  // parentheses.
  const std::vector<EntityCase> cases = {
      ENTITY(EntitySetActive, true),
      ENTITY(EntityAnimatorState, 2),
      ENTITY(EntityAnimatorSetTriger, "Preload"),
      ENTITY(EntitySetAnimationEvent, 1, std::make_shared<LoadingComplete_Message>()),
      ENTITY(EntitySetPosition, glm::vec3(1.0f), true),
      ENTITY(EntitySetRotation, glm::vec3(0.0f, 90.0f, 0.0f)),
      ENTITY(EntitySetSpriteRenderer, "coin"),
      ENTITY(EntitySetSpriteRenderer, sprite),
      ENTITY(EntitySetSpriteColor, red),
      ENTITY(EntitySetRawImage, texture),
      ENTITY(EntityParticleSystemPlay),
      ENTITY(EntityParticleSystemStop),
      ENTITY(EntityThrowUIPositionEvent, Events::SetTutorialHintStartPosition),
      ENTITY(EntityThrowPositionEvent, Events::SetTutorialHintEndPosition),
      ENTITY(SetRenderPropertyColor, 5, red, true, 0),
      ENTITY(SetRenderPropertyTexture, 5, texture, 0),
      ENTITY(CameraMoveToEntity, CameraMoveTo_Message(glm::vec3(1.0f), true)),
      ENTITY(UISetText, "12"),
      ENTITY(UISetColor, red),
      ENTITY(UISetColor, red, UISetColor_Message::TypeColor::Pressed),
      ENTITY(UISetSprite, "coin"),
      ENTITY(UISetSprite, sprite),
      ENTITY(UISetInteractable, false),
      ENTITY(UISetNativeSize),
      ENTITY(UISetPosition, glm::vec3(1.0f)),
      ENTITY(UISetMousePosition),
      ENTITY(UITween, true),
      ENTITY(UIFillAmount, 0.5f, true),
      ENTITY(UIGridInit, "Cell", "Page", "Dot"),
      ENTITY(UIGridFill, std::vector<std::shared_ptr<BaseDataEntity>>{}),
      ENTITY(UIGridSelectCell, 3),
      ENTITY(UIGridSetOpened, std::vector<int32_t>{1, 2}),
      ENTITY(UIGridSetOpened, 4),
      ENTITY(UIGridScrollEnabled, true),
      ENTITY(UISimpleGridInit, "Cell"),
      ENTITY(UISimpleGridFill, std::vector<std::string>{"a", "b"}),
  };
  for (const EntityCase& c : cases) {
    SCOPED_TRACE(c.record);
    // Event and entity are checked on both forms, since they may come from different constructors
    // and one could forget to pass the address on.
    for (const auto& message : {c.withoutCustomData, c.withCustomData}) {
      EXPECT_EQ(GEMP::NameOf(message->MessageEvent()), GEMP::NameOf(c.expected));
      EXPECT_EQ(message->Entity, kEntity);
    }
    EXPECT_EQ(c.withoutCustomData->CustomData.CustomId, -1) << "absent custom data addresses all";
    // With the custom data as the last argument, reading 7 here shows it reached CustomData and
    // was not taken for one of the record's own parameters, several of which are integers too.
    EXPECT_EQ(c.withCustomData->CustomData.CustomId, kCustomId);
  }
}

// Checks the records that have several constructors or optional parts. A receiver tells the forms
// apart by the fields left at their defaults, so a default is as much part of the contract as a
// value that was passed.
TEST(MessageCatalogueTest, ConstructorsFillOnlyWhatTheyTakeAndDefaultTheRest) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  EXPECT_EQ(UISetColor_Message(kEntity, red).ColorType, UISetColor_Message::TypeColor::Normal);
  EXPECT_EQ(static_cast<int32_t>(UISetColor_Message::TypeColor::Normal), 3);

  // The list form leaves the single element at -1, and the single form leaves the list empty.
  // Element 0 is therefore still usable as a real value, which a default of 0 would rule out.
  const UIGridSetOpened_Message fromList(kEntity, std::vector<int32_t>{1, 2});
  EXPECT_EQ(fromList.OpenedElement, -1);
  EXPECT_EQ(fromList.OpenedElementsId, (std::vector<int32_t>{1, 2}));
  const UIGridSetOpened_Message fromOne(kEntity, 4);
  EXPECT_EQ(fromOne.OpenedElement, 4);
  EXPECT_TRUE(fromOne.OpenedElementsId.empty());

  using Stage = TutorialStage_Message::TutorialStage_MessageType;
  using Values = std::map<Stage, int32_t>;
  // Map equality compares keys as well as values, so the record must hold an entry for the two
  // stages not mentioned, at zero, and none for _Lenght. Passing 5 for SwipeUpCount changes that
  // one entry.
  EXPECT_EQ(
      TutorialStage_Message(Stage::SwipeUpCount, 5).Values,
      (Values{
          {Stage::WalkCellCount, 0}, {Stage::SwipeUpCount, 5}, {Stage::CompleteLevelCount, 0}}));
  EXPECT_EQ(TutorialStage_Message().Values, (Values{{Stage::WalkCellCount, 0},
                                                    {Stage::SwipeUpCount, 0},
                                                    {Stage::CompleteLevelCount, 0}}));

  // Only the drag form carries a drag ray and length; the others leave them zero.
  const engine::Ray view{glm::vec3(0.0f, 5.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
  // Starts at x = 1 where the view ray starts at x = 0, so swapping the two rays in the
  // constructor would show in the origins compared below. Their directions are equal and could not
  // reveal it.
  const engine::Ray drag{glm::vec3(1.0f, 5.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
  const PlayerInput_Message click(PlayerInputType::CLICK, view, InputType::Touch);
  EXPECT_EQ(click.StartViewRay.origin, view.origin);
  EXPECT_EQ(click.DragViewRay.origin, glm::vec3(0.0f));
  EXPECT_EQ(click.DragViewRay.direction, glm::vec3(0.0f));
  EXPECT_EQ(click.DragLength, 0.0f);
  EXPECT_EQ(click.Direction, glm::vec2(0.0f));
  const PlayerInput_Message dragged(PlayerInputType::DRAG_UP, view, 2.5f, drag, InputType::Both);
  EXPECT_EQ(dragged.StartViewRay.origin, view.origin);
  EXPECT_EQ(dragged.DragViewRay.origin, drag.origin);
  EXPECT_EQ(dragged.DragLength, 2.5f);
  // The direction form has no ray at all: its view ray must stay zero, including the ray's
  // direction, so such a message cannot be read as a pointer hit along some default axis.
  const PlayerInput_Message moved(PlayerInputType::NONE, glm::vec2(0.0f, 1.0f),
                                  InputType::Joystick);
  EXPECT_EQ(moved.Direction, glm::vec2(0.0f, 1.0f));
  EXPECT_EQ(moved.StartViewRay.direction, glm::vec3(0.0f));

  // The short constructor must leave the six override flags off and both override vectors at zero.
  // Joining the flags with || makes one set flag enough to fail the check.
  const CameraMoveTo_Message move(glm::vec3(1.0f, 2.0f, 3.0f), true);
  EXPECT_FALSE(move.OverrideXOffsetView || move.OverrideYOffsetView || move.OverrideZOffsetView ||
               move.OverrideXOffset || move.OverrideYOffset || move.OverrideZOffset);
  EXPECT_EQ(move.OverrideOffsetValue, glm::vec3(0.0f));
  EXPECT_EQ(move.OverrideOffsetViewValue, glm::vec3(0.0f));

  // Name and sprite are alternatives: given a name, the pointer stays null, which lets a receiver
  // see which of the two was supplied.
  const EntitySetSpriteRenderer_Message byName(kEntity, "coin");
  EXPECT_EQ(byName.SpriteName, "coin");
  EXPECT_EQ(byName.Sprite, nullptr);

  // The counts are optionals, and an omitted one must stay empty instead of becoming 0, because
  // zero is a legitimate count that has to remain distinguishable from no count.
  const AnalyticsSend_Message start(AnalyticsType::StartLevel, 3);
  EXPECT_EQ(start.LevelNumber, 3);
  EXPECT_FALSE(start.AllResourceCount.has_value() || start.EarnedResourceCount.has_value());
}

// Requests carry their answers in their own fields, which a listener fills during Emit. With the
// bus emptied there is no listener, so the caller reads back the initial values and must be able
// to recognise them as no answer: a null queue, timer id 0, progress 0, an empty object.
TEST(MessageCatalogueTest, UnansweredRequestsReturnWithResultsUntouched) {
  GEMP::ResetForTests();
  GetSellQueue_Message sellQueue;
  GEMP::Emit(sellQueue);
  EXPECT_EQ(sellQueue.OUT_Queue, nullptr);

  // Zero here means that no timer was made, so code that keeps the id for a later RemoveTimer or
  // GetTimerProgress can test for it.
  SetTimer_Message timer(1.0f, std::make_shared<LoadingComplete_Message>(), nullptr, 1.0f, false);
  GEMP::Emit(timer);
  EXPECT_EQ(timer.TimerId, 0);

  // Progress alone cannot separate an unknown timer from one that has just begun, as 0 is what
  // remains when nobody answers for id 9.
  GetTimerProgress_Message progress(9);
  GEMP::Emit(progress);
  EXPECT_EQ(progress.NormalizedProgress, 0.0f);

  CreateLevelPrefab_Message level;
  GEMP::Emit(level);
  EXPECT_FALSE(level.OUT_LevelGameobject);
  CreateFlyResourceView_Message fly(ResourceType::CURRENCY, glm::vec3(0.0f));
  GEMP::Emit(fly);
  EXPECT_FALSE(fly.OUT_Gameobject);
  EXPECT_FALSE(fly.EndAction);
}

// Equipment values are single bits, so a set of tools is a sum: Axe 2 and Pick 4 give 6. Declaring
// the set constexpr also requires the | operator to work at compile time.
TEST(MessageCatalogueTest, EquipmentFlagsCombineAndTest) {
  constexpr EquipmentType tools = EquipmentType::Axe | EquipmentType::Pick;
  EXPECT_TRUE(HasFlag(tools, EquipmentType::Pick));
  EXPECT_TRUE(HasFlag(tools, EquipmentType::Axe | EquipmentType::Pick));
  EXPECT_FALSE(HasFlag(tools, EquipmentType::Hand));
  // HasFlag asks for the complete set, not for an overlap. Pick | Hoe is 4 + 128 = 132, of which
  // the tools share just the 4, so the answer is false.
  EXPECT_FALSE(HasFlag(tools, EquipmentType::Pick | EquipmentType::Hoe));
  EXPECT_EQ(tools & EquipmentType::Axe, EquipmentType::Axe);
  EXPECT_EQ(static_cast<int32_t>(tools), 6);
}

// Data files and templates store these names and numbers: they never change.
struct NameTableCase {
  // One enum with the entries its table must contain, in order. The span does not own its entries,
  // so the table that EnumEntries returns has to outlive the call that fetched it.
  std::string_view enumeration;
  std::span<const engine::EnumEntry> table;
  std::vector<std::pair<std::string_view, int64_t>> stored;
};

// Fetches the name table of E. The argument E{} serves to pick the overload by type, and its value
// need not be a listed one: EquipmentType has no entry for 0. For an enum nested in a message
// record, the lookup also considers friend functions of that record.
template <class E>
requires engine::NamedEnum<E> std::span<const engine::EnumEntry> TableOf() {
  return EnumEntries(E{});  // found by argument-dependent lookup, as the field loader does
}

// Spells out the expected tables by hand instead of deriving them from the enums, so a changed
// number or name cannot alter both sides at once. Spelling counts letter for letter, _Lenght and
// EnviromentEventComplete included: tidying an enumerator's stored name makes this fail.
TEST(MessageCatalogueTest, NameTablesKeepTheStoredNamesAndNumbers) {
  using LevelType = CreateLevelPrefab_Message::LevelType;
  using BehaviorType = CreateMan_Message::BehaviorType;
  using TypeColor = UISetColor_Message::TypeColor;
  using InvestType = ActivateBuildingInvestPanel_Message::InvestType;
  using ProgressionType = IslandProgression_Message::ProgressionType;
  using Stage = TutorialStage_Message::TutorialStage_MessageType;
  const std::vector<NameTableCase> cases = {
      {"LevelType", TableOf<LevelType>(), {{"Tutorial", 0}, {"Normal", 1}}},
      {"BehaviorType", TableOf<BehaviorType>(), {{"Customer", 0}, {"Resident", 1}}},
      {"TypeColor",
       TableOf<TypeColor>(),
       {{"None", 0},
        {"Text", 1},
        {"Image", 2},
        {"Normal", 3},
        {"Disabled", 4},
        {"Highlighted", 5},
        {"Pressed", 6}}},
      {"InvestType", TableOf<InvestType>(), {{"Building", 0}, {"Fixing", 1}, {"Connection", 2}}},
      {"ProgressionType",
       TableOf<ProgressionType>(),
       {{"TrashCollected", 0}, {"TrashRecycled", 1}, {"ObjectBuilded", 2}, {"ComingSoon", 3}}},
      {"TutorialStage_MessageType",
       TableOf<Stage>(),
       {{"WalkCellCount", 0}, {"SwipeUpCount", 1}, {"CompleteLevelCount", 2}, {"_Lenght", 3}}},
      {"PlayerInputType",
       TableOf<PlayerInputType>(),
       {{"NONE", 0},
        {"CLICK", 1},
        {"DRAG_LEFT", 2},
        {"DRAG_RIGHT", 3},
        {"DRAG_UP", 4},
        {"DRAG_DOWN", 5},
        {"HOLD", 6},
        {"DOWN", 7}}},
      {"JoystickInputType", TableOf<JoystickInputType>(), {{"Start", 0}, {"Move", 1}, {"End", 2}}},
      {"AnimationEvents",
       TableOf<AnimationEvents>(),
       {{"EnviromentEventComplete", 0},
        {"CameraAnimationComplete", 1},
        {"StartPanelUpgrade", 2},
        {"UserInterfaceAnimation", 3},
        {"CharacterPivotAnimation", 4},
        {"CompleteViewStarAnimation", 5},
        {"CompleteViewStarAnmationSound", 6}}},
      {"AnalyticsType",
       TableOf<AnalyticsType>(),
       {{"CompleteTutorial", 0},
        {"StartLevel", 1},
        {"CompleteLevel", 2},
        {"ContinueLevel", 3},
        {"RetryLevel", 4}}},
      {"ResourceType",
       TableOf<ResourceType>(),
       {{"NONE", 0},
        {"CURRENCY", 1},
        {"TRASH", 2},
        {"WOOD", 3},
        {"GLASS", 4},
        {"PLASTIC", 5},
        {"METAL", 6},
        {"ECO_POINT", 7},
        {"TRASH_WOOD", 8},
        {"TRASH_METAL", 9},
        {"TRASH_PLASTIC", 10},
        {"TRASH_ORGANIC", 11},
        {"ORGANIC", 12}}},
      {"EquipmentType",
       TableOf<EquipmentType>(),
       {{"Hand", 1},
        {"Axe", 2},
        {"Pick", 4},
        {"Weapon", 8},
        {"Helmet", 16},
        {"Armor", 32},
        {"RangeWeapon", 64},
        {"Hoe", 128}}},
      {"InputType", TableOf<InputType>(), {{"Touch", 0}, {"Joystick", 1}, {"Both", 2}}},
      {"SoundEffect", TableOf<SoundEffect>(), {{"UI_Click", 0}, {"NONE", 1}}},
      {"UnlockState", TableOf<UnlockState>(), {{"Locked", 0}, {"Unlocked", 1}, {"Open", 2}}},
      {"AxisOptions", TableOf<AxisOptions>(), {{"Both", 0}, {"Horizontal", 1}, {"Vertical", 2}}},
      {"SoundEventType",
       TableOf<SoundEventType>(),
       {{"Play", 0}, {"PlayWithCustomVolume", 1}, {"Pause", 2}, {"Stop", 3}, {"PlayLoop", 4}}},
  };
  for (const NameTableCase& c : cases) {
    SCOPED_TRACE(c.enumeration);
    // Copying the entries into pairs gives both sides the same type, so one comparison covers
    // names, numbers, order and length. An entry added to a table therefore fails until it is
    // listed above as well.
    std::vector<std::pair<std::string_view, int64_t>> table;
    for (const engine::EnumEntry& e : c.table) table.emplace_back(e.name, e.value);
    EXPECT_EQ(table, c.stored);
  }
}

}  // namespace
