/*
 * Turns a text path into a Target whose functions read or write what the path names. resolve picks
 * the kind by prefix: settings, time and counts get their functions directly, while object and
 * class paths are cut into tokens and followed by Walker. Walker moves between nodes (objects and
 * components) and places (typed memory) until the tokens run out. The functions hold raw pointers,
 * so a Target must not outlive the objects it was resolved on. An empty set means the value is
 * read-only.
 */
#include "apps/sim/PathResolver.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Settings.h"

namespace aloft::sim {

namespace {

struct Token {
  std::string name;  // a member name, or empty for an index
  long index = -1;
};

// "a.b[2].c" gives a, b, index 2 and c. Dots only separate, so extra ones are skipped, and an
// empty chain succeeds with no tokens.
bool tokenize(const std::string& chain, std::vector<Token>& out, std::string& error) {
  std::size_t i = 0;
  while (i < chain.size()) {
    if (chain[i] == '.') {
      ++i;
      continue;
    }
    if (chain[i] == '[') {
      auto close = chain.find(']', i);
      if (close == std::string::npos) {
        error = "missing ']' in '" + chain + "'";
        return false;
      }
      std::string digits = chain.substr(i + 1, close - i - 1);
      char* end = nullptr;
      long n = std::strtol(digits.c_str(), &end, 10);
      // strtol stops at the first character it cannot use, so a nonzero *end rejects "2x". Empty
      // brackets also end at a zero, hence the separate test. A number too large for long is
      // clamped and fails the later length check.
      if (digits.empty() || *end || n < 0) {
        error = "'[" + digits + "]' is not an index";
        return false;
      }
      out.push_back({"", n});
      i = close + 1;
      continue;
    }
    // The character at i is neither a dot nor an opening bracket here, so the name has at least
    // one character and the loop advances.
    std::size_t j = i;
    while (j < chain.size() && chain[j] != '.' && chain[j] != '[') ++j;
    out.push_back({chain.substr(i, j - i), -1});
    i = j;
  }
  return true;
}

// Rebuilds the rest of a path for messages. A dot goes only before a name that follows something:
// b, index 2 and c give "b[2].c".
std::string joinTokens(const std::vector<Token>& tokens, std::size_t from) {
  std::string s;
  for (std::size_t i = from; i < tokens.size(); ++i) {
    if (tokens[i].name.empty()) {
      s += "[" + std::to_string(tokens[i].index) + "]";
    } else {
      if (!s.empty()) s += ".";
      s += tokens[i].name;
    }
  }
  return s;
}

Value nodeValue(const Node& n) {
  // The component is tested first because its node carries the object as well; both read as the
  // object's name.
  if (n.component) return Value(n.component->gameObject().name());
  if (n.object) return Value(n.object->name());
  return Value();
}

// In node and place, i is the next token to use; each call either finishes the target, fails, or
// hands on to node or place. It lives only for one resolve, so the functions it makes capture
// copies and never the tokens.
class Walker {
 public:
  Walker(std::vector<Token> tokens, Target& out, std::string& error)
      : t_(std::move(tokens)), out_(out), error_(error) {}

  bool node(Node n, std::size_t i) {
    // Overwritten at each node passed, so it ends as the last object or component on the path even
    // when the path goes on into a field.
    out_.node = n;
    if (i == t_.size()) {
      out_.get = [n](Value& v) {
        v = nodeValue(n);
        return true;
      };
      return true;
    }
    const Token& tok = t_[i];
    if (tok.name.empty()) return fail("cannot index an object or a component");
    if (n.component) {
      Component* c = n.component;
      // The built-in names come before the registered fields and hide a field of the same name.
      if (tok.name == "enabled") {
        if (!last(i)) return false;
        out_.get = [c](Value& v) {
          v = c->enabled();
          return true;
        };
        out_.set = [c](const Value& v) {
          if (!v.isBool()) return false;
          c->setEnabled(v.asBool());
          return true;
        };
        return true;
      }
      // "gameObject" uses up its token. "active" and "shown" belong to the object, so the same
      // token is tried again there; the node has no component, which leads to the object branch.
      if (tok.name == "active" || tok.name == "gameObject" || tok.name == "shown")
        return node({&c->gameObject(), nullptr}, tok.name == "gameObject" ? i + 1 : i);
      const TypeInfo& type = c->typeInfo();
      if (const FieldInfo* f = type.findField(tok.name)) {
        // A data field has an address and can be walked further. A property exists only through
        // its functions, so nothing may follow it.
        if (f->isData()) return place(f->place(*c), i + 1);
        if (!last(i)) return false;
        out_.get = [f, c](Value& v) { return f->getProperty(*c, v); };
        if (f->setProperty) out_.set = [f, c](const Value& v) { return f->setProperty(*c, v); };
        return true;
      }
      if (const OperationInfo* op = type.findOperation(tok.name)) {
        if (!last(i)) return false;
        // An operation is handed back with its owner to be called; it has neither get nor set.
        out_.operation = op;
        out_.operationOwner = c;
        return true;
      }
      return fail(type.name + " has no field or operation '" + tok.name + "'");
    }
    GameObject* o = n.object;
    if (tok.name == "active") {
      if (!last(i)) return false;
      out_.get = [o](Value& v) {
        v = o->activeSelf();
        return true;
      };
      out_.set = [o](const Value& v) {
        if (!v.isBool()) return false;
        o->setActive(v.asBool());
        return true;
      };
      return true;
    }
    if (tok.name == "shown" || tok.name == "name" || tok.name == "tag" || tok.name == "layer" ||
        tok.name == "childCount") {
      if (!last(i)) return false;
      // Copied because the token goes away with the Walker, before the function is called.
      std::string what = tok.name;
      out_.get = [o, what](Value& v) {
        if (what == "shown")
          v = o->isShown();
        else if (what == "name")
          v = o->name();
        else if (what == "tag")
          v = o->tag();
        else if (what == "layer")
          v = o->layer();
        else
          v = static_cast<double>(o->childCount());
        return true;
      };
      return true;
    }
    // A name that is not built in must be a component type. The component becomes the next node,
    // so a path may also end there.
    const TypeInfo* type = Registry::get().find(tok.name);
    if (!type)
      return fail("'" + tok.name + "' is neither a member of an object nor a component type");
    Component* c = o->getComponent(*type);
    if (!c) return fail("object '" + o->name() + "' has no " + tok.name);
    return node({o, c}, i + 1);
  }

  bool place(Place p, std::size_t i) {
    if (!p) return fail("no such member");
    const TypeOps* ops = p.ops;
    // At the end of the path a plain value is preferred, then a reference, read as its target's
    // name, then a list, read as its length. Only the plain value can be set.
    if (i == t_.size()) {
      if (ops->get) {
        out_.get = [p](Value& v) { return p.ops->get(p.ptr, v); };
        out_.set = [p](const Value& v) { return p.ops->set(p.ptr, v); };
      } else if (ops->deref) {
        out_.get = [p](Value& v) {
          v = nodeValue(p.ops->deref(p.ptr));
          return true;
        };
      } else if (ops->length) {
        out_.get = [p](Value& v) {
          v = static_cast<double>(p.ops->length(p.ptr));
          return true;
        };
      } else {
        return fail("a " + ops->name + " cannot be read as one value; name one of its members");
      }
      return true;
    }
    const Token& tok = t_[i];
    if (tok.index >= 0) {
      if (!ops->length) return fail("'" + ops->name + "' is not a list");
      std::size_t index = static_cast<std::size_t>(tok.index);
      std::size_t length = ops->length(p.ptr);
      if (index >= length)
        return fail("index " + std::to_string(index) + " is outside the list (length " +
                    std::to_string(length) + ")");
      // Some lists give each element as a place that can be walked into; the others only read and
      // write whole elements, so the index must come last.
      if (ops->element) return place(ops->element(p.ptr, index), i + 1);
      if (!last(i)) return false;
      out_.get = [p, index](Value& v) { return p.ops->getAt(p.ptr, index, v); };
      out_.set = [p, index](const Value& v) { return p.ops->setAt(p.ptr, index, v); };
      return true;
    }
    if (ops->length && (tok.name == "length" || tok.name == "Length" || tok.name == "Count")) {
      if (!last(i)) return false;
      out_.get = [p](Value& v) {
        v = static_cast<double>(p.ops->length(p.ptr));
        return true;
      };
      return true;
    }
    // A reference is followed without using the token, which names something in the target: in
    // "GameManager.instance.x" the place is instance and x is looked up on the object behind it.
    if (ops->deref) {
      Node n = ops->deref(p.ptr);
      if (!n) return fail("the reference before '" + joinTokens(t_, i) + "' is empty");
      return node(n, i);
    }
    // If there is no such member, the empty place is reported by the next call.
    if (ops->member) return place(ops->member(p.ptr, tok.name), i + 1);
    return fail("'" + ops->name + "' has no member '" + tok.name + "'");
  }

 private:
  bool last(std::size_t i) {
    if (i + 1 == t_.size()) return true;
    return fail("nothing can follow '" + t_[i].name + "'");
  }
  bool fail(const std::string& why) {
    error_ = why;
    return false;
  }
  std::vector<Token> t_;
  Target& out_;
  std::string& error_;
};

// The whole text is tried as a name first, so an object whose own name has a slash wins. Otherwise
// "A/B/C" finds A and asks it for "B/C".
GameObject* findObjectPath(Engine& engine, const std::string& path) {
  if (GameObject* o = engine.findAnyByName(path)) return o;
  // "Parent/Child": walk down from a top object.
  auto slash = path.find('/');
  if (slash == std::string::npos) return nullptr;
  GameObject* top = engine.findAnyByName(path.substr(0, slash));
  return top ? top->findChild(path.substr(slash + 1)) : nullptr;
}

}  // namespace

bool PathResolver::resolve(const std::string& path, Target& out, std::string& error) const {
  // Cleared first so that functions from an earlier path do not remain after a failure.
  out = Target();
  auto walkFrom = [&](Node start, const std::string& chain) {
    std::vector<Token> tokens;
    if (!tokenize(chain, tokens, error)) return false;
    return Walker(std::move(tokens), out, error).node(start, 0);
  };

  if (path.rfind("setting:", 0) == 0) {
    std::string key = path.substr(8);
    if (key.empty()) {
      error = "a setting needs a key";
      return false;
    }
    Engine* e = &engine_;
    // The kind is looked up at each read, so a key that changes type later is still read
    // correctly. A missing key reads as 0 and is not an error.
    out.get = [e, key](Value& v) {
      Settings& s = e->settings();
      switch (s.kindOf(key)) {
        case Settings::Kind::Int:
          v = s.getInt(key);
          break;
        case Settings::Kind::Float:
          v = s.getFloat(key);
          break;
        case Settings::Kind::String:
          v = s.getString(key);
          break;
        case Settings::Kind::Missing:
          v = 0;
          break;
      }
      return true;
    };
    // A string is stored whatever the key held before. A number keeps a float key float; on a
    // missing key 3 becomes an int and 0.5 a float. On an int or string key 3 is stored as an int
    // and 0.5 is refused.
    out.set = [e, key](const Value& v) {
      Settings& s = e->settings();
      Settings::Kind kind = s.kindOf(key);
      if (v.isString()) {
        s.setString(key, v.asString());
      } else if (v.isNumber()) {
        double d = v.asNumber();
        // The size limit keeps the cast to int defined. NaN and infinity fail this test and count
        // as not whole.
        bool whole = std::floor(d) == d && std::fabs(d) < 2147483647.0;
        if (kind == Settings::Kind::Float || (kind == Settings::Kind::Missing && !whole))
          s.setFloat(key, static_cast<float>(d));
        else if (whole)
          s.setInt(key, static_cast<int>(d));
        else
          return false;
      } else {
        return false;
      }
      return true;
    };
    return true;
  }

  if (path.rfind("Time.", 0) == 0) {
    std::string member = path.substr(5);
    TimeState* t = &engine_.time();
    if (member == "timeScale" || member == "fixedDeltaTime") {
      float* slot = member == "timeScale" ? &t->timeScale : &t->fixedDeltaTime;
      out.get = [slot](Value& v) {
        v = *slot;
        return true;
      };
      out.set = [slot](const Value& v) {
        // Negative values are refused and leave the slot unchanged.
        if (!v.isNumber() || v.asNumber() < 0) return false;
        *slot = static_cast<float>(v.asNumber());
        return true;
      };
      return true;
    }
    if (member == "time" || member == "unscaledTime" || member == "frameCount" ||
        member == "deltaTime") {
      // These four get no set, so a path to them can only be read.
      out.get = [t, member](Value& v) {
        if (member == "time")
          v = t->time;
        else if (member == "unscaledTime")
          v = t->unscaledTime;
        else if (member == "deltaTime")
          v = t->deltaTime;
        else
          v = static_cast<double>(t->frameCount);
        return true;
      };
      return true;
    }
    error = "Time has no member '" + member + "'";
    return false;
  }

  // count:<tag>: how many shown objects carry the tag (0 when none, unlike tag: paths).
  if (path.rfind("count:", 0) == 0) {
    std::string tag = path.substr(6);
    Engine* e = &engine_;
    // Counted at each read, so objects that appear after resolving are included.
    out.get = [e, tag](Value& v) {
      v = static_cast<double>(e->findAllWithTag(tag).size());
      return true;
    };
    return true;
  }

  if (path.rfind("tag:", 0) == 0 || path.rfind("name:", 0) == 0) {
    bool byTag = path[0] == 't';
    std::string rest = path.substr(byTag ? 4 : 5);
    // The last slash ends the object's name: "name:A/B/C.d" means object "A/B" and chain "C.d".
    // Without a slash the last dot does, so "name:Door.active" reads active on Door, and a name
    // with dots needs a slash before its chain.
    auto slash = rest.rfind('/');
    std::string who, chain;
    if (slash != std::string::npos) {
      who = rest.substr(0, slash);
      chain = rest.substr(slash + 1);
    } else {
      auto dot = rest.rfind('.');
      if (dot == std::string::npos) {
        who = rest;
      } else {
        who = rest.substr(0, dot);
        chain = rest.substr(dot + 1);
      }
    }
    // Two slashes leave one in the tag part; a tag finds one object and cannot be walked like a
    // parent and child path.
    if (byTag && who.find('/') != std::string::npos) {
      error = "a tag path is tag:<tag>/<Component>.<member>";
      return false;
    }
    GameObject* o = byTag ? engine_.findWithTag(who) : findObjectPath(engine_, who);
    if (!o) {
      error = std::string("no ") + (byTag ? "shown object tagged '" : "object named '") + who + "'";
      return false;
    }
    return walkFrom({o, nullptr}, chain);
  }

  // <Class>.<static>...
  auto dot = path.find('.');
  if (dot == std::string::npos) {
    error = "a path starts with tag:, name:, setting:, Time. or <Class>.instance";
    return false;
  }
  std::string className = path.substr(0, dot);
  const TypeInfo* type = Registry::get().find(className);
  if (!type) {
    error = "no component type '" + className + "'";
    return false;
  }
  std::vector<Token> tokens;
  if (!tokenize(path.substr(dot + 1), tokens, error)) return false;
  // The first token must name the static; an index such as "[0]" has nothing to apply to yet.
  if (tokens.empty() || tokens[0].name.empty()) {
    error = "expected a static member after '" + className + "'";
    return false;
  }
  const StaticInfo* s = type->findStatic(tokens[0].name);
  if (!s) {
    error = className + " has no static member '" + tokens[0].name + "'";
    return false;
  }
  // The static's own name is used up here, so the walk starts at its place with the remaining
  // tokens. With none left, the static itself is the target.
  tokens.erase(tokens.begin());
  return Walker(std::move(tokens), out, error).place(s->place, 0);
}

}  // namespace aloft::sim
