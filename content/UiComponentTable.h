#pragma once
// UiComponentTable: the component types a layout file can name, each with what it does to add and
// set one up from its block. Engine widgets read their own keys (with style names for sprites,
// colours and font sizes); game components get every key of their block as a field by name.
//
// To add a type: one line in the table in UiComponentTable.cpp (a widget's configurer beside the
// others; a game component through GameComponent<T>, once T declares its fields with
// ENGINE_FIELDS).

#include "content/AssetJson.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <string_view>

namespace qv {

class UiLayoutSession;

class UiComponentTable final {
public:
    struct Type {
        std::string_view name;
        std::function<engine::Component&(UiLayoutSession&, engine::GameObject&, const AssetJson&)> add;
    };

    // Null for a name no row has.
    static const Type* Find(std::string_view name);
};

}  // namespace qv
