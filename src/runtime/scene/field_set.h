// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
    // The numbers a number field accepts, when it declares them.
    virtual std::optional<FieldRange> Range() const = 0;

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
        fields_.push_back(std::make_unique<MemberField<V, B>>(std::move(name), member, std::nullopt));
        return *this;
    }
    // A number field with the values it accepts: Add("level", &Item::level, {1, 99}).
    template <class V, class B>
        requires std::is_base_of_v<B, C> && RangedField<V>
    FieldSet& Add(std::string name, V B::*member, FieldRange range) {
        fields_.push_back(std::make_unique<MemberField<V, B>>(std::move(name), member, range));
        return *this;
    }

    std::vector<std::unique_ptr<FieldBase>> Take() { return std::move(fields_); }

private:
    template <class V, class B>
    class MemberField final : public FieldBase {
    public:
        MemberField(std::string name, V B::*member, std::optional<FieldRange> range)
            : FieldBase(std::move(name)), member_(member), range_(range) {}
        void Load(Component& target, const nlohmann::json& value, LoadContext& context) const override {
            context.range = range_ ? &*range_ : nullptr;
            FieldTraits<V>::Load(value, static_cast<C&>(target).*member_, context);
            context.range = nullptr;
        }
        void Copy(const Component& source, Component& target, CopyContext& context) const override {
            FieldTraits<V>::Copy(static_cast<const C&>(source).*member_, static_cast<C&>(target).*member_,
                                 context);
        }
        std::string TypeName() const override { return FieldTraits<V>::Name(); }
        std::optional<FieldRange> Range() const override { return range_; }

    private:
        V B::*member_;
        std::optional<FieldRange> range_;
    };

    std::vector<std::unique_ptr<FieldBase>> fields_;
};

}  // namespace rt
