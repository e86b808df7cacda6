/*
 * Instantiates the asset field for Template here, where its header is included.
 */
#include "engine/assets/FieldVisitor.h"

#include "engine/assets/Template.h"

namespace engine {

template void FieldVisitor::Field<Template>(std::string_view name,
                                            std::shared_ptr<const Template>& asset);

}  // namespace engine
