#pragma once

#include <string_view>

// The progress record of a game that finished the chain, as the game wrote it: what the autoplay
// bot's run from a new game (`saltmere --autoplay --headless`, seed 1) left in the progress file,
// printed with `--print-save`. A representative record for what saves write and how fast.
inline constexpr std::string_view kFinishedChainRecord = R"json({
    "TutorialLevel": 1,
    "TutorialStage": 5,
    "CurrentLevel": 1,
    "CurrentLevelId": 0,
    "FirstIslandEventSend": true,
    "StartLevelSended": [
        1,
        2
    ],
    "EndLevelSended": [
        1,
        2
    ],
    "CrystalInvestCount": 0,
    "CrystalCollectCount": 0,
    "PlayerInventorySize": 10,
    "SendedTutorialAnalyticMessageList": [],
    "Resources": [
        {
            "Type": 1,
            "Count": 2
        },
        {
            "Type": 7,
            "Count": 35
        },
        {
            "Type": 3,
            "Count": 1
        },
        {
            "Type": 6,
            "Count": 0
        }
    ],
    "EntityDataList": [
        {
            "Hash": "shore-hut",
            "State": 2
        },
        {
            "Hash": "grove-workshop",
            "State": 2
        },
        {
            "Hash": "grove-workshop-1",
            "State": 2
        },
        {
            "Hash": "grove-workshop-2",
            "State": 2
        },
        {
            "Hash": "grove-workshop-3",
            "State": 2
        },
        {
            "Hash": "grove-house",
            "State": 2
        },
        {
            "Hash": "grove-fountain",
            "State": 2
        }
    ],
    "ResourceChangeProgressList": [],
    "CellUnlockProgressInfoList": [],
    "ExchangeEntityDataList": [],
    "TrashCleanProcessEntityDataList": [],
    "UnlockEntityDataList": [],
    "QuestInvestResourceEntityDataList": [],
    "UpgradableEntityDataList": [],
    "EquipmentList": [
        {
            "Type": 1,
            "Level": 1
        },
        {
            "Type": 2,
            "Level": 1
        },
        {
            "Type": 4,
            "Level": 1
        },
        {
            "Type": 8,
            "Level": 0
        },
        {
            "Type": 16,
            "Level": 0
        },
        {
            "Type": 32,
            "Level": 0
        }
    ],
    "StoredResourceList": [
        {
            "Hash": "shore-pile-north",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-south",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-west",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-cove",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-bay",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-spit",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-reef",
            "ResourceList": []
        },
        {
            "Hash": "shore-pile-dunes",
            "ResourceList": []
        },
        {
            "Hash": "shore-can-bin",
            "ResourceList": [
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9
            ]
        },
        {
            "Hash": "shore-can-bin-2",
            "ResourceList": [
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9
            ]
        },
        {
            "Hash": "shore-can-bin-3",
            "ResourceList": [
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9
            ]
        },
        {
            "Hash": "shore-can-bin-4",
            "ResourceList": [
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9,
                9
            ]
        },
        {
            "Hash": "shore-recycler-in",
            "ResourceList": []
        },
        {
            "Hash": "shore-recycler-out",
            "ResourceList": [
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5
            ]
        },
        {
            "Hash": "shore-hut-bin",
            "ResourceList": [
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5,
                5
            ]
        }
    ],
    "PlayerPosition": {
        "x": 36.817127,
        "y": 0.07997978,
        "z": 3.9115057
    }
})json";
