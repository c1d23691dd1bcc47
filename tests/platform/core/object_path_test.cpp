// An include loop in a screen file once nested objects 1,667 deep before anything stopped it,
// and naming the deepest one overflowed the stack of the sanitizer build. A path is built at
// any depth, in a loop: even on a small stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/EndsWithin.h"

namespace engine {
namespace {

// The object's path, asked on a thread with a stack far smaller than the main one.
std::string PathOnASmallStack(const Object& object) {
  struct Job {
    const Object* object;
    std::string path;
  } job{&object, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 << 10);
  pthread_t thread;
  const auto run = [](void* j) -> void* {
    auto* job = static_cast<Job*>(j);
    job->path = job->object->Path();
    return nullptr;
  };
  EXPECT_EQ(pthread_create(&thread, &attributes, run, &job), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return job.path;
}

TEST(ObjectPathTest, ADeepTreeNamesItsDeepestObjectWithoutRecursion) {
  constexpr int kDepth = 10000;
  Scene scene;
  Object* deepest = &scene.CreateObject("top");
  for (int i = 1; i < kDepth; ++i) deepest = &scene.CreateObject("n", deepest);
  Object& beside = scene.CreateObject("n", deepest->parent());  // a second "n" there reads "n#1"

  ASSERT_TRUE(testing_support::EndsWithin(10, [&] { PathOnASmallStack(beside); })) << "the path overflowed the stack";
  const std::string path = PathOnASmallStack(beside);
  EXPECT_EQ(path.size(), 3 + 2 * size_t(kDepth - 2) + 4);
  EXPECT_EQ(path.substr(0, 10), "top/n/n/n/");
  EXPECT_EQ(path.substr(path.size() - 6), "/n/n#1");
  EXPECT_EQ(scene.Find(path), &beside);
}

}  // namespace
}  // namespace engine
