// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "runtime/core/json_file.h"
#include "runtime/scene/field_traits.h"

namespace rt {

// Gives an enum its names for scene data: specialise with
//   static constexpr std::pair<E, const char*> values[] = {{E::a, "a"}, ...};
template <class E>
struct EnumNames;

template <class E, class = void>
constexpr bool kHasEnumNames = false;
template <class E>
constexpr bool kHasEnumNames<E, std::void_t<decltype(EnumNames<E>::values)>> = true;

// An enum field: written as its name ("Weapon") or as its integer value.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E> && kHasEnumNames<E>>> : PlainCopy<E> {
    static std::string Name() {
        std::string names;
        for (auto& [value, name] : EnumNames<E>::values) {
            if (!names.empty()) names += '|';
            names += name;
        }
        return names;
    }
    static void Load(const nlohmann::json& j, E& v, LoadContext& c) {
        if (j.is_number_integer()) {
            const auto wanted = JsonInteger(j);
            for (auto& [value, name] : EnumNames<E>::values)
                if (wanted && static_cast<long long>(value) == *wanted) {
                    v = value;
                    return;
                }
            return c.Error("no such value " + j.dump() + " (" + Name() + ")");
        }
        if (!j.is_string()) return c.Error("expected one of " + Name() + ", found " + JsonTypeName(j));
        const std::string text = j.get<std::string>();
        for (auto& [value, name] : EnumNames<E>::values)
            if (text == name) {
                v = value;
                return;
            }
        c.Error("unknown value \"" + text + "\" (expected " + Name() + ")");
    }
};

}  // namespace rt
