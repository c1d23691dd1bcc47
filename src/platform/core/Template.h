#pragma once
#include <functional>
#include <string>

namespace engine {

class Object;
class Scene;

// A named builder of a fresh object tree (the fighter pair, a list row). Building in code keeps
// every reference inside the tree typed. Instantiate it with Scene::Instantiate; its identity
// (its address) is what pools key on.
struct Template {
  std::string name;
  std::function<Object&(Scene& scene, Object* parent)> build;
};

}  // namespace engine
