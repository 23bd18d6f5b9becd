// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_traits.h"

namespace rt {

// One declared field of a component type: how to load it from scene data and how to copy it.
class FieldBase {
public:
    explicit FieldBase(std::string name) : name_(std::move(name)) {}
    virtual ~FieldBase() = default;
    const std::string& Name() const { return name_; }
    virtual void Load(Component& target, const nlohmann::json& value, LoadContext& context) const = 0;
    virtual void Copy(const Component& source, Component& target, CopyContext& context) const = 0;
    virtual std::string TypeName() const = 0;

private:
    std::string name_;
};

// The fields of component type C, declared once in C::Describe and used for loading, copying and
// diagnostics alike.
template <class C>
class FieldSet {
public:
    template <class V, class B>
        requires std::is_base_of_v<B, C>
    FieldSet& Add(std::string name, V B::*member) {
        fields_.push_back(std::make_unique<MemberField<V, B>>(std::move(name), member));
        return *this;
    }

    std::vector<std::unique_ptr<FieldBase>> Take() { return std::move(fields_); }

private:
    template <class V, class B>
    class MemberField final : public FieldBase {
    public:
        MemberField(std::string name, V B::*member) : FieldBase(std::move(name)), member_(member) {}
        void Load(Component& target, const nlohmann::json& value, LoadContext& context) const override {
            FieldTraits<V>::Load(value, static_cast<C&>(target).*member_, context);
        }
        void Copy(const Component& source, Component& target, CopyContext& context) const override {
            FieldTraits<V>::Copy(static_cast<const C&>(source).*member_, static_cast<C&>(target).*member_,
                                 context);
        }
        std::string TypeName() const override { return FieldTraits<V>::Name(); }

    private:
        V B::*member_;
    };

    std::vector<std::unique_ptr<FieldBase>> fields_;
};

}  // namespace rt
