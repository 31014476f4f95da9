/*
 * Checks the container's order of work, its lookup by interface and its errors. The helper classes
 * log their constructor, Inject and Initialize calls to gCalls, so a test can compare the whole
 * sequence at once.
 */
#include "engine/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
 public:
  Greeter() { gCalls.push_back("Greeter()"); }
  void Inject(engine::Container&) { gCalls.push_back("Greeter.Inject"); }
  std::string Greet() const override { return "hello"; }
};

class Consumer : public engine::IInitializable {
 public:
  void Inject(engine::Container& container) {
    gCalls.push_back("Consumer.Inject");
    // Resolving here makes the container create the Greeter in the middle of Consumer's injection.
    _greeter = &container.Resolve<IGreeter>();
  }
  void Initialize() override { gCalls.push_back("Consumer.Initialize " + _greeter->Greet()); }
  IGreeter* _greeter = nullptr;
};

class Later : public engine::IInitializable {
 public:
  void Initialize() override { gCalls.push_back("Later.Initialize"); }
};

class Unregistered {};

class SelfNeeding {
 public:
  void Inject(engine::Container& container) { container.Resolve<SelfNeeding>(); }
};

}  // namespace

TEST(Container, BuildInjectsExistingObjectsInOrderThenInitialises) {
  // The log is global and other tests add to it as well.
  gCalls.clear();
  engine::Container container;
  Consumer consumer;
  Later later;
  container.RegisterInstance<Consumer, engine::IInitializable>(consumer);
  container.Register<Greeter, IGreeter>();
  container.RegisterInstance<Later, engine::IInitializable>(later);
  EXPECT_TRUE(gCalls.empty());  // nothing is created before Build

  container.Build();
  // Consumer comes first, and its request pulls in Greeter with its own injection. Later has no
  // Inject and so logs nothing until the initialise step, which starts after the injections and
  // follows registration order.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Consumer.Inject", "Greeter()", "Greeter.Inject",
                                              "Consumer.Initialize hello", "Later.Initialize"}));
  EXPECT_EQ(&container.Resolve<Consumer>(), &consumer);
  EXPECT_EQ(&container.Resolve<IGreeter>(), consumer._greeter);  // one shared instance
}

TEST(Container, APlainClassIsRequestableOnlyAsItsInterface) {
  engine::Container container;
  container.Register<Greeter, IGreeter>();
  // Without a Build, the instance is created on request.
  EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "hello");
  EXPECT_FALSE(container.IsRegistered<Greeter>());
  EXPECT_THROW(container.Resolve<Greeter>(), engine::ResolutionError);
}

TEST(Container, UnregisteredAndSelfDependentTypesAreErrorsThatNameTheType) {
  engine::Container container;
  try {
    container.Resolve<Unregistered>();
    FAIL() << "expected an error";
  } catch (const engine::ResolutionError& error) {
    EXPECT_NE(std::string(error.what()).find("Unregistered"), std::string::npos) << error.what();
  }
  // SelfNeeding asks for itself while it is still being injected, which has to end in an error and
  // not in endless recursion.
  container.Register<SelfNeeding>();
  EXPECT_THROW(container.Resolve<SelfNeeding>(), engine::ResolutionError);
}
