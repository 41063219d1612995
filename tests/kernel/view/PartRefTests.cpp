// PartRef: a scene part kept with its own type and as the kernel's base of it, both reading none once it is gone.
#include <gtest/gtest.h>

#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/PartRef.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace partreftest {

/// The kernel's base of the part: a second base, so its address differs from the part's.
class Base {
 public:
  virtual ~Base() = default;
  virtual int Answer() const = 0;
};

class Part : public tovan::BaseFrameworkView, public Base {
 public:
  TOVAN_TYPE(Part, tovan::BaseFrameworkView)
  int Answer() const override { return 42; }
};

using PartRefTest = testkit::EngineFixture;

TEST_F(PartRefTest, AssigningThePartFillsBothViewsAndADestroyedPartReadsAsNone) {
  tovan::PartRef<Part, Base> ref;
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.AsBase(), nullptr);

  Part* part = engine::GameObject::Create("Part")->AddComponent<Part>();
  ref = part;
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref.Get(), part);
  EXPECT_EQ(ref.AsBase(), static_cast<Base*>(part));
  EXPECT_EQ(ref.AsBase()->Answer(), 42);
  const engine::Ref<Part>& typed = ref;
  EXPECT_EQ(typed.Get(), part);

  engine::Object::DestroyImmediate(part->gameObject());
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.AsBase(), nullptr) << "the base view must not outlive the part";

  ref = nullptr;
  EXPECT_EQ(ref.AsBase(), nullptr);
}

}  // namespace partreftest
