#pragma once

// Every message record. For tests and tools: game code includes the family it needs.
#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "Scripts/Interfaces/Messages/CreationMessages.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Interfaces/Messages/TimerMessages.h"
#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
