#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/content/NamedItems.h"
#include "engine/scene/NodeFinder.h"

namespace engine {

/// What a component offers to a state graph: operations to call and values to test, each under a name.
class GraphBindings {
public:
    /// Content gives the arguments as it would give fields; a parameter `T&` to a node or a component takes a node's
    /// name. What the method returns is ignored.
    template <class Owner, class Result, class... Args>
    void Operation(std::string_view name, Owner& owner, Result (Owner::*method)(Args...)) {
        auto bind = [self = Ref<Owner>(owner), method](const DataValue& call,
                                                       const ReadContext& context) -> Callback<> {
            const std::vector<DataValue> written = Arguments(call, sizeof...(Args));
            std::tuple<Stored<std::remove_cvref_t<Args>>...> arguments;
            auto next = written.begin();
            std::apply([&]<class... T>(T&... each) { (Codec<T>::Read(*next++, each, context), ...); }, arguments);
            return [self, method, arguments] {
                std::apply([&](const auto&... each) { ((*self).*method)(Pass<Args>(each)...); }, arguments);
            };
        };
        operations.push_back({std::string(name), std::move(bind)});
    }

    /// A graph can compare the value with one that content gives.
    template <class Owner, class Result>
    void Value(std::string_view name, Owner& owner, Result (Owner::*getter)() const) {
        auto bind = [self = Ref<Owner>(owner), getter](const DataValue& expected) -> Callback<bool()> {
            return [self, getter, value = ReadContent<std::remove_cvref_t<Result>>(expected)] {
                return ((*self).*getter)() == value;
            };
        };
        values.push_back({std::string(name), std::move(bind)});
    }

    /// A call of the named operation. Fails at `arguments` when it does not fit.
    Callback<> BindCall(std::string_view name, const DataValue& arguments, const ReadContext& context) const;
    /// A test of whether the named value equals `expected`.
    Callback<bool()> BindTest(std::string_view name, const DataValue& expected) const;

private:
    template <class T>
    using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>,
                                      std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>;

    template <class Parameter, class T>
    static decltype(auto) Pass(const T& stored) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Parameter>>) {
            return *stored;
        } else {
            return stored;
        }
    }

    static std::vector<DataValue> Arguments(const DataValue& written, std::size_t count);

    struct NamedOperation {
        std::string name;
        Callback<Callback<>(const DataValue&, const ReadContext&)> bind;
    };
    struct NamedValue {
        std::string name;
        Callback<Callback<bool()>(const DataValue&)> bind;
    };

    std::vector<NamedOperation> operations;
    std::vector<NamedValue> values;
};

/// A component that the `GraphOwner` on its node drives.
///
///     void DescribeGraph(GraphBindings& graph) override {
///         graph.Operation("Open", *this, &Gate::Open);
///         graph.Value("IsOpen", *this, &Gate::IsOpen);
///     }
class GraphTarget {
public:
    virtual ~GraphTarget() = default;
    virtual void DescribeGraph(GraphBindings& graph) = 0;
};

} // namespace engine
