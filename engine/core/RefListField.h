#pragma once
// A list of references (std::vector<Ref<T>>) as a visitor of named fields sees it: it can be
// resized and each element re-pointed without knowing T.

#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class RefListField {
public:
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t count) = 0;
    virtual RefBase& At(std::size_t index) = 0;

protected:
    ~RefListField() = default;
};

template <class T, class A>
class RefListOf final : public RefListField {
public:
    explicit RefListOf(std::vector<Ref<T>, A>& list) : list(list) {}
    std::size_t Size() const override { return list.size(); }
    void Resize(std::size_t count) override { list.resize(count); }
    RefBase& At(std::size_t index) override { return list[index]; }

private:
    std::vector<Ref<T>, A>& list;
};

}  // namespace engine
