#pragma once
// Finding a page's component from its page root. A page keeps its component under a named child
// of its root: the main page on the main camera below "CamContent", the other pages on their
// "MainCamera", the top bar on "ContainTopMenuCamera". The component is the one on that child, or
// else the first one below it (depth-first, inactive objects included).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace qv {

class PageLookup final {
public:
    PageLookup() = delete;

    static constexpr std::string_view kCamContent = "CamContent";
    static constexpr std::string_view kMainCamera = "MainCamera";
    static constexpr std::string_view kTopMenuCamera = "ContainTopMenuCamera";

    // Whether only a root shown in the hierarchy counts (a hidden page is left alone).
    enum class Shown { any, only };

    // The child `childName` of `root`: a direct child of that name, else the first descendant of
    // that name; null without a root or such a child.
    static engine::GameObject* NamedChild(const engine::GameObject* root, std::string_view childName);

    // The T on the child `childName` of `root` or the first T below that child; null without a
    // root, child or component, or when `shown` asks for a shown root and it is hidden.
    template <class T>
    static T* Find(const engine::GameObject* root, std::string_view childName, Shown shown = Shown::any) {
        if (!root || (shown == Shown::only && !root->activeInHierarchy())) return nullptr;
        // The search below starts at the child itself.
        const engine::GameObject* child = NamedChild(root, childName);
        return child ? child->GetComponentInChildren<T>(true) : nullptr;
    }
    template <class T>
    static T* Find(const engine::Ref<engine::GameObject>& root, std::string_view childName, Shown shown = Shown::any) {
        return Find<T>(root.Get(), childName, shown);
    }

    template <class T>
    static T* InCamContent(const engine::Ref<engine::GameObject>& root, Shown shown = Shown::any) {
        return Find<T>(root, kCamContent, shown);
    }
    template <class T>
    static T* InMainCamera(const engine::Ref<engine::GameObject>& root, Shown shown = Shown::any) {
        return Find<T>(root, kMainCamera, shown);
    }
    template <class T>
    static T* InTopMenuCamera(const engine::Ref<engine::GameObject>& root, Shown shown = Shown::any) {
        return Find<T>(root, kTopMenuCamera, shown);
    }
};

}  // namespace qv
