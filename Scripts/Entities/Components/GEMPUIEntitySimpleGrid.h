#pragma once

#include <memory>
#include <vector>

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class Template;
}

class GEMPUIEntitySimpleGridCell;

// A list of cells made from one template: UISimpleGridInit names the template, each
// UISimpleGridFill replaces the cells with one per name given, each showing that model.
class GEMPUIEntitySimpleGrid : public GEMPUIEntity,
                               public virtual IUISimpleGridInit,
                               public virtual IUISimpleGridFill {
 public:
  void I_UISimpleGridInit(Payload* data) override;
  void I_UISimpleGridFill(Payload* data) override;

 protected:
  std::shared_ptr<const engine::Template> _cellPrefab;
  std::vector<engine::Ref<GEMPUIEntitySimpleGridCell>> _cells;
};
