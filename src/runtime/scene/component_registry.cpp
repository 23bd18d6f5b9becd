// SPDX-License-Identifier: MIT
#include "runtime/scene/component_registry.h"

#include <stdexcept>

namespace rt {

// Finds component types by name and makes or copies components from them. A copy takes two steps
// that share one CopyContext: Clone makes the new component and records which source it stands
// for, and CopyFields later fills in the declared fields.
const FieldBase* ComponentRegistry::Type::FindField(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f->Name() == fieldName) return f.get();
    return nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    const Type* type = Find(name);
    if (!type) return nullptr;
    auto component = type->make();
    // CopyFields and Clone find the type again through this name.
    component->typeName_ = name;
    return component;
}

// The result still holds its constructor's defaults; the fields wait for CopyFields.
std::unique_ptr<Component> ComponentRegistry::Clone(const Component& source, CopyContext& context) const {
    auto component = Create(source.TypeName());
    if (!component) throw std::logic_error("cannot copy a component of unregistered type");
    context.components[&source] = component.get();
    return component;
}

void ComponentRegistry::CopyFields(const Component& source, Component& target, CopyContext& context) const {
    const Type* type = Find(source.TypeName());
    if (!type) return;
    for (auto& field : type->fields) field->Copy(source, target, context);
}

}  // namespace rt
