/*
 * Turns bindings stored as data into calls. Invoking one looks up its type and operation by name,
 * then runs the operation without an instance when it is static, else on the target object or on
 * one of its components, provided the anchor reports the target alive. Reading a list fills in
 * names at once but leaves text paths to link steps, so a binding has no target until those have
 * run. Writing goes the other way, from the resolved target rather than from the path text.
 */
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

// An overload that accepts the arguments wins over one without parameters, whatever their order.
// Since the result may take no parameters at all, callers check its arity and pass an empty span
// in that case. Null means that neither kind exists.
const Operation* pickOperation(const Type& type, const std::string& name, std::span<const Value> args) {
    auto ops = type.findOperations(name);
    for (const Operation* op : ops)
        if (op->accepts(args)) return op;
    // An operation without parameters may listen to an event that has some.
    for (const Operation* op : ops)
        if (op->arity == 0) return op;
    return nullptr;
}

/// True when every operation of that name is static: a binding to it needs no target.
bool onlyStatic(const Type& type, const std::string& name) {
    auto ops = type.findOperations(name);
    // `all_of` is true for an empty range, so without the first test an unknown name would count
    // as static.
    return !ops.empty() &&
           std::all_of(ops.begin(), ops.end(), [](const Operation* op) { return op->isStatic(); });
}

/// The operations every object has, for bindings like {"call": "Object.setActive", "arg": false}.
void invokeOnObject(Object& o, const std::string& op, std::span<const Value> args) {
    // With any other number of arguments this falls through to the error at the end.
    if ((op == "setActive" || op == "SetActive") && args.size() == 1) return o.setActive(args[0].asBool());
    if (op == "destroy" || op == "Destroy") return destroy(&o);
    throw MissingReference("objects have no operation \"" + op + "\"");
}

} // namespace

void Binding::invoke(std::span<const Value> passed) const {
    // A fixed argument replaces everything the event passed: with argument 5 and an event passing
    // (1, 2), the operation gets (5).
    std::span<const Value> args = argument ? std::span<const Value>(&*argument, 1) : passed;
    const Type* type = component == "Object" ? nullptr : Type::find(component);
    // Comes before the target check, because a static operation has to run even when no target was
    // ever set.
    if (type && onlyStatic(*type, operation)) {
        const Operation* op = pickOperation(*type, operation, args);
        if (!op)
            throw MissingReference(component + " has no operation \"" + operation + "\" for these arguments");
        op->invokeStatic(op->arity == 0 ? std::span<const Value>() : args);
        return;
    }
    // A binding whose target is gone does nothing, without an error. The anchor is asked before
    // the target is dereferenced.
    if (!targetAnchor || !targetAnchor->alive || !target) return;
    if (component == "Object") return invokeOnObject(*target, operation, args);
    if (!type) throw MissingReference("unknown component type \"" + component + "\"");
    Component* c = target->componentOfType(*type);
    if (!c) throw MissingReference(target->path() + " has no " + component);
    // The search uses the component's own type, which may be derived from the one the binding
    // names.
    const Operation* op = pickOperation(c->type(), operation, args);
    if (!op)
        throw MissingReference(component + " has no operation \"" + operation + "\" for these arguments");
    op->invoke(*c, op->arity == 0 ? std::span<const Value>() : args);
}

void BindingList::invokeAll(std::span<const Value> passed) const {
    // A copy: a listener may change the list it is called from.
    auto copy = bindings;
    for (auto& b : copy) {
        // The try is inside the loop, so one failing listener is logged and the rest still run.
        try {
            b.invoke(passed);
        } catch (const std::exception& e) {
            // A dead target cannot be asked for its path, so the text it was read from stands in.
            std::string where =
                b.target && b.targetAnchor && b.targetAnchor->alive ? b.target->path() : b.targetPath;
            log::error("{}: {}.{}: {}", where, b.component, b.operation, e.what());
        }
    }
}

void reportListenerFailure(const char* what) {
    log::error("event listener: {}", what);
}

std::atomic<size_t> detail::ListenerTally::count{0};

size_t liveListenerCount() {
    return detail::ListenerTally::count;
}

// Null gives an empty list, and anything else that is not a list is an error that also leaves it
// empty. A malformed entry is reported but keeps its slot, so indices match the source list.
void readBindings(const Value& v, BindingList& out, LoadContext& c) {
    out.bindings.clear();
    if (v.isNull()) return;
    if (!v.isList()) return c.error("expected a list of {\"target\", \"call\"} bindings");
    // Sized once before the loop, so the reference `b` and the index captured by the link step
    // stay right while entries are filled in.
    out.bindings.resize(v.asList().size());
    for (size_t i = 0; i < v.asList().size(); ++i) {
        const Value& entry = v.asList()[i];
        Binding& b = out.bindings[i];
        const Value* call = entry.find("call");
        if (!call || !call->isString()) {
            c.error("a binding needs \"call\": \"Type.operation\"");
            continue;
        }
        const std::string& text = call->asString();
        // The last dot splits the text, so a type name may contain dots itself: "a.b.run" gives
        // type "a.b" and operation "run".
        auto dot = text.rfind('.');
        if (dot == std::string::npos) {
            c.error("\"call\" must name the type and the operation: \"Type.operation\"");
            continue;
        }
        b.component = text.substr(0, dot);
        b.operation = text.substr(dot + 1);
        if (b.component != "Object") {
            const Type* type = Type::find(b.component);
            if (!type)
                c.error("unknown type \"" + b.component + "\" in a binding");
            else if (type->findOperations(b.operation).empty())
                c.error(b.component + " has no operation \"" + b.operation + "\"");
        }
        if (const Value* arg = entry.find("arg")) b.argument = *arg;
        const Value* target = entry.find("target");
        const Type* type = b.component == "Object" ? nullptr : Type::find(b.component);
        if (!target && type && onlyStatic(*type, b.operation)) continue;
        // References arrive as handles when a live tree is copied; they bind here, with no path or
        // link step. A handle to something other than an Object leaves target and anchor null.
        if (target && target->kind() == Value::Kind::Handle) {
            auto* o = dynamic_cast<Object*>(target->asHandle().get());
            b.target = o;
            b.targetAnchor = o ? o->anchor() : nullptr;
            continue;
        }
        b.targetPath = target && target->isString() ? target->asString() : ".";
        // An object given as the fixed argument: {"argObject": "../Hero"}.
        std::string argPath;
        if (const Value* ao = entry.find("argObject"); ao && ao->isString()) argPath = ao->asString();
        // The list may be read again before the links run (a template's list replaced by an override), which
        // can move its bindings: the link finds its binding by index, and one replaced meanwhile is skipped.
        BindingList* list = &out;
        std::string path = b.targetPath;
        // The step holds the list by pointer and the context by reference, so both must outlive
        // it.
        c.link([list, i, path, argPath, &c] {
            // If the list shrank from 3 bindings to 1, the step for index 2 stops at the size
            // test; if slot 0 now has another path, its old step stops at the comparison.
            if (i >= list->bindings.size() || list->bindings[i].targetPath != path) return;
            Binding* slot = &list->bindings[i];
            Object* o = c.findObject(path);
            if (!o) return c.error("no binding target at \"" + path + "\"");
            slot->target = o;
            slot->targetAnchor = o->anchor();
            // Runs after "arg" was stored, so an "argObject" that is found replaces it.
            if (!argPath.empty()) {
                Object* a = c.findObject(argPath);
                if (!a) return c.error("no object at \"" + argPath + "\"");
                slot->argument = Value(static_cast<Referable*>(a));
            }
        });
    }
}

Value writeBindings(const BindingList& list, SaveContext& c) {
    ValueList out;
    for (auto& b : list.bindings) {
        ValueMembers m;
        m.emplace_back("target",
                       b.target && b.targetAnchor && b.targetAnchor->alive ? c.reference(b.target) : Value());
        m.emplace_back("call", b.component + "." + b.operation);
        if (b.argument) {
            const Value& a = *b.argument;
            // An object given as argument goes through the context like the target does, so a copy
            // of a tree can point it at the copied object.
            m.emplace_back("arg", a.kind() == Value::Kind::Handle ? c.reference(a.asHandle().get()) : a);
        }
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace engine
