#pragma once
// BaseView: the base of the full-screen pages whose opening and closing animations report back.
// `hasFadeIn` and `hasFadeOut` record that the opening or the closing animation has finished
// since the page last cleared them; the page clears them itself when it opens, and nothing here
// ever clears or reconciles them. The animations reach the page through AniFadeOver, or the page
// calls the operations on itself. A page that overrides one runs the base operation first.

#include "engine/core/Component.h"

namespace qv {

class BaseView : public engine::Component {
public:
    bool hasFadeIn = false;
    bool hasFadeOut = false;

    virtual void FadeInOver() { hasFadeIn = true; }
    virtual void FadeOutOver() { hasFadeOut = true; }

protected:
    BaseView() = default;
    BaseView(const BaseView&) = default;
};

}  // namespace qv
