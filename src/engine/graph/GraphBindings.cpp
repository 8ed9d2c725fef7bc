/*
 * Finds operations and values by name and has their stored binders turn content into callbacks; an
 * unknown name fails at the content that used it.
 */
#include "engine/graph/GraphBindings.h"

namespace engine {

Callback<> GraphBindings::BindCall(std::string_view name, const DataValue& arguments,
                                   const ReadContext& context) const {
    return operations[IndexOfNamed(operations, name, "operation", arguments)].bind(arguments, context);
}

Callback<bool()> GraphBindings::BindTest(std::string_view name, const DataValue& expected) const {
    return values[IndexOfNamed(values, name, "value", expected)].bind(expected);
}

std::vector<DataValue> GraphBindings::Arguments(const DataValue& written, std::size_t count) {
    // A lone argument stands without brackets, so that it can be a list itself.
    std::vector<DataValue> arguments = count == 1 && !written.IsNull() ? std::vector{written} : OneOrMany(written);
    // With a count of 1, [1, 2] is one argument, a list; with a count of 2 it is two.
    if (arguments.size() != count)
        written.Fail(fmt::format("expected {} argument(s), not {}", count, arguments.size()));
    return arguments;
}

} // namespace engine
