// Placeholder bodies until the Box2D world lands: bodies keep their velocity, nothing collides.
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace aloft {

Vec2 Rigidbody2D::velocity() const { return pendingVelocity; }
// The stored value is what velocity() returns; nothing here moves the transform by it.
void Rigidbody2D::setVelocity(Vec2 v) {
  pendingVelocity = v;
  velocityDirty = true;
}
float Rigidbody2D::angularVelocity() const { return 0; }
void Rigidbody2D::setAngularVelocity(float) {}
// With no separate body, the transform is the only pose, so a written position or rotation reads
// back at once.
Vec2 Rigidbody2D::position() const { return transform().position().xy(); }
float Rigidbody2D::rotation() const { return transform().rotation(); }
void Rigidbody2D::setRotation(float degrees) { transform().setRotation(degrees); }
// Forces are dropped, whereas impulses below do change the stored velocity.
void Rigidbody2D::addForce(Vec2) {}
void Rigidbody2D::addImpulse(Vec2 impulse) {
  // An impulse of (6, 0) on mass 2 adds (3, 0). A zero or negative mass ignores the impulse, which
  // also avoids dividing by zero.
  if (mass > 0) setVelocity(pendingVelocity + impulse * (1.0f / mass));
}
void Rigidbody2D::movePosition(Vec2 p) {
  // Moves at once rather than over a step, and keeps the current z because the target has only x
  // and y.
  Vec3 cur = transform().position();
  transform().setPosition({p.x, p.y, cur.z});
}
void Rigidbody2D::awake() {}
void Rigidbody2D::onShown() {}
void Rigidbody2D::onHidden() {}
void Rigidbody2D::onDestroyed() {}
void Collider2D::onShown() {}
void Collider2D::onHidden() {}
void Collider2D::onDestroyed() {}

// The empty hit tests false, so callers see every ray as a miss.
RaycastHit2D Physics2D::Raycast(Vec2, Vec2, float, int) { return {}; }
Vec2 Physics2D::gravity() { return {0, -9.81f}; }
// Ignored: gravity() returns its constant whatever is set.
void Physics2D::setGravity(Vec2) {}

}  // namespace aloft

using aloft::BoxCollider2D;
using aloft::CircleCollider2D;
using aloft::Collider2D;
using aloft::Rigidbody2D;

ALOFT_REFLECT(Rigidbody2D) {
  ALOFT_MEMBER(isKinematic);
  ALOFT_MEMBER(mass);
  ALOFT_MEMBER(gravityScale);
  ALOFT_MEMBER(linearDrag);
  ALOFT_MEMBER(angularDrag);
  ALOFT_MEMBER(constraints);
}

ALOFT_REFLECT(Collider2D) {
  ALOFT_MEMBER(isTrigger);
  ALOFT_MEMBER(offset);
}

ALOFT_REFLECT(CircleCollider2D) {
  r.base<Collider2D>();
  ALOFT_MEMBER(radius);
}

ALOFT_REFLECT(BoxCollider2D) {
  r.base<Collider2D>();
  ALOFT_MEMBER(size);
}
