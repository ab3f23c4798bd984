// The headers every file starts from when precompiled headers are on (see precompiled.cmake).
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/json.h"
