#pragma once
// Finding a robber's bones: the bone paths of the constants table, looked up under the model and, failing
// that, by the model's name joined directly to the path.

#include <string>

#include "engine/engine.h"

class KRX_Hero;

namespace robber_bones {

// The current robber's record name; empty while no robber is chosen.
std::string robberName(const KRX_Hero& hero);
eng::Object* bone(eng::Object* model, const std::string& modelName, const std::string& path);

}  // namespace robber_bones
