// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/field_set.h"

namespace rt {

// The component types scene data may name, each with its factory and its declared fields.
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::vector<std::unique_ptr<FieldBase>> fields;
        const FieldBase* FindField(const std::string& fieldName) const;
    };

    // T declares its fields in `static void Describe(FieldSet<T>&)`.
    template <class T>
    void Register(const std::string& name) {
        FieldSet<T> set;
        set.Add("enabled", &Component::enabled);
        T::Describe(set);
        auto type = std::make_unique<Type>();
        type->name = name;
        type->make = [] { return std::make_unique<T>(); };
        type->fields = set.Take();
        types_[name] = std::move(type);
    }

    const Type* Find(const std::string& name) const;
    // A new component of the named type, with its type name recorded; null for an unknown type.
    std::unique_ptr<Component> Create(const std::string& name) const;
    // A new component of the same type as `source`, its declared fields copied through `context`.
    std::unique_ptr<Component> Clone(const Component& source, CopyContext& context) const;
    // Copies declared fields once every clone of a subtree exists (so references can be redirected).
    void CopyFields(const Component& source, Component& target, CopyContext& context) const;

private:
    std::map<std::string, std::unique_ptr<Type>> types_;
};

// The components every scene can use, independent of any game.
void RegisterRuntimeComponents(ComponentRegistry& registry);

}  // namespace rt
