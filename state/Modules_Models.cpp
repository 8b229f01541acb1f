// Worn item and board models attached to the hero's bones.

#include "state/Modules.h"

#include "run/ItemAddHero.h"
#include "state/Extend.h"

namespace qv {
namespace {

// The first descendant of `tran` (not `tran` itself) named `name`, depth first, children in order.
engine::Transform* FindDescendant(engine::Transform& tran, std::string_view name) {
    for (int i = 0; i < tran.childCount(); ++i) {
        if (engine::Transform* found = Extend::FindInAllChild(tran.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

// Every lookup comes before the copy is made: no ItemAddHero on the item, no record for codeBody
// or no bone of the recorded name returns null and leaves the hero unchanged.
engine::GameObject* Modules::SetModelUseItem(engine::Transform& tran, std::string_view codeBody,
                                             const engine::GameObject& itemAdd, std::string_view nameItem, bool autoScale) {
    const auto* attach = itemAdd.GetComponent<ItemAddHero>();
    const SetupItemBody* record = attach ? attach->Find(codeBody) : nullptr;
    if (!record) return nullptr;
    engine::Transform* bone = FindDescendant(tran, record->nameBoneAdd);
    if (!bone) return nullptr;

    engine::GameObject& copy = tran.gameObject().world().Instantiate(itemAdd, bone);
    copy.SetName(std::string(nameItem));
    // Offset and angles are relative to the bone the copy was created under. The scale multiplies
    // the copy's own: a copy at 2 with a recorded 0.5 ends at 1.
    copy.transform().SetLocalPosition(record->localPoint);
    copy.transform().SetLocalEulerAngles(record->localAngle);
    if (autoScale) copy.transform().SetLocalScale(copy.transform().localScale() * record->localScale);
    // The flag is read once, here, so a later change of skisSkillHeadStart does not reach a cable
    // already worn.
    if (nameItem == "Cable") {
        if (engine::Transform* effect = copy.transform().Find("SpeedEffect")) effect->gameObject().SetActive(skisSkillHeadStart);
    }
    return &copy;
}

// Destroys the first match only, so nameItem has to be the name given when the model was attached.
void Modules::RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem) {
    if (engine::Transform* found = FindDescendant(tran, nameItem)) tran.gameObject().world().Destroy(found->gameObject());
}

}  // namespace qv
