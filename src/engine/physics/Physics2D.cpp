/*
 * Finds which contact areas touch in each step and tells their objects what began, goes on or
 * ended. step keeps the last contacts in previous_, has collect build the present ones in sorted
 * order, and walks both lists side by side to tell enter, stay and exit apart. The queries read
 * the registered areas directly and need no step before them. The lists hold plain pointers they
 * do not own, so an area or body must be taken out before it dies.
 */
#include "engine/physics/Physics2D.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Guard.hpp"

namespace engine {
namespace {

// Tells every live component of the area's object, each through the guard. Components added meanwhile
// wait: the object's list only grows during a frame, so the count taken first bounds the walk.
template <class Tell>
void tellObject(Log& log, const char* what, ContactArea& area, Tell&& tell) {
    GameObject& object = area.gameObject();
    // Looked at on each call, since a handler told just before may have asked for this object's
    // destruction.
    if (object.destroyRequested()) return;
    const size_t count = object.components().size();
    // Indexed afresh each round, because a handler that adds a component may move the list's
    // storage and would break an iterator.
    for (size_t i = 0; i < count; ++i) {
        Component* c = object.components()[i].get();
        if (c->isActiveAndEnabled()) guarded(log, what, c, [&tell, c] { tell(*c); });
    }
}

}  // namespace

void Physics2D::add(ContactArea& area) {
    areas_.push_back(&area);
}

// Both contact lists drop their pairs with this area, or a later step would follow a dead pointer.
// movers_ and placed_ need no such care, as collect refills them before reading them.
void Physics2D::remove(ContactArea& area) {
    std::erase(areas_, &area);
    std::erase_if(contacts_, [&](const Contact& c) { return c.a == &area || c.b == &area; });
    std::erase_if(previous_, [&](const Contact& c) { return c.a == &area || c.b == &area; });
}

void Physics2D::addBody(Body& body) {
    bodies_.push_back(&body);
}

void Physics2D::removeBody(Body& body) {
    std::erase(bodies_, &body);
}

void Physics2D::collect(std::vector<Contact>& found) {
    movers_.clear();
    for (Body* body : bodies_) {
        if (!body->isActiveAndEnabled()) continue;
        for (const auto& owned : body->gameObject().components()) {
            auto* mine = dynamic_cast<ContactArea*>(owned.get());
            if (mine != nullptr && mine->participates()) movers_.push_back(mine);
        }
    }
    // Nothing moves: nothing can touch, and no area's bounds are needed.
    if (movers_.empty()) return;
    // Bounds are taken once per area here, so the pair loop below compares plain rectangles
    // without asking each area again.
    placed_.clear();
    for (ContactArea* area : areas_) {
        if (area->participates()) placed_.push_back({area, area->worldBounds()});
    }
    for (ContactArea* mine : movers_) {
        const GameObject& moving = mine->gameObject();
        const Rect bounds = mine->worldBounds();
        for (const Placed& other : placed_) {
            // Areas of one object never touch each other; this also skips the mover itself, which
            // is in placed_ too.
            if (&other.area->gameObject() == &moving) continue;
            // The rectangle test comes first because it is cheap and rules out distant pairs
            // before the shape test.
            if (!bounds.overlaps(other.bounds) || !mine->overlaps(*other.area)) continue;
            // The lower serial goes first, so a pair has one form whichever side finds it: areas 7
            // and 4 give (4, 7) both times.
            const bool lowFirst = mine->serial() < other.area->serial();
            ContactArea* a = lowFirst ? mine : other.area;
            ContactArea* b = lowFirst ? other.area : mine;
            found.push_back(Contact{a->serial(), b->serial(), a, b});
        }
    }
    // unique only removes neighbours, so equal pairs must be sorted together first; step's walk
    // relies on the same order.
    std::sort(found.begin(), found.end());
    // Two bodies touching each other are found from both sides.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Contact& x, const Contact& y) { return x.sameAs(y); }),
                found.end());
}

void Physics2D::step() {
    // The swap must come before the clear, so that the last contacts survive as previous_; it also
    // lets both vectors reuse their memory.
    previous_.swap(contacts_);
    contacts_.clear();
    // With no mover the list stays empty, and the walk below ends each earlier contact.
    collect(contacts_);
    const std::vector<Contact>& previous = previous_;
    const std::vector<Contact>& now = contacts_;

    // A merge of two sorted lists. With previous (1,2), (3,4) and now (3,4), (5,6), it tells exit
    // for (1,2), stay for (3,4) and enter for (5,6). A pair smaller than the other list's next one
    // cannot turn up there later, so it is settled at once.
    size_t i = 0;
    size_t j = 0;
    while (i < previous.size() || j < now.size()) {
        if (j == now.size() || (i < previous.size() && previous[i] < now[j])) {
            tellExit(previous[i++]);
        } else if (i == previous.size() || now[j] < previous[i]) {
            tellEnter(now[j++]);
        } else {
            tellStay(now[j]);
            ++i;
            ++j;
        }
    }
}

// Handlers may destroy objects, but destruction waits for the end of the frame, so both areas of a
// contact outlive these calls.
void Physics2D::tellEnter(const Contact& c) {
    ContactArea* a = c.a;
    ContactArea* b = c.b;
    tellObject(engine_.log(), "onTriggerEnter", *a, [b](Component& comp) { comp.onTriggerEnter(*b); });
    tellObject(engine_.log(), "onTriggerEnter", *b, [a](Component& comp) { comp.onTriggerEnter(*a); });
}

void Physics2D::tellStay(const Contact& c) {
    ContactArea* a = c.a;
    ContactArea* b = c.b;
    tellObject(engine_.log(), "onTriggerStay", *a, [b](Component& comp) { comp.onTriggerStay(*b); });
    tellObject(engine_.log(), "onTriggerStay", *b, [a](Component& comp) { comp.onTriggerStay(*a); });
}

void Physics2D::tellExit(const Contact& c) {
    ContactArea* a = c.a;
    ContactArea* b = c.b;
    // tellObject only looks at the object and its components, so an area disabled on an active
    // object has to be ruled out here.
    if (a->participates())
        tellObject(engine_.log(), "onTriggerExit", *a, [b](Component& comp) { comp.onTriggerExit(*b); });
    if (b->participates())
        tellObject(engine_.log(), "onTriggerExit", *b, [a](Component& comp) { comp.onTriggerExit(*a); });
}

// Decides by layer, then order, then z, then age, each step counting only when those before it
// tie. An area with no renderer on its object or above it counts as layer index 0 and order 0.
bool Physics2D::drawnAbove(const ContactArea& a, const ContactArea& b) const {
    const auto* ra = a.gameObject().getComponentInParent<SpriteRenderer>();
    const auto* rb = b.gameObject().getComponentInParent<SpriteRenderer>();
    const SortingLayers& layers = engine_.sortingLayers();
    const int la = ra != nullptr ? layers.index(ra->sortingLayer) : 0;
    const int lb = rb != nullptr ? layers.index(rb->sortingLayer) : 0;
    if (la != lb) return la > lb;
    const int oa = ra != nullptr ? ra->sortingOrder : 0;
    const int ob = rb != nullptr ? rb->sortingOrder : 0;
    if (oa != ob) return oa > ob;
    const float za = a.transform().position().z;
    const float zb = b.transform().position().z;
    // The smaller z is the nearer one.
    if (za != zb) return za < zb;
    // The newer object wins, so areas of different objects never tie; two areas of one object do,
    // and neither is above the other.
    return a.gameObject().serial() > b.gameObject().serial();
}

std::vector<ContactArea*> Physics2D::overlapPointAll(Vec2 world) const {
    std::vector<ContactArea*> hits;
    for (ContactArea* area : areas_) {
        if (area->participates() && area->containsWorldPoint(world)) hits.push_back(area);
    }
    std::sort(hits.begin(), hits.end(),
              [this](const ContactArea* x, const ContactArea* y) { return drawnAbove(*x, *y); });
    return hits;
}

// Hits come in the order the areas were added, not the drawing order. An area that takes no part
// itself gets an empty list.
std::vector<ContactArea*> Physics2D::overlapAreaAll(const ContactArea& area) const {
    std::vector<ContactArea*> hits;
    if (!area.participates()) return hits;
    const Rect bounds = area.worldBounds();
    for (ContactArea* other : areas_) {
        if (&other->gameObject() == &area.gameObject() || !other->participates()) continue;
        if (bounds.overlaps(other->worldBounds()) && area.overlaps(*other)) hits.push_back(other);
    }
    return hits;
}

// One pass that keeps the best so far, with no sort or list. Between areas of one object the one
// added first stays, and nullptr means nothing was hit.
ContactArea* Physics2D::overlapPoint(Vec2 world) const {
    ContactArea* best = nullptr;
    for (ContactArea* area : areas_) {
        if (!area->participates() || !area->containsWorldPoint(world)) continue;
        if (best == nullptr || drawnAbove(*area, *best)) best = area;
    }
    return best;
}

}  // namespace engine
