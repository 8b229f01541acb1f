#pragma once
// A per-class table of methods that can be called by their text name: animation events, button
// bindings and by-name messages use it. A class lists its methods once:
//
//     const engine::MessageTable* Messages() const override {
//         static const auto table = engine::MessageTable::Of<PageMainGame>({
//             {"StartMainGame", &PageMainGame::StartMainGame},   // void()
//             {"SelectLevel", &PageMainGame::SelectLevel},       // void(int)
//             {"OpenPage", &PageMainGame::OpenPage},             // void(const std::string&)
//         });
//         return &table;
//     }
//
// A method that takes no argument accepts a message with any argument and ignores it; one that
// takes an int, a bool (as an int) or a text needs an argument of that type.

#include "engine/core/MessageArg.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class MessageTable final {
public:
    enum class Result { Called, UnknownName, WrongArgument };

    template <class C>
    class Entry final {
    public:
        Entry(std::string name, void (C::*method)())
            : name(std::move(name)), call([method](C& c, const MessageArg&) { (c.*method)(); return true; }) {}
        Entry(std::string name, void (C::*method)(int))
            : name(std::move(name)), call([method](C& c, const MessageArg& arg) {
                  const int* value = std::get_if<int>(&arg);
                  if (value) (c.*method)(*value);
                  return value != nullptr;
              }) {}
        // A yes/no method takes a whole number: 0 is false, any other true.
        Entry(std::string name, void (C::*method)(bool))
            : name(std::move(name)), call([method](C& c, const MessageArg& arg) {
                  const int* value = std::get_if<int>(&arg);
                  if (value) (c.*method)(*value != 0);
                  return value != nullptr;
              }) {}
        Entry(std::string name, void (C::*method)(const std::string&))
            : name(std::move(name)), call([method](C& c, const MessageArg& arg) {
                  const std::string* value = std::get_if<std::string>(&arg);
                  if (value) (c.*method)(*value);
                  return value != nullptr;
              }) {}
        Entry(std::string name, void (C::*method)(std::string))
            : name(std::move(name)), call([method](C& c, const MessageArg& arg) {
                  const std::string* value = std::get_if<std::string>(&arg);
                  if (value) (c.*method)(*value);
                  return value != nullptr;
              }) {}

    private:
        friend class MessageTable;
        std::string name;
        std::function<bool(C&, const MessageArg&)> call;
    };

    template <class C>
    static MessageTable Of(std::initializer_list<Entry<C>> entries) {
        MessageTable table;
        for (const auto& entry : entries) {
            table.rows.push_back({entry.name, [call = entry.call](Component& target, const MessageArg& arg) {
                                      C* self = dynamic_cast<C*>(&target);
                                      return self != nullptr && call(*self, arg);
                                  }});
        }
        return table;
    }

    bool Has(std::string_view name) const;
    Result Call(Component& target, std::string_view name, const MessageArg& arg) const;

private:
    struct Row {
        std::string name;
        std::function<bool(Component&, const MessageArg&)> call;
    };
    std::vector<Row> rows;
};

}  // namespace engine
