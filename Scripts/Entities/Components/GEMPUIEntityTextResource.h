#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Entities/Components/GEMPUIEntityText.h"
#include "Scripts/Interfaces/ResourceType.h"

// A resource counter: the text follows the ledger's count of its kind in short form (1.5K,
// 2M), and plays its scale tween, when it has one, each time the count rises.
class GEMPUIEntityTextResource : public GEMPUIEntityText, public virtual IUpdateResource {
 public:
  ::ResourceType ResourceType = ::ResourceType::NONE;
  // The kind by name; replaces ResourceType at initialisation when it names a kind.
  std::string StringResourceType;

  void Fields(engine::FieldVisitor& v) override;

  void I_UpdateResource(Payload* data) override;
  // A text sets the number it reads, 0 when it is not one.
  void I_UISetText(Payload* data) override;
  void SetNumber(int64_t number);

 protected:
  void AfterBaseInit() override;

 private:
  // The ledger's count last shown, to tell a gain from a spending.
  int32_t _shownCount = 0;
};
