#pragma once

#include <cstdint>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/ResourceType.h"

// Resource counts and the trade queues.

// A line of standing points in the scene; a component, so the message only points at it.
class CustomerQueue;

// Announces a count after a change; listeners compare Type with the kind they show.
class UpdateResource_Message : public Payload {
 public:
  ResourceType Type = ResourceType::NONE;
  int32_t Count = 0;
  bool Transaction = false;
  bool IsAdd = false;

  UpdateResource_Message(ResourceType type, int32_t count, bool transaction, bool isAdd)
      : Type(type), Count(count), Transaction(transaction), IsAdd(isAdd) {}
};

class AddResource_Message : public Payload {
 public:
  ResourceType Type = ResourceType::NONE;
  int32_t Count = 0;

  AddResource_Message(ResourceType type, int32_t count) : Type(type), Count(count) {}
};

class SpendResource_Message : public Payload {
 public:
  ResourceType Type = ResourceType::NONE;
  int32_t Count = 0;

  SpendResource_Message(ResourceType type, int32_t count) : Type(type), Count(count) {}
};

class GetResourceQueue_Message : public GEMPBaseMessage {
 public:
  ResourceType Type = ResourceType::NONE;

  explicit GetResourceQueue_Message(ResourceType type)
      : GEMPBaseMessage(GEMP::Events::GetResourceQueue), Type(type) {}
};

class GetSellQueue_Message : public GEMPBaseMessage {
 public:
  // Written by whoever owns the sell point; null when nobody answers.
  CustomerQueue* OUT_Queue = nullptr;

  GetSellQueue_Message() : GEMPBaseMessage(GEMP::Events::GetSellQueue) {}
};

class StorageLayoutUpdated_Message : public GEMPBaseMessage {
 public:
  StorageLayoutUpdated_Message() : GEMPBaseMessage(GEMP::Events::StorageLayoutUpdated) {}
};
